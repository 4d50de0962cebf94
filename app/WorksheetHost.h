// The worksheets' windows: made from the registry the first time each is
// opened, shown in front, and kept following the calculator while shown.
#pragma once

#include <QObject>

#include <map>
#include <string_view>

class QMenu;
class QWidget;

namespace cambist {

class CalController;
class Worksheet;
struct WorksheetKind;

class WorksheetHost final : public QObject {
    Q_OBJECT
public:
    WorksheetHost(QWidget* window, const CalController& controller);
    // One menu entry per registry row, with its shortcut working from every
    // Cambist window.
    void addMenuEntries(QMenu* menu);
    // Opens the sheet of kind (made the first time), in front.
    void open(const WorksheetKind& kind);
    // Every shown sheet takes the calculator's state anew.
    void follow();
    // Every sheet made so far shows its values again (the decimals changed).
    void refreshShown();
    // The sheet called id, once opened; else null.
    Worksheet* sheet(std::string_view id) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // A sheet's value, to be typed into the calculator as keys.
    void useValue(const QString& text);
    // A sheet's keys, for the calculator to press.
    void pressKeys(const QString& keys);
    // A sheet's status, for a screen reader.
    void statusChanged(const QString& message);
    // A sheet's window closed: focus goes back to the calculator.
    void sheetClosed(const QString& title);

private:
    void placeBesideTheCalculator(QWidget* sheet) const;
    QWidget* window_;
    const CalController& controller_;
    std::map<const WorksheetKind*, Worksheet*> sheets_;
};

}  // namespace cambist

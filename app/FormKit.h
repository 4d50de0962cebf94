// The parts every worksheet's form is declared with: a date field, a
// choice, a result line that shortens a long number, a table computed as
// it is shown with its Copy. Every text field selects its text when focus
// arrives, so what is typed replaces it, and a sheet recomputes on any
// change of a field's text, typed or set through the accessibility
// interface.
#pragma once

#include <QAbstractTableModel>
#include <QLabel>
#include <QKeySequence>
#include <QLineEdit>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>

class QComboBox;
class QHBoxLayout;
class QPushButton;
class QGridLayout;
class QTableView;

namespace cambist {

// The keys that close a window: the platform's Close, and Ctrl+W wherever
// the platform names another.
QList<QKeySequence> closeKeys();

// Asks, without blocking, whether pasted rows replace the rows already in a
// table or go after them; chosen(append) follows Replace or Add after
// them, nothing follows Cancel. The box is named objectName.
void askReplaceOrAppend(QWidget* parent, const QString& question, const char* objectName,
                        std::function<void(bool append)> chosen);

// Focus by the keyboard leaves the line edit's value highlighted, to be
// replaced by the first character typed or pasted; a click selects it.
void typeOverOnFocus(QLineEdit* edit);

// Pastes into a line edit through the bounded, deadline-limited clipboard
// read (ClipboardReader), from Ctrl+V and the context menu alike, instead of
// Qt's read of all the clipboard holds; a text past the field's bound is
// refused with the reason.
void pasteWithBound(QLineEdit* edit);
inline constexpr qsizetype kFieldPasteBound = 1000;

// A date typed as YYYY-MM-DD; marks itself when it is no date.
class DateField final : public QLineEdit {
    Q_OBJECT
public:
    explicit DateField(const QString& accessibleName, const QString& text = {}, QWidget* parent = nullptr);
    std::optional<std::int32_t> day() const;
    // Shows a date computed from the others, without telling the listeners.
    void showDay(std::optional<std::int32_t> day);
};

QComboBox* choice(const char* objectName, const QString& accessibleName, const QStringList& items, int current);

class NumberField;
// A number field with its spoken name, its object name and a first text.
NumberField* numberField(const QString& accessibleName, const char* objectName, const QString& text);
// A button with its object name.
QPushButton* button(const QString& text, const char* objectName);
// Buttons side by side, pushed to the left.
QHBoxLayout* buttonRow(std::initializer_list<QWidget*> buttons);

// A number too long for a sheet's column shortened as the main display
// does it: its count of whole digits and both ends.
QString shortened(const QString& text);
// A result a screen reader reaches by Tab and reads with its name.
QLabel* resultLine(const char* objectName, const QString& accessibleName);
// Shows text on a result line: shortened on screen, whole in the tooltip
// and to a screen reader.
void showResult(QLabel* line, const QString& name, const QString& text);

// Label and field pairs on a grid, two pairs a row; each label is its
// field's buddy, so its mnemonic moves focus there.
class FormGrid {
public:
    explicit FormGrid(QGridLayout* grid) : grid_(grid) {}
    FormGrid& add(int row, int column, const QString& label, QWidget* field);

private:
    QGridLayout* grid_;
};

// A table whose cells are computed as the view asks for them, so a schedule
// of any length shows at once; each cell is read with its column's name.
class RowsModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    using Cell = std::function<QString(int row, int column)>;
    explicit RowsModel(QStringList headers, QObject* parent = nullptr);
    void show(int rows, Cell cell);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Header and rows, tab-separated, numbers with the locale's decimal sign.
    QString tabSeparated() const;

private:
    QStringList headers_;
    int rows_ = 0;
    Cell cell_;
};

QTableView* rowsView(RowsModel* model, const char* objectName, const QString& accessibleName);

}  // namespace cambist

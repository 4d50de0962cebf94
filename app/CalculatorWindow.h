// The calculator's one window: displays, keys, the cash-flow table and the
// menus, bound to one CalController.
//
// Every key reaches the controller through the key catalogue's dispatcher,
// from a click, a keyboard shortcut, a typed character or a paste. After
// each, the window says what changed to a screen reader.
#pragma once

#include <QHash>
#include <QMainWindow>

#include <deque>
#include <functional>

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "History.h"
#include "KeyBindings.h"
#include "PastedColumn.h"
#include "PastedText.h"
#include "QtControls.h"

class QAction;
class QLabel;

namespace cambist {

class Announcer;
class CalController;
class TapePane;
class Worksheet;
class WorksheetHost;
struct KeyAction;

class CalculatorWindow final : public QMainWindow {
    Q_OBJECT
public:
    explicit CalculatorWindow(QWidget* parent = nullptr);
    ~CalculatorWindow() override;

    // For tests: the beeps sounded so far, the last thing announced, the
    // tape and expression line as kept, and the worksheets once opened.
    long beeps() const { return beeper_.beeps; }
    QString lastAnnouncement() const;
    // The calculator, read only: what the sheets and tests read.
    const CalController& controller() const { return *controller_; }
    const History& history() const { return history_; }
    // The worksheet of the registry called id, once opened; else null.
    Worksheet* worksheet(std::string_view id) const;
    // Types text as a paste does: read whole into keys, or refused whole
    // with one beep. Answers whether it was typed.
    bool typeText(const QString& text);
    // A column of amounts (or years and amounts) appended to the cash-flow
    // list as the keys would, or refused whole with the line and reason.
    bool pasteColumn(const QString& text);
    void copyCashFlows();
    // Clicks the key that sends action (with tag, for a digit); false when
    // the window has no such key.
    bool clickKey(std::string_view action, std::int32_t tag = 0);

public slots:
    void copyDisplay();
    void pasteClipboard();
    void copyTape();
    void clearTape();
    void showTape(bool shown);
    // Opens the worksheet of the registry called id (made the first time),
    // in front, following the calculator from then on.
    void showWorksheet(std::string_view id);
    void showGuide();
    void showShortcuts();
    void showAbout();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Key {
        KeyButton* button = nullptr;
        const KeyAction* action = nullptr;
        const KeySpec* spec = nullptr;
        QAction* shortcut = nullptr;  // the key's keystrokes that Qt matches itself
    };
    DisplayField* addDisplay(Display display);
    void addKey(const KeySpec& spec);
    QWidget* buildCentralWidget();
    void buildMenus();
    // typed: the key came from the keyboard (a screen reader echoes it).
    void deliver(const Key& key, const Control& sender, bool typed = false);
    void pressFromKeyboard(const Key& key);
    // The key whose typed character, keypad key or dead key this is.
    const Key* keyTypedBy(const QKeyEvent& event) const;
    void showMode();
    void colourKeys();
    void showRoundDecimals();
    // Keys a sheet asks the calculator to press.
    void pressSheetKeys(const QString& keys);
    // STO and RCL wait for the memory's digit.
    void startMemoryKey(Action action);
    void showMemoryKey();
    bool continueMemoryKey(const Key& key);
    std::optional<Action> memoryKey_;
    void chooseDecimals(std::optional<int> decimals);
    static constexpr int kAfterFocusMs = 400;
    qint64 keyPaletteKey_ = 0;  // the application palette the keys were coloured from
    // Types "× P/Y", so that years typed before it become periods.
    void typeTimesPaymentsPerYear();
    const Key* keyNamed(const char* objectName) const;
    // The key that sends action.
    const Key& keyFor(Action action) const;
    static QString refusalText(PasteRefusal refusal);
    static QString columnRefusalText(ColumnRefusal refusal);
    // Presses every key as one change; entryUnrecorded: the entry keys go
    // past the history (a pasted column, whose CF+ keys end each row).
    void pressAll(const std::vector<KeyPress>& presses, bool entryUnrecorded = false);
    KeyButton* keyButton(const char* objectName) const;
    // After keys: the expression line, the tape pane, the worksheets and
    // what a screen reader hears of the event.
    void showChanges(std::size_t tapeBefore, const KeyEvent& event, bool echoed = false);
    bool tapeVisible() const;

    QtBeeper beeper_;
    std::array<DisplayField*, kDisplayCount> displays_{};
    QHash<QString, Key> keys_;
    CashFlowTable* table_ = nullptr;
    QLabel* modeLabel_ = nullptr;
    class ClipboardReader* clipboardReader_ = nullptr;
    // Keys, pastes and typed values that came while a paste was being read:
    // they act after it, in the order they came.
    std::deque<std::function<void()>> waiting_;
    bool actingOnWaiting_ = false;
    bool waitForPaste(std::function<void()> later);
    // Types a sheet's value, after any paste being read.
    void useValue(const QString& text);
    void takePaste(const struct ClipboardText& read);
    void actOnWaiting();
    class HelpDialog* help_ = nullptr;
    HelpDialog* helpDialog();
    QLabel* settingsLabel_ = nullptr;
    QPushButton* yearsKey_ = nullptr;
    QLabel* expressionLabel_ = nullptr;
    QAction* tapeAction_ = nullptr;
    // The tape pane, made the first time it is opened.
    TapePane* tape_ = nullptr;
    History history_;
    std::unique_ptr<Announcer> announcer_;
    std::unique_ptr<CalController> controller_;
    WorksheetHost* worksheets_ = nullptr;
};

}  // namespace cambist

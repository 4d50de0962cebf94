// The real window on the offscreen platform: its widgets at start, key
// sequences by mouse and by keyboard, disabled keys, copy and paste, and the
// shortcut table.
#include <QAbstractItemModel>
#include <QProcess>
#include <QAction>
#include <QApplication>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollBar>
#include <QTranslator>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QSpinBox>
#include <QComboBox>
#include <QGraphicsView>
#include <QDoubleSpinBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QSet>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QAccessible>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QTranslator>
#include <QLocale>
#include <QtTest>

#include "CalculatorWindow.h"
#include "QtControls.h"
#include "Translations.h"
#include "DatedSheet.h"
#include "BondSheet.h"
#include "CashFlowMeasures.h"
#include "DatesSheet.h"
#include "HelpDialog.h"
#include "DepreciationSheet.h"
#include "NumberField.h"
#include "PastedColumn.h"
#include "FormKit.h"
#include "PercentSheet.h"
#include "ProcessSetup.h"
#include "InterestSheet.h"
#include "MeasuresSheet.h"
#include "WorksheetRegistry.h"
#include "Worksheets.h"
#include "StatisticsSheet.h"
#include "MemoriesSheet.h"
#include "KeyBindings.h"
#include "KeyColours.h"
#include "KeyCatalogue.h"
#include "RecordingWindow.h"

using namespace cambist;

namespace {

// The nine displays, read in this order by displays() and compared one by one with
// expectedDisplays(), which walks the Display enum through kDisplayNames. The two lists match only
// while this array names the displays in the enum's order and has as many entries as
// kDisplayNames.
const char* const kDisplayObjects[] = {"number_display", "memory_display", "answer_display",
                                       "fin_pv_display", "fin_n_display",  "fin_pmt_display",
                                       "fin_fv_display", "fin_iy_display", "fin_year_display"};

// Mode keys in a fixed order. startUpShowsZerosAnEmptyTableAndSimpleMode expects the first four
// (PV, FV, FVQ, PMT) enabled in simple mode and the last three (CFY, NCFY, Y) disabled, so moving
// an entry changes what that test checks.
const char* const kModeKeyObjects[] = {"buttonPV",  "buttonFV",   "buttonFVQ", "buttonPMT",
                                       "buttonCFY", "buttonNCFY", "buttonY"};

// Returns the first entry of keySpecs() whose action id and tag both equal the press's. A press
// that no key produces stops the whole run through qFatal, naming the action, rather than failing
// one test.
const KeySpec& specFor(const KeyPress& press) {
    for (const KeySpec& spec : keySpecs()) {
        if (press.action->id == spec.action && spec.tag == press.tag) return spec;
    }
    qFatal("no key for %s", press.action->name.data());
}

// Splits a key string such as "2 + 3 * 4 =" into presses with parseKeys. An unknown token stops
// the run and names the token. click(), typeKeys() and expectedDisplays() all read their keys
// through here, so a data row is parsed the same way for the mouse run, the keyboard run and the
// reference.
std::vector<KeyPress> pressesOf(const QString& keys) {
    const ParsedKeys parsed = parseKeys(keys.toStdString());
    if (!parsed.ok()) qFatal("not a key: %s", parsed.unknownToken.c_str());
    return parsed.presses;
}

// What the recording window shows for the same keys, display by display.
QStringList expectedDisplays(const QString& keys) {
    // The reference calculator gets the same presses, then its text for each Display index from 0
    // to kDisplayNames.size() - 1 becomes one entry of the expected list, in enum order.
    RecordedCalculator reference;
    for (const KeyPress& press : pressesOf(keys)) reference.press(press);
    QStringList texts;
    for (std::size_t i = 0; i < kDisplayNames.size(); ++i) {
        texts << QString::fromStdString(reference.text(static_cast<cambist::Display>(i)));
    }
    return texts;
}

// Sends one stroke through QTest. A Character stroke goes as its character. A Key stroke goes as a
// key code with its modifiers. A KeypadKey stroke gets KeypadModifier added to its modifiers. A
// DeadKey stroke is sent as a bare key code, without stroke.modifiers.
void typeStroke(QWidget* target, const KeyStroke& stroke) {
    switch (stroke.kind) {
        case KeyStroke::Kind::Character:
            QTest::keyClick(target, stroke.character);
            break;
        case KeyStroke::Kind::Key:
            QTest::keyClick(target, static_cast<Qt::Key>(stroke.key), stroke.modifiers);
            break;
        case KeyStroke::Kind::KeypadKey:
            QTest::keyClick(target, static_cast<Qt::Key>(stroke.key), stroke.modifiers | Qt::KeypadModifier);
            break;
        case KeyStroke::Kind::DeadKey:
            QTest::keyClick(target, static_cast<Qt::Key>(stroke.key));
            break;
    }
}

}  // namespace

// Each private slot is one test. Qt Test calls init() before each test and cleanup() after it, so
// every test starts from a freshly shown window, the system locale and no installed translators.
// Tests that change the language tear the window down and rebuild it themselves.
class WindowTest : public QObject {
    Q_OBJECT

public:
    // As main does it, before the QApplication is made.
    static void initMain() { cambist::prepareProcess(); }

private:
    // Owned here. init() replaces it before each test and cleanup() destroys it after. Tests that
    // switch locale or language reset and rebuild it, so the new window is made under that locale.
    std::unique_ptr<CalculatorWindow> window;

    // Finds the named QLineEdit among all of the window's descendants, worksheets included, and
    // returns its current text. That text is the display's full text, not its possibly shortened
    // face.
    QString display(const char* name) const {
        return window->findChild<QLineEdit*>(QLatin1String(name))->text();
    }
    // Finds a key by object name and stops the run with that name when it is absent, so a renamed
    // key is reported by name.
    QPushButton* button(const char* name) const {
        auto* found = window->findChild<QPushButton*>(QLatin1String(name));
        if (!found) qFatal("no button %s", name);
        return found;
    }
    // The cash-flow table's model. At start it has no rows and two columns, headed Year and Amount
    // under English texts.
    QAbstractItemModel* tableModel() const {
        return window->findChild<QTableView*>(QStringLiteral("irr_entry_display"))->model();
    }
    // A snapshot of all nine displays in kDisplayObjects order. It lets a test check that a whole
    // calculator state is unchanged, or that it equals the reference.
    QStringList displays() const {
        QStringList texts;
        for (const char* name : kDisplayObjects) texts << display(name);
        return texts;
    }
    // Presses each key by action name and tag through the window's clickKey. A false return fails
    // the current test at that key.
    void click(const QString& keys) {
        for (const KeyPress& press : pressesOf(keys)) QVERIFY(window->clickKey(press.action->name, press.tag));
    }
    // Types each key by its first keystroke, or by every one when all is set.
    void typeKeys(const QString& keys, int strokeIndex = 0) {
        for (const KeyPress& press : pressesOf(keys)) {
            const KeySpec& spec = specFor(press);
            // Clamps the requested stroke to the key's last one. With strokeIndex 2, a key with
            // three strokes is typed by its third, a key with two by its second, and a key with
            // one by its only stroke. So every key can be typed at any index.
            const std::size_t index = std::min<std::size_t>(static_cast<std::size_t>(strokeIndex), spec.strokes.size() - 1);
            typeStroke(window.get(), spec.strokes[index]);
        }
    }

private slots:
    // Runs before every test. The wait for exposure means key events, focus and geometry act on a
    // mapped window even on the offscreen platform.
    void init() {
        window = std::make_unique<CalculatorWindow>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup() {
        window.reset();
        // A test that changed the language or the locale leaves them as the
        // system has them, even when it failed half way.
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        QLocale::setDefault(QLocale::system());
    }

    // Everything at start: all nine displays "0", an empty two-column table, the mode keys enabled
    // only in simple mode (i < 4 picks PV, FV, FVQ and PMT), and no beep yet.
    void startUpShowsZerosAnEmptyTableAndSimpleMode() {
        for (const char* name : kDisplayObjects) QCOMPARE(display(name), QStringLiteral("0"));
        QCOMPARE(tableModel()->rowCount(), 0);
        QCOMPARE(tableModel()->columnCount(), 2);
        QCOMPARE(tableModel()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Year"));
        QCOMPARE(tableModel()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Amount"));
        for (int i = 0; i < 7; ++i) QCOMPARE(button(kModeKeyObjects[i])->isEnabled(), i < 4);
        QCOMPARE(window->beeps(), 0L);
    }

    // Key strings shared by the clicked and the typed runs. Each row is judged against the
    // recording calculator, so no expected values are listed here. A row only has to exercise a
    // behaviour, such as an error followed by more keys and allClear.
    void sequences_data() {
        QTest::addColumn<QString>("keys");
        QTest::newRow("precedence") << "2 + 3 * 4 =";
        QTest::newRow("brackets") << "2 * ( 3 + 4 ) =";
        QTest::newRow("division by zero") << "2 + 5 / 0 = 7 allClear 1 -";
        QTest::newRow("entry and backspace") << "0 . 1 2 3 4 5 6 7 del negate thousand";
        QTest::newRow("memory") << "2 + 3 memoryIn memoryLoad * 2 = memoryAdd 1 memorySub answerLoad sqrt percent";
        QTest::newRow("present value") << "10 setN 5 setIY 100 negate setPMT 0 setFV calcPV calcIY";
        QTest::newRow("future value") << "1000 negate setPV 10 setN 5 setIY 100 negate setPMT calcFV";
        // In cash-flow mode, "4 setN 300 addCashFlow" adds the 300 four times, because N set
        // before the add is the repeat count. The later delCashFlow, setY and addCashFlow then
        // edit that list.
        QTest::newRow("cash flows") << "toggleSimpleComplex clearFinance 1000 negate addCashFlow 4 setN 300 "
                                       "addCashFlow 5 setIY calcPV calcIY delCashFlow 2.5 setY 7 addCashFlow";
        // Starts with a cash-flow key pressed in simple mode, then presses simple-mode keys
        // (setPV, calcFV) in cash-flow mode. Whatever the reference does with keys of the other
        // mode, the window must do the same.
        QTest::newRow("mode keys of the other mode") << "5 addCashFlow toggleSimpleComplex setPV calcFV 4 clear";
    }

    // The mouse path. Each key is pressed through clickKey, and all nine displays must equal what
    // the recording calculator shows for the same keys.
    void sequences() {
        QFETCH(QString, keys);
        click(keys);
        QCOMPARE(displays(), expectedDisplays(keys));
    }

    // Qt Test calls the _data slot named after each test to fill that test's table. Calling
    // sequences_data() here gives the typed test the same rows as the clicked one.
    void typedSequences_data() { sequences_data(); }

    // The keyboard path. Each key is typed by its first keystroke only, so every key's primary
    // shortcut must act exactly as a click of the key.
    void typedSequences() {
        QFETCH(QString, keys);
        typeKeys(keys);
        QCOMPARE(displays(), expectedDisplays(keys));
    }

    // Worked number: 12.5 + 3456 - 7890 = -4421.5. The loop types the same keys by the second and
    // then the third keystroke of each key. Keys with fewer strokes fall back to their last one
    // through the clamp in typeKeys.
    void everyKeystrokeOfEveryKeyWorks() {
        // Each alternative keystroke (keypad, NumLock off, comma) gives the
        // same result as the first.
        const QString keys = QStringLiteral("1 2 . 5 + 3 4 5 6 - 7 8 9 0 =");
        for (int stroke = 1; stroke < 3; ++stroke) {
            // allClear by its button before each pass, so the second pass does not continue the
            // first pass's result.
            window->findChild<QPushButton*>(QStringLiteral("allClearPressed"))->click();
            typeKeys(keys, stroke);
            QCOMPARE(display("number_display"), QStringLiteral("-4421.5"));
        }
    }

    // Two rows: 100 at year 0, then -50.5 at year 1, so years count from 0. After the first row is
    // selected by hand, one more key (the digit 5) must leave only the newest row selected. Cells
    // are never editable in place.
    void tableFollowsTheNewestRow() {
        click(QStringLiteral("toggleSimpleComplex 100 addCashFlow 50.5 negate addCashFlow"));
        QAbstractItemModel* model = tableModel();
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->data(model->index(0, 0)).toString(), QStringLiteral("0"));
        QCOMPARE(model->data(model->index(0, 1)).toString(), QStringLiteral("100"));
        QCOMPARE(model->data(model->index(1, 0)).toString(), QStringLiteral("1"));
        QCOMPARE(model->data(model->index(1, 1)).toString(), QStringLiteral("-50.5"));
        auto* view = window->findChild<QTableView*>(QStringLiteral("irr_entry_display"));
        // Selects row 0 across both columns, replacing any selection, so the check below sees
        // whether the window moves the selection on the next key.
        view->selectionModel()->select(model->index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        click(QStringLiteral("5"));
        const QModelIndexList selected = view->selectionModel()->selectedRows();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.front().row(), 1);
        QVERIFY(!(model->flags(model->index(0, 0)) & Qt::ItemIsEditable));
    }

    // In simple mode the CFY key is disabled. Clicking it and typing the add-cash-flow and
    // set-year keystrokes must add no row, keep the entry 7 and the year 0, and must not beep.
    // Disabled keys are silent as well as inert.
    void disabledKeysSendNothing() {
        QVERIFY(!button("buttonCFY")->isEnabled());
        click(QStringLiteral("7"));
        button("buttonCFY")->click();
        QTest::keyClick(window.get(), Qt::Key_A);  // add cash flow's keystroke
        QTest::keyClick(window.get(), Qt::Key_Y);  // set year's
        QCOMPARE(tableModel()->rowCount(), 0);
        QCOMPARE(display("number_display"), QStringLiteral("7"));
        QCOMPARE(display("fin_year_display"), QStringLiteral("0"));
        QCOMPARE(window->beeps(), 0L);
    }

    // Two paste bounds. The dated sheet's paste button refuses a text one character longer than
    // kMaxPastedColumnLength, then accepts two rows. A field's Ctrl+V inserts "2500", then refuses
    // a text one longer than kFieldPasteBound and keeps 2500. The QTRY_ macros keep polling while
    // events run, since the clipboard may answer later.
    void sheetsReadTheClipboardWithTheBoundOfEveryPaste() {
        // The C locale makes the dates and amounts below read with a point whatever the system
        // locale is.
        QLocale::setDefault(QLocale::c());
        window->showWorksheet("dated");
        auto* dated = qobject_cast<DatedCashFlowsSheet*>(window->worksheet("dated"));
        // A text of kMaxPastedColumnLength + 1 sevens: exactly one character past the bound, so
        // the refusal is at the edge and not far beyond it.
        QGuiApplication::clipboard()->setText(QString(static_cast<qsizetype>(kMaxPastedColumnLength) + 1, QLatin1Char('7')));
        dated->findChild<QPushButton*>(QStringLiteral("pasteDatedRows"))->click();
        QTRY_VERIFY(dated->statusText().startsWith(QStringLiteral("Paste refused, rows unchanged: the text is longer than")));
        QGuiApplication::clipboard()->setText(QStringLiteral("2024-01-01\t-100\n2025-01-01\t110\n"));
        dated->findChild<QPushButton*>(QStringLiteral("pasteDatedRows"))->click();
        QTRY_COMPARE(dated->rows().size(), std::size_t{2});
        // A field: Ctrl+V inserts what fits its bound, and refuses the rest.
        window->showWorksheet("depreciation");
        auto* cost = window->worksheet("depreciation")->findChild<QLineEdit*>(QStringLiteral("cost"));
        // The worksheet is a window of its own. It is made active so the Ctrl+V shortcut goes to
        // its focused field and not to the calculator.
        QApplication::setActiveWindow(window->worksheet("depreciation"));
        cost->setFocus();
        cost->selectAll();
        QGuiApplication::clipboard()->setText(QStringLiteral("2500"));
        QTest::keyClick(cost, Qt::Key_V, Qt::ControlModifier);
        QTRY_COMPARE(cost->text(), QStringLiteral("2500"));
        // kFieldPasteBound + 1 nines, again one past the bound. The field must keep 2500 and say
        // why in its tooltip.
        QGuiApplication::clipboard()->setText(QString(kFieldPasteBound + 1, QLatin1Char('9')));
        cost->selectAll();
        QTest::keyClick(cost, Qt::Key_V, Qt::ControlModifier);
        QTRY_VERIFY(cost->toolTip().startsWith(QStringLiteral("Paste refused: the text is longer than")));
        QCOMPARE(cost->text(), QStringLiteral("2500"));
    }

    void keysTypedRightAfterAPasteActAfterIt() {
        // With 5 on the clipboard, 1 Ctrl+V + 2 =: the pasted number
        // replaces the entry, then + 2 = acts on it: 7, never 1 + 2 = 3.
        QGuiApplication::clipboard()->setText(QStringLiteral("5"));
        // The typed 1 is the entry that the paste must replace.
        typeKeys(QStringLiteral("1"));
        QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
        typeKeys(QStringLiteral("+ 2 ="));
        QTRY_COMPARE(display("number_display"), QStringLiteral("7"));
        // The tape's last line proves the order: the pasted 5 is the first operand of the sum, and
        // the typed 1 appears nowhere.
        const auto& tape = window->history().tape();
        QVERIFY(!tape.empty());
        QCOMPARE(QString::fromStdString(tape.back().text()), QStringLiteral("5 + 2 = 7"));
    }

    void copyPutsTheMainDisplayOnTheClipboard() {
        // The trailing zero typed after 12.5 must survive the copy, which shows the copy takes the
        // entry as typed (-12.50).
        typeKeys(QStringLiteral("1 2 . 5 0 negate"));
        QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
        // In the user's locale: "-12,50" under German, for a spreadsheet there.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("-12.50").replace(QLatin1Char('.'), QLocale().decimalPoint()));
    }

    // Spaces, the newline and the tab in the pasted text are skipped, and "=" acts as the equals
    // key. So 2 + 3 × 4 evaluates with precedence to 14, on the main display and in the answer
    // register.
    void pasteTypesTheClipboard() {
        QGuiApplication::clipboard()->setText(QStringLiteral(" 2 + 3*4\n=\t"));
        QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();  // the clipboard answers from the event loop
        QCOMPARE(display("number_display"), QStringLiteral("14"));
        QCOMPARE(display("answer_display"), QStringLiteral("14"));

        // A text with a letter is refused as a whole. Not even the 9+1 before the x is applied,
        // the 14 stays, and the refusal is the first beep of this test.
        QGuiApplication::clipboard()->setText(QStringLiteral("9+1x"));
        QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();  // the clipboard answers from the event loop
        QCOMPARE(display("number_display"), QStringLiteral("14"));
        QCOMPARE(window->beeps(), 1L);
    }

    // Checks three rules of the key tables. Every key has at least one stroke. No stroke is bound
    // twice, across all keys and the menu shortcuts together. Every action in kKeyActions is
    // reached either by a key or by a press that follows a store. A failure message names the
    // stroke or action.
    void shortcutsAreUniqueAndCoverEveryAction() {
        QList<KeyStroke> seen;
        QSet<QString> actions;
        for (const KeySpec& spec : keySpecs()) {
            QVERIFY2(!spec.strokes.empty(), spec.objectName);
            // The action's name is turned into a QString with its explicit size, not by reading up
            // to a terminator.
            actions.insert(QString::fromUtf8(keyAction(spec.action).name.data(), static_cast<qsizetype>(keyAction(spec.action).name.size())));
            for (const KeyStroke& stroke : spec.strokes) {
                QVERIFY2(!seen.contains(stroke), qPrintable(stroke.label()));
                seen << stroke;
            }
        }
        for (const MenuShortcut& shortcut : menuShortcuts()) {
            QVERIFY2(!seen.contains(shortcut.stroke), qPrintable(shortcut.stroke.label()));
            seen << shortcut.stroke;
        }
        // Actions reached after a store press have no key of their own. They count as covered
        // here, so they are not reported as unreachable.
        for (const Action reached : actionsAfterStore()) {
            actions.insert(QString::fromUtf8(keyAction(reached).name.data(), static_cast<qsizetype>(keyAction(reached).name.size())));
        }
        for (const KeyAction& action : kKeyActions) {
            QVERIFY2(actions.contains(QString::fromUtf8(action.name.data(), qsizetype(action.name.size()))),
                     action.name.data());
        }
    }

    // Each key has a non-empty spoken name and a tooltip that contains its first keystroke's
    // label. Each display has a spoken name as well.
    void everyKeyAndDisplayHasASpokenNameAndATooltip() {
        for (const KeySpec& spec : keySpecs()) {
            QPushButton* key = button(spec.objectName);
            QVERIFY2(!key->accessibleName().isEmpty(), spec.objectName);
            QVERIFY2(key->toolTip().contains(strokesFirstLabel(spec)), spec.objectName);
        }
        for (const char* name : kDisplayObjects) {
            QVERIFY2(!window->findChild<QLineEdit*>(QLatin1String(name))->accessibleName().isEmpty(), name);
        }
    }

    // The main display starts with focus. After "1 2 * 3 =" (12 × 3 = 36) its accessible value is
    // "36" and it reports read-only. The memory-add key is a button whose description names its
    // shortcut. The PV register reads "Present value" and "0".
    void aScreenReaderHearsNamesAndValues() {
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("number_display"));
        typeKeys(QStringLiteral("1 2 * 3 ="));
        QAccessibleInterface* main = QAccessible::queryAccessibleInterface(window->findChild<QLineEdit*>(QStringLiteral("number_display")));
        QVERIFY(main);
        QCOMPARE(main->text(QAccessible::Name), QStringLiteral("Display"));
        QCOMPARE(main->text(QAccessible::Value), QStringLiteral("36"));
        QVERIFY(main->state().readOnly);
        QAccessibleInterface* memoryAdd = QAccessible::queryAccessibleInterface(button("memoryAdd"));
        QCOMPARE(memoryAdd->role(), QAccessible::Button);
        QCOMPARE(memoryAdd->text(QAccessible::Name), QStringLiteral("Memory add"));
        QVERIFY(memoryAdd->text(QAccessible::Description).contains(QStringLiteral("Ctrl+P")));
        QAccessibleInterface* pv = QAccessible::queryAccessibleInterface(window->findChild<QLineEdit*>(QStringLiteral("fin_pv_display")));
        QCOMPARE(pv->text(QAccessible::Name), QStringLiteral("Present value"));
        QCOMPARE(pv->text(QAccessible::Value), QStringLiteral("0"));
    }

    // With only the "4" of 42 selected in the focused display, Ctrl+C still copies the whole 42.
    // Backspace there removes the last digit, as the calculator's delete key does, rather than
    // editing the selection.
    void focusedDisplayLeavesCopyToTheCalculator() {
        typeKeys(QStringLiteral("4 2"));
        auto* main = window->findChild<QLineEdit*>(QStringLiteral("number_display"));
        main->setFocus();
        main->setSelection(0, 1);
        QTest::keyClick(main, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("42"));
        QTest::keyClick(main, Qt::Key_Backspace);
        QCOMPARE(main->text(), QStringLiteral("4"));
    }

    // F1 opens help. The dialog is not modal, so keys still reach the calculator while it is open
    // (2 + 3 = 5). Its shortcut table has one row per key spec and menu shortcut, and its guide
    // contains each listed topic.
    void helpShowsTheGuideAndTheShortcutTable() {
        QTest::keyClick(window.get(), Qt::Key_F1);
        // The first QDialog child of the window. Help is the only dialog opened in this test.
        auto* dialog = window->findChild<QDialog*>();
        QVERIFY(dialog && dialog->isVisible());
        // Beside the calculator, not in front of it: its example can be
        // followed on the keys while it is open.
        QVERIFY(!dialog->isModal());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        click(QStringLiteral("2 + 3 ="));
        QCOMPARE(display("number_display"), QStringLiteral("5"));
        const int rows = dialog->findChild<QTableWidget*>()->rowCount();
        const QString guide = dialog->findChild<QTextBrowser*>(QStringLiteral("guide"))->toPlainText();
        QCOMPARE(rows, static_cast<int>(keySpecs().size() + menuShortcuts().size()));
        // Several topics are results found elsewhere in this file: 772.173493 is the PV of the
        // announcement rows, −425.84 the monthly payment of
        // computeNAndPaymentFromTheKeyboardAndRestInCashFlowMode, and 37.336253 the XIRR of the
        // dated sheet's example.
        for (const char* topic : {"Money you receive is positive", "772.173493", "CLR TVM", "repeat count", "Escape",
                                  "Worksheets", "&minus;425.84", "P/Y", "Ctrl+3", "37.336253"}) {
            // "&minus;" in a topic is replaced by U+2212 before the search, so the guide is
            // checked for a true minus sign while the literal stays plain ASCII.
            QVERIFY2(guide.contains(QLatin1String(topic).toString().replace(QLatin1String("&minus;"), QStringLiteral("\u2212"))), topic);
        }
        // The keystrokes column is shown whole, at the window's first size
        // and at its narrowest.
        auto* table = dialog->findChild<QTableWidget*>();
        QVERIFY(dialog->minimumWidth() <= 960);
        // A QTabWidget keeps its pages in an inner stacked widget, so the table's grandparent is
        // the tab widget. Making the table the current page gives it a real layout before it is
        // measured.
        qobject_cast<QTabWidget*>(table->parentWidget()->parentWidget())->setCurrentWidget(table);
        // Measures at the dialog's current width and again at its minimum size hint's width.
        // processEvents lets the layout settle after each resize.
        for (const int width : {dialog->width(), dialog->minimumSizeHint().width()}) {
            dialog->resize(width, dialog->height());
            QApplication::processEvents();
            // The right edge of column 2 (the keystrokes) must lie inside the viewport. Each row's
            // keystroke text must be narrower than that column, so no text is cut.
            const int right = table->horizontalHeader()->sectionViewportPosition(2) + table->horizontalHeader()->sectionSize(2);
            QVERIFY2(right <= table->viewport()->width(), qPrintable(QStringLiteral("%1 > %2").arg(right).arg(table->viewport()->width())));
            for (int row = 0; row < table->rowCount(); ++row) {
                const QString keys = table->item(row, 2)->text();
                QVERIFY2(table->horizontalHeader()->sectionSize(2) > table->fontMetrics().horizontalAdvance(keys), qPrintable(keys));
            }
        }
        dialog->close();
    }

    // The function keys from the keyboard, RND's places from the Edit menu.
    void functionKeysFromTheKeyboardAndRoundToFromTheMenu() {
        // ln(203.45) shows 5.31542, and the O key rounds it to 5.32 under the places in force.
        // After View ▸ Decimals ▸ 0, the round key's spoken name and the announcement both say 0
        // decimals, and 2.5 rounds to 3.
        QTest::keyClicks(window.get(), QStringLiteral("203.45"));
        QTest::keyClick(window.get(), Qt::Key_L);
        QCOMPARE(display("number_display"), QStringLiteral("5.31542"));
        QTest::keyClick(window.get(), Qt::Key_O);
        QCOMPARE(display("number_display"), QStringLiteral("5.32"));
        window->findChild<QAction*>(QStringLiteral("decimals0"))->trigger();
        QVERIFY(window->lastAnnouncement().contains(QStringLiteral("0 decimals")));
        QCOMPARE(button("roundPressed")->accessibleName(), QStringLiteral("Round the value to 0 decimals"));
        QTest::keyClicks(window.get(), QStringLiteral("2.5"));
        QTest::keyClick(window.get(), Qt::Key_O);
        QCOMPARE(display("number_display"), QStringLiteral("3"));
        // 52 nCr 5 and 498 + 7 %+ = typed.
        QTest::keyClick(window.get(), Qt::Key_Escape);
        QTest::keyClicks(window.get(), QStringLiteral("52"));
        QTest::keyClick(window.get(), Qt::Key_C);
        QTest::keyClicks(window.get(), QStringLiteral("5="));
        QCOMPARE(display("number_display"), QStringLiteral("2598960"));
        QTest::keyClicks(window.get(), QStringLiteral("498+7"));
        QTest::keyClick(window.get(), Qt::Key_B);
        QTest::keyClick(window.get(), Qt::Key_Return);
        QCOMPARE(display("number_display"), QStringLiteral("532.86"));
        // No answer: - E - and the reason, spoken.
        QTest::keyClicks(window.get(), QStringLiteral("0"));
        // ln of 0 has no answer. The display shows the error text and the announcement gives the
        // reason.
        QTest::keyClick(window.get(), Qt::Key_L);
        QCOMPARE(display("number_display"), QStringLiteral("- E -"));
        QVERIFY2(window->lastAnnouncement().contains(QStringLiteral("ln needs a value above 0")), qPrintable(window->lastAnnouncement()));
        window->findChild<QAction*>(QStringLiteral("decimalsFloating"))->trigger();
    }

    // View ▸ Decimals: the sheets, the tape and copies show the chosen
    // places; the displays keep six; floating brings all back.
    void decimalsChosenForSheetsTapeAndCopies() {
        // Worked number: 2 ÷ 3 is 0.666667 at floating places. With two places the tape line and
        // the copy show 0.67, but the display keeps six decimals. The interest sheet's 12 %
        // nominal with 2 compoundings is (1.06)² − 1 = 12.36 %, which must appear without padding
        // to six decimals.
        QLocale::setDefault(QLocale::c());
        // The tape is opened first so that the list widget exists and is filled when the lines are
        // read.
        window->showTape(true);
        click(QStringLiteral("2 / 3 ="));
        window->showWorksheet("interest");
        auto* interest = qobject_cast<InterestConversionSheet*>(window->worksheet("interest"));
        interest->findChild<QLineEdit*>(QStringLiteral("nominal"))->setText(QStringLiteral("12"));
        interest->findChild<QLineEdit*>(QStringLiteral("compoundings"))->setText(QStringLiteral("2"));
        auto* tape = window->findChild<QListWidget*>(QStringLiteral("tape"));
        QCOMPARE(tape->item(tape->count() - 1)->text(), QStringLiteral("2 \u00F7 3 = 0.666667"));
        // Choosing two places must rewrite a tape line that is already shown, not only lines added
        // later.
        window->findChild<QAction*>(QStringLiteral("decimals2"))->trigger();
        QCOMPARE(tape->item(tape->count() - 1)->text(), QStringLiteral("2 \u00F7 3 = 0.67"));
        QCOMPARE(display("number_display"), QStringLiteral("0.666667"));
        QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("0.67"));
        QVERIFY2(interest->statement().contains(QStringLiteral("12.36")) && !interest->statement().contains(QStringLiteral("12.360000")),
                 qPrintable(interest->statement()));
        QCOMPARE(button("roundPressed")->accessibleName(), QStringLiteral("Round the value to 2 decimals"));
        window->findChild<QAction*>(QStringLiteral("decimalsFloating"))->trigger();
        QCOMPARE(tape->item(tape->count() - 1)->text(), QStringLiteral("2 \u00F7 3 = 0.666667"));
        QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("0.66666666667"));  // the twelve digits an entry holds
    }

    // STO and RCL take the memory's digit; STO + adds, STO C clears one,
    // STO MC clears all; Escape gives up.
    void theTenMemoriesFromTheKeyboard() {
        // Types a string where 'M' is the M key (STO), 'R' is Shift+M (RCL), and any other
        // character is sent as typed text, so "2+3M4" reads as the keys a user presses.
        const auto keys = [this](const QString& text) {
            for (const QChar c : text) {
                if (c == QLatin1Char('M')) {
                    QTest::keyClick(window.get(), Qt::Key_M);
                } else if (c == QLatin1Char('R')) {
                    QTest::keyClick(window.get(), Qt::Key_M, Qt::ShiftModifier);
                } else {
                    QTest::keyClicks(window.get(), QString(c));
                }
            }
        };
        // STO 4 takes the value of 2+3, 5, into memory 4 and says so.
        keys(QStringLiteral("2+3M4"));
        QCOMPARE(window->controller().memories()[4], 5.0);
        QVERIFY2(window->lastAnnouncement().contains(QStringLiteral("Memory 4: 5")), qPrintable(window->lastAnnouncement()));
        // "7 M + 4" is STO + 4, which adds 7 to memory 4: 5 + 7 = 12.
        keys(QStringLiteral("7M+4"));
        QCOMPARE(window->controller().memories()[4], 12.0);
        QTest::keyClick(window.get(), Qt::Key_Escape);
        keys(QStringLiteral("R4"));
        QCOMPARE(display("number_display"), QStringLiteral("12"));
        // Escape after STO gives up, and clears nothing.
        QTest::keyClick(window.get(), Qt::Key_M);
        QVERIFY(window->lastAnnouncement().startsWith(QStringLiteral("STO")));
        QTest::keyClick(window.get(), Qt::Key_Escape);
        QCOMPARE(display("number_display"), QStringLiteral("12"));
        // STO, then Delete, then 4 clears memory 4 alone.
        QTest::keyClick(window.get(), Qt::Key_M);
        QTest::keyClick(window.get(), Qt::Key_Delete);
        QTest::keyClicks(window.get(), QStringLiteral("4"));
        QCOMPARE(window->controller().memories()[4], 0.0);
        // Memory 1 gets 9. Then STO followed by Ctrl+L (MC) clears all memories, so memory 1 is 0
        // again.
        keys(QStringLiteral("9M1"));
        QTest::keyClick(window.get(), Qt::Key_M);
        QTest::keyClick(window.get(), Qt::Key_L, Qt::ControlModifier);  // MC
        QCOMPARE(window->controller().memories()[1], 0.0);
    }

    // 5 is stored and 7 entered. Return on the focused memory-clear key clears the memory without
    // acting as equals, so 7 stays. Space on the focused 3 key types 3, giving 73. With the
    // display focused, Return is equals: 73 + 1 = 74.
    void returnOnAKeyReachedByTabPressesThatKey() {
        click(QStringLiteral("5 memoryIn 7"));
        button("memoryClear")->setFocus();
        QTest::keyClick(button("memoryClear"), Qt::Key_Return);
        QCOMPARE(display("memory_display"), QStringLiteral("0"));
        QCOMPARE(display("number_display"), QStringLiteral("7"));  // no equals
        button("digit3")->setFocus();
        QTest::keyClick(button("digit3"), Qt::Key_Space);
        QCOMPARE(display("number_display"), QStringLiteral("73"));
        // Return on the display is still the equals key.
        auto* main = window->findChild<QLineEdit*>(QStringLiteral("number_display"));
        main->setFocus();
        click(QStringLiteral("+ 1"));
        QTest::keyClick(main, Qt::Key_Return);
        QCOMPARE(display("number_display"), QStringLiteral("74"));
    }

    // The mode key's checked state follows the mode both ways, Ctrl+T and a click. The compute key
    // reads IRR in cash-flow mode and CPT in simple mode, and CFY is enabled only in cash-flow
    // mode.
    void modeIsShownAtAGlance() {
        auto* toggle = button("toggleSimpleComplex");
        QVERIFY(!toggle->isChecked());
        QTest::keyClick(window.get(), Qt::Key_T, Qt::ControlModifier);
        QVERIFY(toggle->isChecked());
        QCOMPARE(button("calcIY")->text(), QStringLiteral("IRR"));
        QVERIFY(button("buttonCFY")->isEnabled());
        toggle->click();
        QVERIFY(!toggle->isChecked());
        QCOMPARE(button("calcIY")->text(), QStringLiteral("CPT"));
    }

    // ---- Paste -------------------------------------------------------------

    void copyThenPasteGivesTheSameValue_data() {
        // Six states × four values give 24 rows, named "state | value". The states are empty, an
        // entry, a pending operator, a result, an open bracket and an error. The values cover a
        // negative, a trailing zero, twelve digits and a small fraction.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("value");
        const char* const states[] = {"", "1 0 0", "7 *", "2 + 3 =", "2 * (", "1 / 0 ="};
        const char* const values[] = {"5 negate", "1 2 . 5 0 negate", "1 2 3 4 5 6 7 8 9 0 1 2", "0 . 0 0 1"};
        for (const char* state : states) {
            for (const char* value : values) {
                QTest::addRow("%s | %s", state, value) << QString::fromLatin1(state) << QString::fromLatin1(value);
            }
        }
    }

    // A copy of the value, pasted into a calculator in the given state, must give the value back
    // exactly. The only exception is the error state, where the paste must beep and the error
    // stays.
    void copyThenPasteGivesTheSameValue() {
        QFETCH(QString, before);
        QFETCH(QString, value);
        // Copy the value from a calculator that shows it, paste it into one
        // in the given state.
        click(QStringLiteral("allClear ") + value);
        QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
        const QString copied = QGuiApplication::clipboard()->text();
        click(QStringLiteral("allClear ") + before);
        // Records whether the state is the error (as after "1 / 0 =") and the beep count before
        // the paste, so the error case can expect exactly one more beep.
        const bool error = display("number_display") == QStringLiteral("- E -");
        const long beeps = window->beeps();
        QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();  // the clipboard answers from the event loop
        if (error) {
            QCOMPARE(window->beeps(), beeps + 1);
            QCOMPARE(display("number_display"), QStringLiteral("- E -"));
            return;
        }
        QCOMPARE(window->beeps(), beeps);
        // The display always shows a point, while the copy carries the locale's decimal sign. The
        // display is converted before it is compared with the copied text.
        QCOMPARE(withLocaleDecimals(display("number_display")), copied);
    }

    // Under Arabic and Persian the copy carries the locale's decimal sign
    // (4٫5), and pastes back; so do digits of those scripts.
    void copiesInArabicAndPersianPasteBack() {
        // For each locale, -4.5 is copied with that locale's decimal sign and pasted back to a
        // display showing "-4.5" with a point.
        for (const QLocale& locale : {QLocale(QLocale::Arabic, QLocale::Egypt), QLocale(QLocale::Persian, QLocale::Iran)}) {
            QLocale::setDefault(locale);
            click(QStringLiteral("allClear 4 . 5 negate"));
            QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
            const QString copied = QGuiApplication::clipboard()->text();
            QCOMPARE(copied, withLocaleDecimals(QStringLiteral("-4.5")));
            click(QStringLiteral("allClear"));
            QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
            QApplication::processEvents();
            QCOMPARE(display("number_display"), QStringLiteral("-4.5"));
            // A sum written in those scripts' own digits and decimal sign. Pasted and then
            // evaluated with "=", it must come to 16.5.
            QGuiApplication::clipboard()->setText(QStringLiteral("\u0664\u066B\u0665 + \u06F1\u06F2"));
            click(QStringLiteral("allClear"));
            QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
            QApplication::processEvents();
            click(QStringLiteral("="));
            QCOMPARE(display("number_display"), QStringLiteral("16.5"));
        }
        QLocale::setDefault(QLocale::system());
    }

    void aResultLongerThanAnEntryPastesBackRoundedAndSaysSo() {
        // Worked number: 20000000 ÷ 3 shows 6666666.666667 on its face, six decimals. An entry
        // holds twelve digits, so the copy is 6666666.66667, seven whole digits and five decimals.
        click(QStringLiteral("2 0 0 0 0 0 0 0 / 3 ="));
        QCOMPARE(display("number_display"), QStringLiteral("6666666.666667"));
        // Copy takes the twelve digits the value holds, not the face.
        QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), withLocaleDecimals(QStringLiteral("6666666.66667")));
        // A spreadsheet's copy of the same value has more digits than an entry.
        QGuiApplication::clipboard()->setText(withLocaleDecimals(QStringLiteral("6666666.666666667")));
        click(QStringLiteral("allClear"));
        const long beeps = window->beeps();
        QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();  // the clipboard answers from the event loop
        QCOMPARE(window->beeps(), beeps);
        QCOMPARE(display("number_display"), QStringLiteral("6666666.66667"));
        QCOMPARE(window->lastAnnouncement(),
                 withLocaleDecimals(QStringLiteral("Pasted 6666666.66667, rounded to the 12 digits an entry holds")));
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("expressionLine"))->text(), window->lastAnnouncement());
        // Thirteen whole digits no entry holds: refused, and said and shown.
        QGuiApplication::clipboard()->setText(QStringLiteral("1000000000000"));
        QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();  // the clipboard answers from the event loop
        QCOMPARE(window->beeps(), beeps + 1);
        QVERIFY(window->lastAnnouncement().contains(QLatin1String("more whole digits")));
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("expressionLine"))->text(), window->lastAnnouncement());
    }

    // After "7 *", the pasted -5 becomes the second operand: 7 × -5 = -35. The paste also replaces
    // a typed entry ("1 0 0"), so PV stores -5 and not 100.
    void pasteAfterAnOperatorIsTheOperand() {
        click(QStringLiteral("7 *"));
        QGuiApplication::clipboard()->setText(QStringLiteral("-5"));
        QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();  // the clipboard answers from the event loop
        typeKeys(QStringLiteral("="));
        QCOMPARE(display("number_display"), QStringLiteral("-35"));
        click(QStringLiteral("1 0 0"));
        QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();  // the clipboard answers from the event loop
        click(QStringLiteral("setPV"));
        QCOMPARE(display("fin_pv_display"), QStringLiteral("-5"));
    }

    void refusedPastesChangeNothing_data() {
        // Seven texts that must all be refused. Each row checks one beep, all displays unchanged
        // after "4 2 +", and an announcement starting "Paste refused".
        QTest::addColumn<QString>("text");
        QTest::newRow("13 digits") << "1234567890123";
        QTest::newRow("20 digits") << "12345678901234567890";
        QTest::newRow("second point") << "3.14.15";
        QTest::newRow("letter") << "9+1x";
        QTest::newRow("error text") << "- E -";
        QTest::newRow("past the bound") << QString(1001, QLatin1Char('7'));
        // A 100,000,000-character text: the refusal must not depend on reading or converting the
        // whole clipboard content.
        QTest::newRow("100 MB") << QString(100'000'000, QLatin1Char('7'));
    }

    void refusedPastesChangeNothing() {
        QFETCH(QString, text);
        click(QStringLiteral("4 2 +"));
        const QStringList before = displays();
        QGuiApplication::clipboard()->setText(text);
        // The test's own copy of the large text is dropped before the paste, and the clipboard is
        // cleared right after it, so the next row does not start with the 100 MB text still held.
        text.clear();
        QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();  // the clipboard answers from the event loop
        QGuiApplication::clipboard()->clear();
        QCOMPARE(window->beeps(), 1L);
        QCOMPARE(displays(), before);
        QVERIFY(window->lastAnnouncement().startsWith(QStringLiteral("Paste refused")));
    }

    // Under German, "1,5" typed through typeText reads as 1.5, and the display still shows a
    // point. A group separator ("1.234,5") is refused in typed text. After the previous locale is
    // restored, "1,5" is accepted only if that locale's decimal point is a comma.
    void aCommaIsTheDecimalPointUnderACommaLocale() {
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QVERIFY(window->typeText(QStringLiteral("1,5")));
        QCOMPARE(display("number_display"), QStringLiteral("1.5"));
        QVERIFY(!window->typeText(QStringLiteral("1.234,5")));
        QLocale::setDefault(previous);
        QVERIFY(!window->typeText(QStringLiteral("1,5")) || QLocale().decimalPoint() == QStringLiteral(","));
    }

    // ---- Keys on every layout ----------------------------------------------

    void germanLayoutKeysType() {
        // The events Qt delivers for a German layout: * and / and ( are
        // shifted keys, ^ is a dead key that types nothing on its own.
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        // Sends a press and a release straight to the focused widget, with key code, modifiers and
        // text exactly as a German layout produces them. QTest would derive the text from the key
        // code instead.
        const auto press = [focus](Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
            QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
            QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
            QApplication::sendEvent(focus, &down);
            QApplication::sendEvent(focus, &up);
        };
        press(Qt::Key_2, Qt::NoModifier, QStringLiteral("2"));
        // A dead key arrives with empty text. It must neither type nor break the sequence around
        // it.
        press(Qt::Key_Dead_Circumflex, Qt::NoModifier, QString());
        press(Qt::Key_3, Qt::NoModifier, QStringLiteral("3"));
        press(Qt::Key_Asterisk, Qt::ShiftModifier, QStringLiteral("*"));
        press(Qt::Key_ParenLeft, Qt::ShiftModifier, QStringLiteral("("));
        press(Qt::Key_9, Qt::NoModifier, QStringLiteral("9"));
        press(Qt::Key_Slash, Qt::ShiftModifier, QStringLiteral("/"));
        press(Qt::Key_3, Qt::NoModifier, QStringLiteral("3"));
        press(Qt::Key_ParenRight, Qt::ShiftModifier, QStringLiteral(")"));
        press(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCOMPARE(display("number_display"), QStringLiteral("24"));  // 2^3 * (9/3)
    }

    // The main display reports input methods as disabled. A committed composition sent to it
    // anyway must leave its text at "0".
    void inputMethodTextNeverReachesADisplay() {
        auto* main = window->findChild<QLineEdit*>(QStringLiteral("number_display"));
        QVERIFY(!main->inputMethodQuery(Qt::ImEnabled).toBool());
        QInputMethodEvent composed;
        composed.setCommitString(QStringLiteral("\u00B3\u00E2\u00E9"));
        QApplication::sendEvent(main, &composed);
        QCOMPARE(main->text(), QStringLiteral("0"));
    }

    // Shift does not change what the letter keys do. 5 then Shift+K multiplies by a thousand to
    // 5000, Shift+N stores that in N, and Shift+V still computes PV.
    void letterKeysWorkWithShift() {
        QTest::keyClick(window.get(), Qt::Key_5);
        QTest::keyClick(window.get(), Qt::Key_K, Qt::ShiftModifier);
        QCOMPARE(display("number_display"), QStringLiteral("5000"));
        QTest::keyClick(window.get(), Qt::Key_N, Qt::ShiftModifier);
        QCOMPARE(display("fin_n_display"), QStringLiteral("5000"));
        QTest::keyClick(window.get(), Qt::Key_V, Qt::ShiftModifier);  // still compute PV
        QCOMPARE(display("fin_pv_display"), display("number_display"));
    }

    // ---- A voice for every change -------------------------------------------

    void everyKindOfChangeIsAnnounced_data() {
        // Each row gives keys and the exact announcement they must end with. Worked numbers: NPV
        // is -100 + 110 / 1.05 = 4.761905. IRR is 10 because 110 / 1.1 = 100. "3 setN 300
        // addCashFlow" adds three rows at years 0 to 2, then resets N to 1 and names year 3 as the
        // next.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("announced");
        QTest::newRow("equals") << "2 + 3 * 4 =" << "14";
        QTest::newRow("compute") << "10 setN 5 setIY 100 negate setPMT 0 setFV calcPV" << "PV 772.173493";
        QTest::newRow("memory recall") << "7 memoryIn allClear memoryLoad" << "7";
        QTest::newRow("square root") << "9 sqrt" << "3";
        QTest::newRow("backspace") << "1 2 del" << "1";
        QTest::newRow("store") << "4 setN" << "N 4";
        QTest::newRow("error") << "5 / 0 =" << "- E -, error. Escape clears it.";
        QTest::newRow("mode") << "toggleSimpleComplex" << "Cash flows mode";
        QTest::newRow("clear TVM") << "5 setPV clearFinance" << "TVM registers, year and cash flows cleared";
        QTest::newRow("cash flows") << "toggleSimpleComplex 3 setN 300 addCashFlow"
                                    << "3 cash flows added, years 0 to 2, 3 rows, N 1, next year 3";
        QTest::newRow("one cash flow") << "toggleSimpleComplex 300 addCashFlow" << "1 cash flow added at year 0, 1 row, N 1, next year 1";
        // A single positive flow of 100 has no rate that makes its NPV zero. The error text is
        // followed by the reason.
        QTest::newRow("failed IRR") << "toggleSimpleComplex 100 addCashFlow calcIY"
                                    << "- E -, error. Escape clears it., no rate between 0 and 100 % makes the NPV zero";
        QTest::newRow("NPV") << "toggleSimpleComplex 100 negate addCashFlow 110 addCashFlow 5 setIY calcPV"
                             << "NPV 4.761905";
        QTest::newRow("IRR") << "toggleSimpleComplex 100 negate addCashFlow 110 addCashFlow calcIY" << "IRR 10";
        // Storing the value a register already holds is still announced in full.
        QTest::newRow("a register stored with the value it had") << "4 setN 4 setN" << "N 4";
    }

    // The offscreen platform has no accessibility bridge, so Qt calls no
    // update handler there; the test reads the notification objects the way
    // the bridge does, through their accessible interfaces.
    void everyKindOfChangeIsAnnounced() {
        QFETCH(QString, keys);
        QFETCH(QString, announced);
        announced = withLocaleDecimals(announced);  // "PV 772,173493" under German
        click(keys);
        QCOMPARE(window->lastAnnouncement(), announced);
        int notifications = 0;
        // Every widget named "announcement" must present itself as a notification. At least one
        // must carry the announced text as its accessible name, as a screen reader would read it.
        for (QWidget* object : window->findChildren<QWidget*>(QStringLiteral("announcement"))) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
            QVERIFY(accessible);
            QCOMPARE(accessible->role(), QAccessible::Notification);
            notifications += accessible->text(QAccessible::Name) == announced;
        }
        QVERIFY(notifications >= 1);
    }

    // Drives the mode key as a screen reader would. The toggle action switches to cash-flow mode,
    // enabling CFY and renaming the mode label and the compute key. The press action switches
    // back.
    void theModeCheckBoxFollowsTheModeWhateverTogglesIt() {
        auto* toggle = button("toggleSimpleComplex");
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(toggle);
        QVERIFY(box && box->actionInterface());
        QVERIFY(box->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(toggle->isChecked());
        QVERIFY(button("buttonCFY")->isEnabled());
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("modeLabel"))->accessibleName(), QStringLiteral("Mode: Cash flows"));
        QCOMPARE(button("calcIY")->accessibleName(), QStringLiteral("Compute internal rate of return of the cash flows"));
        box->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTest::qWait(300);  // an animated click
        QVERIFY(!toggle->isChecked());
        QVERIFY(!button("buttonCFY")->isEnabled());
        QCOMPARE(button("calcIY")->accessibleName(), QStringLiteral("Compute interest rate"));
    }

    // All nine displays and the cash-flow table accept Tab focus. A table cell reads "Year 1," and
    // "amount 300" to a screen reader. A digit typed while the table has focus still reaches the
    // calculator.
    void displaysAndTableAreReachedByTabAndRead() {
        for (const char* name : kDisplayObjects) {
            QVERIFY2(window->findChild<QLineEdit*>(QLatin1String(name))->focusPolicy() & Qt::TabFocus, name);
        }
        auto* table = window->findChild<QTableView*>(QStringLiteral("irr_entry_display"));
        QVERIFY(table->focusPolicy() & Qt::TabFocus);
        click(QStringLiteral("toggleSimpleComplex 1 setY 300 addCashFlow"));
        QCOMPARE(tableModel()->data(tableModel()->index(0, 0), Qt::AccessibleTextRole).toString(), QStringLiteral("Year 1,"));
        QCOMPARE(tableModel()->data(tableModel()->index(0, 1), Qt::AccessibleTextRole).toString(), QStringLiteral("amount 300"));
        // Digits typed with the table focused still reach the calculator.
        table->setFocus();
        QTest::keyClick(table, Qt::Key_7);
        QCOMPARE(display("number_display"), QStringLiteral("7"));
    }

    // No action's text embeds a tab-separated shortcut. The tooltips spell the keys as words:
    // "period, comma or keypad decimal", not symbols.
    void menusAndTooltipsReadAsWords() {
        for (QAction* action : window->findChildren<QAction*>()) {
            QVERIFY2(!action->text().contains(QLatin1Char('\t')), qPrintable(action->text()));
        }
        QCOMPARE(button("digit7")->toolTip(), QStringLiteral("7. Keys: 7 or keypad 7"));
        QCOMPARE(button("dotPressed")->toolTip(), QStringLiteral("Decimal point. Keys: period, comma or keypad decimal"));
    }

    // ---- No hidden digit, the table, the window's size ------------------------

    void longTextsAreShortenedWithASign() {
        // 10^30 has 31 digits, so the main display's face starts "31 digits 1" and contains an
        // ellipsis. The tooltip and the accessible value keep the whole text. 10^300 gives "301
        // digits 1". 123456 fits and is shown as typed.
        auto* main = window->findChild<DisplayField*>(QStringLiteral("number_display"));
        click(QStringLiteral("1 0 ^ 3 0 ="));
        QVERIFY(main->isElided());
        QVERIFY(main->shownText().startsWith(QStringLiteral("31 digits 1")));
        QVERIFY(main->shownText().contains(QChar(0x2026)));
        QCOMPARE(main->toolTip(), main->text());
        QCOMPARE(QAccessible::queryAccessibleInterface(main)->text(QAccessible::Value), main->text());
        click(QStringLiteral("allClear 1 0 ^ 3 0 0 ="));
        QVERIFY(main->shownText().startsWith(QStringLiteral("301 digits 1")));
        click(QStringLiteral("allClear 1 2 3 4 5 6"));
        QVERIFY(!main->isElided());
        QCOMPARE(main->shownText(), QStringLiteral("123456"));
        // A register field shows 1.5e23 with its digit count too.
        auto* fv = window->findChild<DisplayField*>(QStringLiteral("fin_fv_display"));
        // At the window's minimum size the register fields are narrow. 1.5 × 10^23 has 24 digits,
        // so the FV field must shorten it and give its digit count.
        window->resize(window->minimumSizeHint());
        QApplication::processEvents();
        click(QStringLiteral("allClear 1 . 5 * 1 0 ^ 2 3 = setFV"));
        QVERIFY(fv->isElided());
        QVERIFY2(fv->shownText().startsWith(QStringLiteral("24 digits")), qPrintable(fv->shownText() + QLatin1Char(' ') + fv->text()));
    }

    void theNewestRowIsWhollyInViewAfterAMultiRowAppend() {
        auto* table = window->findChild<QTableView*>(QStringLiteral("irr_entry_display"));
        // Three appends: twenty rows of 5 (N 20 as the repeat count), one row of 1, then thirty
        // rows of 2. After each append, the newest row's rectangle must lie wholly inside the
        // viewport.
        for (const char* keys : {"toggleSimpleComplex 20 setN 5 addCashFlow", "1 addCashFlow", "30 setN 2 addCashFlow"}) {
            click(QString::fromLatin1(keys));
            const int newest = tableModel()->rowCount() - 1;
            const QRect row = table->visualRect(tableModel()->index(newest, 0));
            QVERIFY2(table->viewport()->rect().contains(row), keys);
        }
    }

    // Every key's text reads at 4.5 : 1 on its face, in the light palette
    // and in a dark one, and a mode key that is on looks on.
    void everyKeyIsReadableInLightAndDarkPalettes() {
        const QPalette dark = darkDesktopPalette();
        const QPalette light = QApplication::palette();
        // The light palette is the application's palette at start. The dark one comes from
        // darkDesktopPalette(). Both are applied to the whole application, so every key repaints
        // from them.
        for (const auto& [name, palette] : {std::pair{"light", light}, std::pair{"dark", dark}}) {
            QApplication::setPalette(palette);
            QApplication::processEvents();
            // Each palette is checked with BGN off and on, because the BGN key takes another
            // colour when it is on.
            for (const bool bgnOn : {false, true}) {
                if (button("toggleBGN")->isChecked() != bgnOn) click(QStringLiteral("toggleBGN"));
                for (const KeySpec& spec : keySpecs()) {
                    const QPalette face = button(spec.objectName)->palette();
                    // The key face's button colour, as shaded for drawing, must contrast with its
                    // text by at least kKeyTextContrast. The message names the palette, key and
                    // ratio.
                    const double ratio = contrastRatio(shadedFace(face.color(QPalette::Active, QPalette::Button)),
                                                       face.color(QPalette::Active, QPalette::ButtonText));
                    QVERIFY2(ratio >= kKeyTextContrast, qPrintable(QStringLiteral("%1 %2: %3").arg(name, spec.objectName).arg(ratio)));
                }
                const QColor timing = button("toggleBGN")->palette().color(QPalette::Button);
                const QColor plain = button("dividePressed")->palette().color(QPalette::Button);
                // On, the key takes the accent colour: far from the plain keys'.
                const double distance = std::hypot(timing.red() - plain.red(), timing.green() - plain.green(),
                                                   timing.blue() - plain.blue());
                QCOMPARE(distance > 80, bgnOn);
            }
            // The inner loop ends with BGN on, so one more click turns it off before the next
            // palette starts from off.
            click(QStringLiteral("toggleBGN"));
            QVERIFY(!button("toggleBGN")->isChecked());
        }
        QApplication::setPalette(light);
    }

    void theWindowFitsASmallScreen() {
        // The minimum size and the start size both fit 960 × 500. At the minimum size, every key
        // is visible, at least one text line high and inside the window, and the table shows at
        // least kMinimumRows rows.
        const QSize least = window->minimumSizeHint();
        QVERIFY2(least.width() <= 960 && least.height() <= 500, qPrintable(QStringLiteral("%1 x %2").arg(least.width()).arg(least.height())));
        QVERIFY(window->width() <= 960 && window->height() <= 500);
        window->resize(least);
        QApplication::processEvents();
        auto* table = window->findChild<QTableView*>(QStringLiteral("irr_entry_display"));
        QVERIFY(table->viewport()->height() >= CashFlowTable::kMinimumRows * table->verticalHeader()->defaultSectionSize());
        for (const KeySpec& spec : keySpecs()) {
            QPushButton* key = button(spec.objectName);
            QVERIFY2(key->isVisible() && key->height() >= key->fontMetrics().height(), spec.objectName);
            QVERIFY2(window->rect().contains(QRect(key->mapTo(window.get(), QPoint(0, 0)), key->size())), spec.objectName);
        }
        // With the tape open too: 960 x 500 is a 1920 x 1000 screen at 2x
        // (a 1080-pixel screen less its panel), in the longest language.
        window->showTape(true);
        QApplication::processEvents();
        // The minimum size is read with the tape open, and the tape is closed again before the
        // size is checked.
        const QSize withTape = window->minimumSizeHint();
        window->showTape(false);
        QVERIFY2(withTape.width() <= 960 && withTape.height() <= 500,
                 qPrintable(QStringLiteral("%1 x %2").arg(withTape.width()).arg(withTape.height())));
    }

    // ---- Expression line and tape ---------------------------------------

    void theExpressionLineShowsWhatIsPending() {
        // The expression line shows the pending expression: "2 + 3 ×" while the display holds the
        // 3, then the whole "2 + 3 × 4 =" beside 14. allClear empties it.
        auto* line = window->findChild<QLabel*>(QStringLiteral("expressionLine"));
        QVERIFY(line);
        typeKeys(QStringLiteral("2 + 3 *"));
        QCOMPARE(line->text(), QStringLiteral("2 + 3 \u00D7"));
        QCOMPARE(display("number_display"), QStringLiteral("3"));
        typeKeys(QStringLiteral("4 ="));
        QCOMPARE(line->text(), QStringLiteral("2 + 3 \u00D7 4 ="));
        QCOMPARE(display("number_display"), QStringLiteral("14"));
        typeKeys(QStringLiteral("allClear"));
        QCOMPARE(line->text(), QString());
    }

    // A line of 400 operands of 301 digits shows its start and its result,
    // and is copied whole.
    void aVeryLongTapeLineIsShownShortenedAndCopiedWhole() {
        // Starts from 10^300, a 301-digit answer. Each of the 400 repeats adds that answer and
        // opens a bracket, and " 1 =" ends the line. The copy must then exceed 400 × 301 = 120400
        // characters, while the shown line and the announcement stay under 2200.
        QString keys = QStringLiteral("1 0 ^ 3 0 0 =");
        for (int i = 0; i < 400; ++i) keys += QStringLiteral(" answerLoad + (");
        window->showTape(true);
        click(keys + QStringLiteral(" 1 ="));
        auto* tape = window->findChild<QListWidget*>(QStringLiteral("tape"));
        const QString shown = tape->item(tape->count() - 1)->text();
        QVERIFY2(shown.size() < 2200, qPrintable(QString::number(shown.size())));
        QVERIFY(shown.contains(QStringLiteral("Copy tape gives the whole line")));
        QVERIFY(window->lastAnnouncement().size() < 2200);
        window->copyTape();
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY2(copied.size() > 120000, qPrintable(QString::number(copied.size())));
        // The text after " … " up to " (" in the shown line is the line's end. The copied line,
        // trimmed, must end with it.
        QVERIFY(copied.trimmed().endsWith(shown.section(QStringLiteral(" \u2026 "), 1).section(QStringLiteral(" ("), 0, 0)));
    }

    void theTapeOpensFollowsCopiesAndClears() {
        // The tape list is created only on first open, so it is absent before Ctrl+H.
        QVERIFY2(!window->findChild<QListWidget*>(QStringLiteral("tape")), "made only when first opened");
        click(QStringLiteral("2 + 3 * 4 = 5 memoryAdd"));
        // Ctrl+H opens the tape with two lines, the sum ("2 + 3 × 4 = 14") and the M+ of 5.
        QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier);
        auto* tape = window->findChild<QListWidget*>(QStringLiteral("tape"));
        QVERIFY(tape && tape->isVisible());
        QCOMPARE(window->lastAnnouncement(), QStringLiteral("Tape open, 2 lines"));
        QCOMPARE(tape->count(), 2);
        QCOMPARE(tape->item(0)->text(), QStringLiteral("2 + 3 \u00D7 4 = 14"));
        QCOMPARE(QAccessible::queryAccessibleInterface(tape)->role(), QAccessible::List);

        // New lines are appended, spoken and scrolled to.
        for (int i = 0; i < 40; ++i) click(QStringLiteral("1 memoryAdd"));
        // 2 + 40 = 42 lines, and memory is 5 + 40 × 1 = 45. The newest line must be scrolled into
        // view.
        QCOMPARE(tape->count(), 42);
        QCOMPARE(window->lastAnnouncement(), QStringLiteral("M+ 1 \u2192 M = 45"));
        QApplication::processEvents();
        const QRect newest = tape->visualItemRect(tape->item(tape->count() - 1));
        QVERIFY(tape->viewport()->rect().contains(newest));

        window->copyTape();
        const QStringList copied = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(copied.size(), 42);
        QCOMPARE(copied.first(), QStringLiteral("2 + 3 \u00D7 4 = 14"));

        // Clear empties both the list and the history's tape. Ctrl+H then hides the tape and the
        // window narrows back within 960.
        window->findChild<QPushButton*>(QStringLiteral("clearTape"))->click();
        QCOMPARE(tape->count(), 0);
        QVERIFY(window->history().tape().empty());
        QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier);
        QVERIFY(!tape->isVisible());
        QVERIFY(window->width() <= 960);
    }

    // ---- The user's language ------------------------------------------------

    // Under a German locale (the system's, when this runs under de_DE.UTF-8)
    // the menus, keys and announcements are German; numbers keep the point.
    // Every menu, and the menu bar itself, gives each entry a mnemonic of
    // its own, in English and in every translation.
    void everyMenuHasOneMnemonicPerEntryInEveryLanguage() {
        // Returns the lower-cased letter after the first single '&'. "&&" is a literal ampersand
        // and is skipped with its pair. A text with no mnemonic gives a null QChar.
        const auto mnemonic = [](const QString& text) -> QChar {
            for (qsizetype k = 0; k + 1 < text.size(); ++k) {
                if (text[k] == QLatin1Char('&')) {
                    if (text[k + 1] == QLatin1Char('&')) {
                        ++k;
                        continue;
                    }
                    return text[k + 1].toLower();
                }
            }
            return {};
        };
        // Within one menu, fails on the first mnemonic shared by two entries, naming both texts.
        // Separators, empty texts and entries without a mnemonic are skipped.
        const auto check = [&mnemonic](const QList<QAction*>& actions, const QString& where) {
            QMap<QChar, QString> taken;
            for (QAction* action : actions) {
                if (action->isSeparator() || action->text().isEmpty()) continue;
                const QChar key = mnemonic(action->text());
                if (key.isNull()) continue;
                QVERIFY2(!taken.contains(key), qPrintable(QStringLiteral("%1: \"%2\" and \"%3\" share &%4")
                                                              .arg(where, taken.value(key), action->text(), key)));
                taken.insert(key, action->text());
            }
        };
        // For each language, the window is destroyed, then the locale and translations are set,
        // then the window is rebuilt, so its menus are read in that language.
        for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany)}) {
            window.reset();
            QLocale::setDefault(locale);
            installTranslations(*qApp, locale);
            window = std::make_unique<CalculatorWindow>();
            check(window->menuBar()->actions(), locale.name() + QStringLiteral(" menu bar"));
            for (QAction* top : window->menuBar()->actions()) {
                if (top->menu()) check(top->menu()->actions(), locale.name() + QLatin1Char(' ') + top->text());
            }
            // Translators are children of qApp. They are removed and deleted before the next
            // language, so German texts do not remain under English.
            for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
                QCoreApplication::removeTranslator(translator);
                delete translator;
            }
        }
        // Leaves a shown window under the C locale for cleanup(), which destroys it and restores
        // the system locale.
        QLocale::setDefault(QLocale::c());
        window.reset();
        window = std::make_unique<CalculatorWindow>();
        window->show();
    }

    void theWindowSpeaksGermanUnderAGermanLocale() {
        // Uses the system's own German locale when the system is German, otherwise German as
        // spoken in Germany.
        const QLocale german = QLocale::system().language() == QLocale::German ? QLocale::system()
                                                                               : QLocale(QLocale::German, QLocale::Germany);
        window.reset();
        QLocale::setDefault(german);
        QVERIFY(installTranslations(*qApp, german));
        window = std::make_unique<CalculatorWindow>();
        window->show();
        QStringList menus;
        for (QAction* action : window->menuBar()->actions()) menus << action->text();
        // The six top menus in German, each with its mnemonic, including the umlaut in the
        // worksheets menu.
        QCOMPARE(menus, (QStringList{"&Datei", "&Bearbeiten", "&Ansicht", "&Modus", "A&rbeitsbl\u00E4tter", "&Hilfe"}));
        QCOMPARE(button("memoryAdd")->accessibleName(), QStringLiteral("Zum Speicher addieren"));
        QCOMPARE(button("toggleSimpleComplex")->text(), QStringLiteral("CF-Modus"));
        // 1.5 × 3 = 4.5. The display keeps a point while the announcement uses the German comma.
        click(QStringLiteral("1 . 5 * 3 ="));
        QCOMPARE(display("number_display"), QStringLiteral("4.5"));
        QCOMPARE(window->lastAnnouncement(), QStringLiteral("4,5"));  // read "vier Komma fünf"
        click(QStringLiteral("5 / 0 ="));
        QCOMPARE(window->lastAnnouncement(), QStringLiteral("- E -, Fehler. Escape löscht ihn."));
        click(QStringLiteral("allClear toggleSimpleComplex 2 setN 3 addCashFlow"));
        QCOMPARE(tableModel()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Jahr"));
        QCOMPARE(tableModel()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Betrag"));
        // The cash-flow announcement must carry no English word left over from an untranslated
        // text.
        QVERIFY2(!window->lastAnnouncement().contains(QLatin1String("Year")), qPrintable(window->lastAnnouncement()));
        window->showTape(true);
        auto* tape = window->findChild<QListWidget*>(QStringLiteral("tape"));
        // "2 setN 3 addCashFlow" adds 3 at years 0 and 1, written with the German word for years
        // and an en dash.
        QCOMPARE(tape->item(tape->count() - 1)->text(),
                 QStringLiteral("CF+ 3 \u00D7 2, Jahre 0\u20131"));
        // Destroys the window before the translators, so no widget is left using them.
        window.reset();
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }

    // ---- Payment timing, P/Y and C/Y, CPT N and CPT PMT ------------------------

    void theTimingAndPeriodsPerYearShowAtAGlanceAndAreHeard() {
        // The settings label is empty in the default state. Ctrl+B turns BGN on. "12 setPY" sets
        // C/Y to 12 along with P/Y, so the label has three lines. Turning BGN off leaves the P/Y
        // and C/Y lines.
        auto* settings = window->findChild<QLabel*>(QStringLiteral("settingsLabel"));
        QVERIFY(settings->text().isEmpty());
        QTest::keyClick(window.get(), Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(settings->text(), QStringLiteral("BGN"));
        QVERIFY(button("toggleBGN")->isChecked());
        QCOMPARE(window->lastAnnouncement(), QStringLiteral("BGN, payments at the start of each period"));
        click(QStringLiteral("12 setPY"));
        QCOMPARE(settings->text(), QStringLiteral("BGN\nP/Y 12\nC/Y 12"));
        QCOMPARE(window->lastAnnouncement(), QStringLiteral("Payments per year 12, compoundings per year 12"));
        button("toggleBGN")->click();
        QCOMPARE(settings->text(), QStringLiteral("P/Y 12\nC/Y 12"));
        QVERIFY(!button("toggleBGN")->isChecked());
        // Years into periods: 30 ×P/Y N stores 360.
        click(QStringLiteral("30"));
        button("timesPY")->click();
        click(QStringLiteral("setN"));
        QCOMPARE(display("fin_n_display"), QStringLiteral("360"));
    }

    void computeNAndPaymentFromTheKeyboardAndRestInCashFlowMode() {
        // 75000 at 5.5 % a year over 360 monthly periods. Alt+P computes the payment, -425.841751.
        // With N cleared to 0, Alt+N computes 360 back.
        click(QStringLiteral("12 setPY 360 setN 5.5 setIY 75000 setPV 0 setFV"));
        QTest::keyClick(window.get(), Qt::Key_P, Qt::AltModifier);
        QCOMPARE(display("fin_pmt_display"), QStringLiteral("-425.841751"));
        QCOMPARE(window->findChild<QWidget*>(QStringLiteral("fin_iy_display"))->accessibleName(),
                 QStringLiteral("I/Y, nominal annual interest rate"));
        QCOMPARE(window->lastAnnouncement(), withLocaleDecimals(QStringLiteral("PMT -425.841751")));
        click(QStringLiteral("0 setN"));
        QTest::keyClick(window.get(), Qt::Key_N, Qt::AltModifier);
        QCOMPARE(display("fin_n_display"), QStringLiteral("360"));
        // In cash-flow mode CPT N, CPT PMT and ×P/Y are disabled, and Alt+N leaves N at 360.
        click(QStringLiteral("toggleSimpleComplex"));
        QVERIFY(!button("calcN")->isEnabled());
        QVERIFY(!button("calcPMT")->isEnabled());
        QVERIFY(!button("timesPY")->isEnabled());
        QTest::keyClick(window.get(), Qt::Key_N, Qt::AltModifier);
        QCOMPARE(display("fin_n_display"), QStringLiteral("360"));
    }

    // Under German, the field reads "12.5" as 12.5 and "12,0" as 12. Worked number: 12 % nominal
    // with 2 compoundings is (1 + 0.12/2)² − 1 = 12.36 %, shown as "12,36". Use types 12.36 into
    // the calculator with a point.
    void theInterestSheetReadsThePointUnderAnyLocale() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        window->showWorksheet("interest");
        auto* sheet = qobject_cast<InterestConversionSheet*>(window->worksheet("interest"));
        QVERIFY(sheet && sheet->isVisible());
        auto* nominal = sheet->findChild<QLineEdit*>(QStringLiteral("nominal"));
        auto* compoundings = sheet->findChild<QLineEdit*>(QStringLiteral("compoundings"));
        auto* effective = sheet->findChild<QLineEdit*>(QStringLiteral("effective"));
        // The whole text is selected before typing, so the keys replace the field's value instead
        // of joining it.
        compoundings->selectAll();
        QTest::keyClicks(compoundings, QStringLiteral("2"));
        nominal->selectAll();
        QTest::keyClicks(nominal, QStringLiteral("12.5"));
        QCOMPARE(sheet->model().nominal(), 12.5);
        nominal->selectAll();
        QTest::keyClicks(nominal, QStringLiteral("12,0"));
        QCOMPARE(sheet->model().nominal(), 12.0);
        QCOMPARE(effective->text(), QStringLiteral("12,36"));
        QVERIFY(sheet->statement().contains(withLocaleDecimals(QStringLiteral("12.36 %"))));
        sheet->findChild<QPushButton*>(QStringLiteral("useEffective"))->click();
        QCOMPARE(display("number_display"), QStringLiteral("12.36"));
    }

    void aRoundedScheduleWithExtraPayments() {
        // 6 % a year over 12 periods is 0.5 % a month, so the first month's interest on 200000 is
        // 1000. Rounded to cents, the payment is -1199.10 and the last balance 0.00.
        click(QStringLiteral("12 setPY 360 setN 6 setIY 200000 setPV 0 setFV calcPMT"));
        window->showWorksheet("amortization");
        auto* sheet = qobject_cast<AmortizationSheet*>(window->worksheet("amortization"));
        sheet->findChild<QCheckBox*>(QStringLiteral("roundToCents"))->setChecked(true);
        const AmortizationModel& model = sheet->model();
        const auto cell = [&model](int row, int column) { return model.data(model.index(row, column), Qt::DisplayRole).toString(); };
        QCOMPARE(cell(0, 1), withLocaleDecimals(QStringLiteral("-1199.10")));
        QCOMPARE(cell(0, 2), withLocaleDecimals(QStringLiteral("1000.00")));
        QCOMPARE(cell(359, 4), withLocaleDecimals(QStringLiteral("0.00")));
        // An extra 10000 at period 24 makes that row's payment -1199.10 - 10000 = -11199.10. The
        // loan then ends early, with fewer than 361 rows, and the status reports interest saved.
        sheet->findChild<QLineEdit*>(QStringLiteral("lumpSums"))->setText(QStringLiteral("24: 10000; 36: 5000"));
        QVERIFY(model.rowCount() < 361);
        QCOMPARE(cell(23, 1), withLocaleDecimals(QStringLiteral("-11199.10")));
        auto* status = sheet->findChild<QLabel*>(QStringLiteral("scheduleStatus"));
        QVERIFY2(status->text().contains(QStringLiteral("of interest saved")), qPrintable(status->text()));
    }

    void aColumnPastedInCashFlowModeBecomesRows() {
        click(QStringLiteral("toggleSimpleComplex"));
        // The header line is skipped, so three rows are added with years 2024 to 2026.
        // copyCashFlows gives back the same text, header included.
        QGuiApplication::clipboard()->setText(QStringLiteral("Year\tAmount\n2024\t-1000\n2025\t300\n2026\t800\n"));
        QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();  // the clipboard answers from the event loop
        QCOMPARE(tableModel()->rowCount(), 3);
        QCOMPARE(tableModel()->index(2, 0).data().toString(), QStringLiteral("2026"));
        QVERIFY2(window->lastAnnouncement().contains(QStringLiteral("3 cash flows added")), qPrintable(window->lastAnnouncement()));
        // The list copies back as it was pasted.
        window->copyCashFlows();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Year\tAmount\n2024\t-1000\n2025\t300\n2026\t800\n"));
        // A bad line refuses the whole text, and says where.
        QGuiApplication::clipboard()->setText(QStringLiteral("100\n200\nabc\n300"));
        QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();  // the clipboard answers from the event loop
        QCOMPARE(tableModel()->rowCount(), 3);
        QCOMPARE(window->lastAnnouncement(), QStringLiteral("Paste refused, no rows added: line 3: not an amount"));
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("expressionLine"))->text(), window->lastAnnouncement());
    }

    // A paste over rows already there asks first: replace them, add after
    // them, or leave them.
    void aPasteOverDatedRowsAsksBeforeReplacingThem() {
        QLocale::setDefault(QLocale::c());
        window->showWorksheet("dated");
        auto* dated = qobject_cast<DatedCashFlowsSheet*>(window->worksheet("dated"));
        QVERIFY(dated->pasteText(QStringLiteral("2024-01-01\t-100\n2025-01-01\t110\n")));
        // Pastes one dated row over existing rows and waits for the pasteChoice box. It checks
        // that the box counts the rows present, answers by Cancel or by the named button, and
        // waits until the box is gone.
        const auto pasteAndAnswer = [dated](const char* answer) {
            QGuiApplication::clipboard()->setText(QStringLiteral("2026-01-01\t5\n"));
            dated->findChild<QPushButton*>(QStringLiteral("pasteDatedRows"))->click();
            QMessageBox* ask = nullptr;
            // The assignment runs on each poll, so ask ends up as the box once it is found and
            // visible.
            QTRY_VERIFY((ask = dated->findChild<QMessageBox*>(QStringLiteral("pasteChoice"))) && ask->isVisible());
            QVERIFY(ask->text().contains(QStringLiteral("2 rows")));
            if (QByteArrayView(answer) == "cancel") {
                ask->button(QMessageBox::Cancel)->click();
            } else {
                ask->findChild<QPushButton*>(QLatin1String(answer))->click();
            }
            QTRY_VERIFY(!dated->findChild<QMessageBox*>(QStringLiteral("pasteChoice")));
        };
        pasteAndAnswer("cancel");
        QCOMPARE(dated->rows().size(), std::size_t{2});
        pasteAndAnswer("pasteAppend");
        QCOMPARE(dated->rows().size(), std::size_t{3});
        QCOMPARE(dated->rows().back().amount, 5.0);
        QVERIFY2(dated->statusText().contains(QStringLiteral("Rows pasted after the others: 1")), qPrintable(dated->statusText()));
        QGuiApplication::clipboard()->setText(QStringLiteral("2026-01-01\t5\n"));
        dated->findChild<QPushButton*>(QStringLiteral("pasteDatedRows"))->click();
        QMessageBox* ask = nullptr;
        QTRY_VERIFY((ask = dated->findChild<QMessageBox*>(QStringLiteral("pasteChoice"))) && ask->isVisible());
        QVERIFY(ask->text().contains(QStringLiteral("3 rows")));
        ask->findChild<QPushButton*>(QStringLiteral("pasteReplace"))->click();
        QTRY_COMPARE(dated->rows().size(), std::size_t{1});
    }

    void datedFlowsPasteInAndRefuseABadLine() {
        window->showWorksheet("dated");
        auto* sheet = qobject_cast<DatedCashFlowsSheet*>(window->worksheet("dated"));
        QVERIFY(sheet && sheet->isVisible());
        // Five dated flows with a header. Their XIRR is 37.336253 %, and their XNPV at 9 % is
        // 2086.647602.
        QVERIFY(sheet->pasteText(QStringLiteral("Date\tAmount\n2008-01-01\t-10000\n2008-03-01\t2750\n"
                                                "2008-10-30\t4250\n2009-02-15\t3250\n2009-04-01\t2750\n")));
        QCOMPARE(sheet->rows().size(), std::size_t{5});
        QCOMPARE(sheet->xirrText(), withLocaleDecimals(QStringLiteral("37.336253 %")));
        sheet->findChild<QLineEdit*>(QStringLiteral("datedRate"))->setText(QStringLiteral("9"));
        QVERIFY(sheet->xnpvText().startsWith(withLocaleDecimals(QStringLiteral("2086.647602"))));
        // A bad line: nothing changes, and the sheet says where and why.
        QVERIFY(!sheet->pasteText(QStringLiteral("2024-01-01\t-100\n2024-02-30\t50\n")));
        QCOMPARE(sheet->rows().size(), std::size_t{5});
        QCOMPARE(sheet->statusText(), QStringLiteral("Paste refused, rows unchanged: line 2: not a date (YYYY-MM-DD)"));
        // Copy gives back what was pasted; Use types XIRR.
        QCOMPARE(sheet->copyText(), QStringLiteral("Date\tAmount\n2008-01-01\t-10000\n2008-03-01\t2750\n"
                                                   "2008-10-30\t4250\n2009-02-15\t3250\n2009-04-01\t2750\n"));
        sheet->findChild<QPushButton*>(QStringLiteral("useXirr"))->click();
        QVERIFY(display("number_display").startsWith(QStringLiteral("37.336253")));
        // A cell edited in place that is no date is left out and marked.
        auto* table = sheet->findChild<QTableView*>(QStringLiteral("datedRows"));
        // 2009-04-31 is no date, since April has 30 days. The edited fifth row is left out of the
        // list (4 rows), and the status names Row 5.
        table->model()->setData(table->model()->index(4, 0), QStringLiteral("2009-04-31"));
        QCOMPARE(sheet->rows().size(), std::size_t{4});
        QVERIFY(sheet->statusText().contains(QStringLiteral("Row 5")));
    }

    void theMeasuresOfTheGuidebooksList() {
        // Flows -7000, 3000, 4000, then 5000 four times (4 setN is the repeat count), with I/Y 20.
        // The sheet's own reinvestment rate is set to 20 as well.
        click(QStringLiteral("toggleSimpleComplex 7000 negate addCashFlow 3000 addCashFlow 4000 addCashFlow "
                             "4 setN 5000 addCashFlow 20 setIY"));
        window->showWorksheet("measures");
        auto* sheet = qobject_cast<CashFlowMeasuresSheet*>(window->worksheet("measures"));
        QVERIFY(sheet && sheet->isVisible());
        sheet->findChild<QLineEdit*>(QStringLiteral("reinvestRate"))->setText(QStringLiteral("20"));
        QCOMPARE(sheet->valueText(0), withLocaleDecimals(QStringLiteral("7266.439472")));
        QCOMPARE(sheet->valueText(2), QStringLiteral("2 periods"));
        QCOMPARE(sheet->valueText(5), withLocaleDecimals(QStringLiteral("35.119337 %")));
        // Escape closes the sheet; Ctrl+5 brings it back.
        QApplication::setActiveWindow(sheet);
        QTest::keyClick(sheet->findChild<QLineEdit*>(QStringLiteral("reinvestRate")), Qt::Key_Escape);
        QVERIFY(!sheet->isVisible());
        QTRY_VERIFY2(window->lastAnnouncement().startsWith(QStringLiteral("Cash-flow measures closed. Display ")),
                 qPrintable(window->lastAnnouncement()));
        window->showWorksheet("measures");
        QVERIFY(sheet->isVisible());
        sheet->findChild<QPushButton*>(QStringLiteral("useMeasure1"))->click();
        QCOMPARE(display("number_display"), QStringLiteral("21697.472"));  // exactly: sum of CF (1.2)^(6 - t)
        // The IRR key stores its rate in I/Y; the sheet keeps its own rate,
        // so its NPV stays at 20 % rather than turning 0.
        click(QStringLiteral("allClear calcIY"));
        QCOMPARE(sheet->valueText(0), withLocaleDecimals(QStringLiteral("7266.439472")));
        QCOMPARE(sheet->valueText(4), withLocaleDecimals(QStringLiteral("52.705375 %")));
        // Taking the discount rate from I/Y, which now holds the IRR, brings the NPV to 0.
        sheet->findChild<QPushButton*>(QStringLiteral("discountFromIY"))->click();
        QCOMPARE(sheet->valueText(0), QStringLiteral("0"));
    }

    void longWorkIsDoneAwayFromTheKeysAndItsResultFollows() {
        // A list past the measures' bound: the key returns at once, the sheet
        // says it is computing, and the measures of the newest list follow.
        click(QStringLiteral("toggleSimpleComplex 1000 negate addCashFlow 6000 setN 1 addCashFlow 10 setIY"));
        window->showWorksheet("measures");
        auto* measures = qobject_cast<CashFlowMeasuresSheet*>(window->worksheet("measures"));
        QVERIFY(measures->isComputing());
        QVERIFY(measures->valueText(0).startsWith(QStringLiteral("Computing the measures of 6001 cash flows")));
        // A newer input while the first computes: the sheet's own rate.
        measures->findChild<QLineEdit*>(QStringLiteral("discountRate"))->setText(QStringLiteral("5"));
        // Waits up to 20 seconds for the background work to finish.
        QTRY_VERIFY_WITH_TIMEOUT(!measures->isComputing(), 20000);
        // The same 6001 flows, valued directly at 5 %. The sheet must show this value and not the
        // one for the 10 % it started computing with.
        std::vector<CashFlowEntry> list{CashFlowEntry::withYear(0, -1000)};
        for (std::int32_t year = 1; year <= 6000; ++year) list.push_back(CashFlowEntry::withYear(year, 1));
        QCOMPARE(measures->valueText(0), shownNumber(*presentValueAtStart(list, 5)));
        QVERIFY(window->lastAnnouncement().startsWith(QStringLiteral("Cash-flow measures ready")));
        // A statement of a million periods: ticking the box returns at once
        // and the rounded schedule follows.
        click(QStringLiteral("toggleSimpleComplex clearFinance 1000000 setN 0.0001 setIY 1000000 setPV 0 setFV calcPMT"));
        window->showWorksheet("amortization");
        auto* amortization = qobject_cast<AmortizationSheet*>(window->worksheet("amortization"));
        amortization->findChild<QCheckBox*>(QStringLiteral("roundToCents"))->setChecked(true);
        QVERIFY(amortization->isComputing());
        QTRY_VERIFY_WITH_TIMEOUT(!amortization->isComputing(), 60000);
        QVERIFY(amortization->model().schedule().options().roundToCents);
        QCOMPARE(amortization->model().periods(), 1000000);
        // Unticking the box recomputes as well. The wait keeps that work from outliving the test.
        amortization->findChild<QCheckBox*>(QStringLiteral("roundToCents"))->setChecked(false);
        QTRY_VERIFY_WITH_TIMEOUT(!amortization->isComputing(), 60000);
    }

    void everyWorksheetFitsASmallScreenAndLongValuesStayInside() {
        // 1e300 in PV: the solver's column shows it shortened, its Use
        // buttons stay on screen.
        click(QStringLiteral("1 0 ^ 3 0 0 = setPV 1 setN 5 setIY"));
        for (const WorksheetKind& kind : worksheetKinds()) {
            window->showWorksheet(kind.id);
            QWidget* sheet = window->worksheet(kind.id);
            QApplication::processEvents();
            // Each sheet's shown size and its minimum size both fit 960 × 500.
            QVERIFY2(sheet->height() <= 500 && sheet->width() <= 960, kind.id);
            QVERIFY2(sheet->minimumSizeHint().height() <= 500 && sheet->minimumSizeHint().width() <= 960, kind.id);
        }
        auto* solver = qobject_cast<TvmSolverSheet*>(window->worksheet("tvm"));
        QVERIFY(solver->solvedText(4).contains(QStringLiteral(" digits ")));
        // At its smallest the NPV profile's chart and its text do not overlap.
        QWidget* profile = window->worksheet("npv");
        profile->resize(profile->minimumSizeHint());
        QApplication::processEvents();
        // The chart exists only when its plugin loaded. Without it, the overlap check is skipped.
        if (auto* chart = profile->findChild<QWidget*>(QStringLiteral("npvChart"))) {
            const QWidget* verdict = profile->findChild<QWidget*>(QStringLiteral("verdict"));
            QVERIFY(!chart->geometry().intersects(verdict->geometry()));
            QVERIFY(chart->height() >= chart->minimumHeight());
        }
        // Tab leaves the schedule's table.
        window->showWorksheet("amortization");
        auto* table = window->worksheet("amortization")->findChild<QTableView*>(QStringLiteral("schedule"));
        // Tab must move focus out of the schedule table, not from cell to cell.
        QVERIFY(!table->tabKeyNavigation());
    }

    // ---- Worksheets -----------------------------------------------------------

    void theTvmSolverBalancesEachRegisterAndTypesItsValue() {
        // 200000 over 360 periods at 0.5 % each, with FV 0, balances at PMT -1199.10105. Ctrl+1
        // opens the solver.
        click(QStringLiteral("360 setN 0.5 setIY 200000 setPV 0 setFV"));
        QTest::keyClick(window.get(), Qt::Key_1, Qt::ControlModifier);
        auto* solver = qobject_cast<TvmSolverSheet*>(window->worksheet("tvm"));
        QVERIFY(solver && solver->isVisible());
        QCOMPARE(solver->solvedText(3), withLocaleDecimals(QStringLiteral("-1199.10105")));  // PMT
        QStringList spoken;
        for (QLabel* label : solver->findChildren<QLabel*>()) spoken << label->accessibleName();
        QVERIFY(spoken.contains(withLocaleDecimals(QStringLiteral("PMT that balances: -1199.10105"))));
        // Use types the value, rounded to twelve digits, as keys (the display
        // shows six decimals of what was typed, padded to the digits typed).
        solver->findChild<QPushButton*>(QStringLiteral("use3"))->click();
        QCOMPARE(display("number_display"), QStringLiteral("-1199.10105000"));
        // The four register stores each left a tape line. Typing the value through Use adds none,
        // so there are still four.
        QCOMPARE(window->history().tape().size(), std::size_t{4});  // typing is no action of its own
        click(QStringLiteral("setPMT"));
        QCOMPARE(display("fin_pmt_display"), QStringLiteral("-1199.10105"));
        // It follows the registers: now N balances at 360.
        QCOMPARE(solver->solvedText(0), QStringLiteral("360"));
        QCOMPARE(solver->solvedText(1), withLocaleDecimals(QStringLiteral("0.5")));
        // At 5 %, 1000 earns 50 a period, exactly the payment of 50. The balance never falls, so
        // no N balances, and its Use button is disabled.
        click(QStringLiteral("1000 setPV 50 negate setPMT 5 setIY"));
        QCOMPARE(solver->solvedText(0), QStringLiteral("no solution"));
        QVERIFY(!solver->findChild<QPushButton*>(QStringLiteral("use0"))->isEnabled());
    }

    void theAmortizationScheduleOfALoan() {
        // The payment is entered to eight decimals, so the last balance comes within a cent of
        // zero.
        click(QStringLiteral("360 setN 0.5 setIY 200000 setPV 0 setFV 1199.10105034 negate setPMT"));
        QTest::keyClick(window.get(), Qt::Key_2, Qt::ControlModifier);
        auto* sheet = qobject_cast<AmortizationSheet*>(window->worksheet("amortization"));
        QVERIFY(sheet && sheet->isVisible());
        const AmortizationModel& model = sheet->model();
        // 361 rows: the 360 periods plus a Total row. Worked numbers for row 0: interest 200000 ×
        // 0.5 % = 1000, principal 1199.10105 - 1000 = 199.10105.
        QCOMPARE(model.rowCount(), 361);
        const auto cell = [&model](int row, int column) { return model.data(model.index(row, column), Qt::DisplayRole).toString(); };
        QCOMPARE(cell(0, 1), withLocaleDecimals(QStringLiteral("-1199.10105")));
        QCOMPARE(cell(0, 2), QStringLiteral("1000"));
        QCOMPARE(cell(0, 3), withLocaleDecimals(QStringLiteral("199.10105")));
        QVERIFY(std::fabs(cell(359, 4).toDouble()) < 0.01);
        QCOMPARE(cell(360, 0), QStringLiteral("Total"));
        QCOMPARE(model.data(model.index(0, 2), Qt::AccessibleTextRole).toString(), QStringLiteral("Interest 1000"));
        // Every amount shown whole, at the sheet's smallest width too.
        sheet->resize(sheet->minimumSizeHint());
        QApplication::processEvents();
        auto* view = sheet->findChild<QTableView*>(QStringLiteral("schedule"));
        // At the sheet's minimum width, each amount column must be wider than its first row's
        // text, and there must be no horizontal scrolling.
        for (int column = 1; column < 5; ++column) {
            QVERIFY2(view->horizontalHeader()->sectionSize(column) > view->fontMetrics().horizontalAdvance(cell(0, column)), qPrintable(cell(0, column)));
        }
        QVERIFY(view->horizontalScrollBar()->maximum() == 0);
        // The range opens on periods 1 to 12, whose payments are 12 × -1199.10105 = -14389.2126.
        // Setting 1 to 12 explicitly gives the same text.
        QVERIFY2(sheet->rangeText().startsWith(withLocaleDecimals(QStringLiteral("payments -14389.2126"))), "opens on the first twelve periods");
        sheet->setRange(1, 12);
        QVERIFY(sheet->rangeText().startsWith(withLocaleDecimals(QStringLiteral("payments -14389.2126"))));
        sheet->findChild<QPushButton*>(QStringLiteral("copySchedule"))->click();
        const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 362);
        QCOMPARE(lines.at(1), withLocaleDecimals(QStringLiteral("1\t-1199.10105\t1000\t199.10105\t199800.89895")));
        // A long schedule opens at once: rows are computed as they are shown.
        click(QStringLiteral("100000 setN"));
        // N 100000 gives 100001 rows. A cell near the end must already read, since rows are
        // computed as they are shown.
        QCOMPARE(model.rowCount(), 100001);
        QVERIFY(!cell(99999, 4).isEmpty());
    }

    // One payment is "1 payment" in English and "1 Zahlung" in German (Qt's
    // plural forms), and a schedule with no payment says what is missing.
    void theAmortizationSheetCountsInWordsAndSaysWhenPmtIsMissing() {
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);
        // Each locale rebuilds the window under its own translations. 100 at 5 % repaid over 1
        // period, then 2, checks the singular and plural texts. PMT 0 then makes the status start
        // with PMT and name CPT PMT.
        for (const auto& [locale, one, many] : {std::tuple{english, "repaid by 1 payment of", "repaid by 2 payments of"},
                                                std::tuple{german, "getilgt durch 1 Zahlung von", "getilgt durch 2 Zahlungen von"}}) {
            window.reset();
            QLocale::setDefault(locale);
            installTranslations(*qApp, locale);
            window = std::make_unique<CalculatorWindow>();
            window->show();
            click(QStringLiteral("1 setN 5 setIY 100 setPV calcPMT"));
            window->showWorksheet("amortization");
            auto* status = window->worksheet("amortization")->findChild<QLabel*>(QStringLiteral("scheduleStatus"));
            QVERIFY2(status->text().contains(QLatin1String(one)), qPrintable(status->text()));
            click(QStringLiteral("2 setN calcPMT"));
            QVERIFY2(status->text().contains(QLatin1String(many)), qPrintable(status->text()));
            click(QStringLiteral("0 setPMT"));
            QVERIFY2(status->text().startsWith(QStringLiteral("PMT")), qPrintable(status->text()));
            QVERIFY2(status->text().contains(QStringLiteral("CPT PMT")), qPrintable(status->text()));
            for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
                QCoreApplication::removeTranslator(translator);
                delete translator;
            }
        }
        QLocale::setDefault(QLocale::system());
    }

    // The statistics sheet: pasted rows, the regressions, an edit that does
    // not read, one variable with frequencies, and Use.
    void theStatisticsSheet() {
        QLocale::setDefault(QLocale::c());
        window->showWorksheet("statistics");
        auto* sheet = qobject_cast<StatisticsSheet*>(window->worksheet("statistics"));
        QVERIFY(sheet && sheet->isVisible());
        QVERIFY(sheet->statusText().contains(QStringLiteral("no rows")));
        // Six x, y pairs under a header line. The status names EXP as the best fit, and the
        // forecast of the linear fit at x = 7 is 17.986667.
        QVERIFY(sheet->pasteText(QStringLiteral("x\ty\n1\t2.5\n2\t3.7\n3\t5.5\n4\t7.9\n5\t11.8\n6\t17\n")));
        QCOMPARE(sheet->valueText(QStringLiteral("LIN b")), QStringLiteral("2.834286"));
        QCOMPARE(sheet->valueText(QStringLiteral("EXP r")), QStringLiteral("0.999907"));
        QVERIFY2(sheet->statusText().contains(QStringLiteral("best fit EXP")), qPrintable(sheet->statusText()));
        QVERIFY2(sheet->chart(), "the plot, from the chart plugin");
        sheet->findChild<QLineEdit*>(QStringLiteral("forecastAtX"))->setText(QStringLiteral("7"));
        QCOMPARE(sheet->valueText(QStringLiteral("LIN Y\u2032 at X\u2032")), QStringLiteral("17.986667"));
        // A cell typed so that it does not read leaves its row out, and says so.
        StatisticsRowsModel& rows = sheet->rows();
        // "n/a" in row 6's y leaves that row out, so n drops from 6 to 5, and the status says why.
        // Writing 17 back restores 6.
        rows.setData(rows.index(5, 1), QStringLiteral("n/a"), Qt::EditRole);
        QCOMPARE(sheet->valueText(QStringLiteral("n")), QStringLiteral("5"));
        QVERIFY2(sheet->statusText().contains(QStringLiteral("left out: a cell is not a number")), qPrintable(sheet->statusText()));
        rows.setData(rows.index(5, 1), QStringLiteral("17"), Qt::EditRole);
        QCOMPARE(sheet->valueText(QStringLiteral("n")), QStringLiteral("6"));
        // A row inserted before the first, typed in, counts; removed, it is gone.
        rows.insertBlankRow(0);
        QCOMPARE(sheet->valueText(QStringLiteral("n")), QStringLiteral("6"));
        rows.setData(rows.index(0, 0), QStringLiteral("0"), Qt::EditRole);
        rows.setData(rows.index(0, 1), QStringLiteral("1"), Qt::EditRole);
        QCOMPARE(sheet->valueText(QStringLiteral("n")), QStringLiteral("7"));
        QCOMPARE(rows.data(rows.index(6, 1), Qt::DisplayRole).toString(), QStringLiteral("17"));
        rows.removeRowsAt({0});
        QCOMPARE(sheet->valueText(QStringLiteral("n")), QStringLiteral("6"));
        // A refused paste changes nothing.
        QVERIFY(!sheet->pasteText(QStringLiteral("1\t2\n3\t\n")));
        QVERIFY(sheet->statusText().contains(QStringLiteral("line 2: no y beside the x")));
        QCOMPARE(rows.rowCount(), 6);
        // Use types the line's value.
        sheet->useLine(0);
        QCOMPARE(display("number_display"), QStringLiteral("6"));
        // One variable: x and frequencies.
        sheet->findChild<QComboBox*>(QStringLiteral("statisticsVariables"))->setCurrentIndex(1);
        QVERIFY(sheet->pasteText(QStringLiteral("2\t2\n4\t3\n10\n")));
        QCOMPARE(sheet->valueText(QStringLiteral("n")), QStringLiteral("6"));
        QCOMPARE(sheet->valueText(QStringLiteral("x\u0304 (mean)")), QStringLiteral("4.333333"));
        QVERIFY(sheet->valueText(QStringLiteral("LIN b")).isEmpty());
        QCOMPARE(rows.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Frequency"));
        QCOMPARE(sheet->copyText(), QStringLiteral("x\tFrequency\n2\t2\n4\t3\n10\t1\n"));
    }

    // The memories sheet lists M0-M9, follows the keys, types a value with
    // Use and clears through the calculator's own keys.
    void theMemoriesSheet() {
        // The part after the colon becomes the press's tag: 5 goes to memory 3 and 7 to memory 9.
        // "memoryAddTo:3" then adds 2 to memory 3, giving 7.
        click(QStringLiteral("5 memoryStore:3 7 memoryStore:9"));
        window->showWorksheet("memories");
        auto* sheet = qobject_cast<MemoriesSheet*>(window->worksheet("memories"));
        QVERIFY(sheet && sheet->isVisible());
        QCOMPARE(sheet->valueText(3), QStringLiteral("5"));
        QCOMPARE(sheet->valueText(9), QStringLiteral("7"));
        click(QStringLiteral("2 memoryAddTo:3"));
        QCOMPARE(sheet->valueText(3), QStringLiteral("7"));
        // Use types the selected memory's 7. Clear empties memory 3 alone and says so. Clear all
        // empties every memory and leaves one tape line for it.
        sheet->selectMemory(3);
        sheet->findChild<QPushButton*>(QStringLiteral("useMemory"))->click();
        QCOMPARE(display("number_display"), QStringLiteral("7"));
        sheet->findChild<QPushButton*>(QStringLiteral("clearMemory"))->click();
        QCOMPARE(window->controller().memories()[3], 0.0);
        QCOMPARE(sheet->valueText(3), QStringLiteral("0"));
        QVERIFY2(window->lastAnnouncement().contains(QStringLiteral("Memory 3 cleared")), qPrintable(window->lastAnnouncement()));
        sheet->findChild<QPushButton*>(QStringLiteral("clearAllMemories"))->click();
        QCOMPARE(window->controller().memories()[9], 0.0);
        QCOMPARE(QString::fromStdString(window->history().tape().back().text()), QStringLiteral("CLR M0\u2013M9"));
    }

    void theDeskWorksheets() {
        QLocale::setDefault(QLocale::c());  // weekday names in English
        window->showWorksheet("dates");
        auto* dates = qobject_cast<DatesSheet*>(window->worksheet("dates"));
        QVERIFY(dates);
        // Index 1 of datesCompute computes date 2 from date 1 and a day count. 2004-05-14 plus 120
        // days is 2004-09-11. 2023-02-29 is no date, since 2023 is not a leap year.
        dates->findChild<QComboBox*>(QStringLiteral("datesCompute"))->setCurrentIndex(1);
        dates->findChild<QLineEdit*>(QStringLiteral("date1"))->setText(QStringLiteral("2004-05-14"));
        dates->findChild<QLineEdit*>(QStringLiteral("days"))->setText(QStringLiteral("120"));
        QVERIFY2(dates->resultText().startsWith(QStringLiteral("Date 2 is 2004-09-11, a Saturday.")), qPrintable(dates->resultText()));
        dates->findChild<QLineEdit*>(QStringLiteral("date1"))->setText(QStringLiteral("2023-02-29"));
        QVERIFY(dates->resultText().contains(QStringLiteral("no date")));

        window->showWorksheet("bond");
        auto* bond = qobject_cast<BondSheet*>(window->worksheet("bond"));
        QVERIFY(bond->resultText().contains(withLocaleDecimals(QStringLiteral("clean price 98.562747, accrued interest 3.15"))));
        QCOMPARE(bond->couponRows(), 4);
        bond->findChild<QComboBox*>(QStringLiteral("bondCompute"))->setCurrentIndex(1);
        auto* price = bond->findChild<QLineEdit*>(QStringLiteral("price"));
        price->setText(QStringLiteral("100"));
        // setText emits textChanged but not textEdited. The signal a user's typing sends is raised
        // here by hand.
        emit price->textEdited(price->text());
        QVERIFY2(bond->resultText().startsWith(withLocaleDecimals(QStringLiteral("Yield 6.996236 %: clean price 100,"))), qPrintable(bond->resultText()));

        window->showWorksheet("depreciation");
        auto* depreciation = qobject_cast<DepreciationSheet*>(window->worksheet("depreciation"));
        QCOMPARE(depreciation->scheduleRows(), 5);
        // Year 2 of the default depreciation schedule is 2400, and Use types it into the
        // calculator.
        depreciation->findChild<QSpinBox*>(QStringLiteral("year"))->setValue(2);
        QVERIFY(depreciation->resultText().startsWith(QStringLiteral("Year 2: depreciation 2400")));
        depreciation->findChild<QPushButton*>(QStringLiteral("useDepreciation"))->click();
        QCOMPARE(display("number_display"), QStringLiteral("2400"));

        window->showWorksheet("percent");
        auto* percent = qobject_cast<PercentSheet*>(window->worksheet("percent"));
        QCOMPARE(percent->change()->resultText(), withLocaleDecimals(QStringLiteral("Change % = 6.382979")));
        QCOMPARE(percent->margin()->resultText(), QStringLiteral("Margin % = 20"));
        QCOMPARE(percent->breakeven()->resultText(), QStringLiteral("Quantity = 600"));
    }

    void theSheetsFollowEveryChangeOfTextAndLeaveNoStaleValue() {
        QLocale::setDefault(QLocale::c());
        window->showWorksheet("percent");
        auto* percent = qobject_cast<PercentSheet*>(window->worksheet("percent"));
        // Markup 50 % on a cost of 100 prices at 150, and the margin follows.
        SolveForm* margin = percent->margin();
        // With the selling price as the unknown, a 50 % markup on a cost of 100 gives 150. The
        // margin field follows with 50 / 150 = 33.3333333333 %.
        margin->setUnknown(1);
        margin->field(3)->setText(QStringLiteral("50"));
        QCOMPARE(margin->resultText(), QStringLiteral("Selling price = 150"));
        QCOMPARE(margin->field(2)->text(), QStringLiteral("33.3333333333"));
        // A quantity no longer supported by the values is cleared.
        SolveForm* breakeven = percent->breakeven();
        // With 20 in field 1, no quantity fits, and the quantity field is emptied rather than left
        // with its old value.
        breakeven->field(1)->setText(QStringLiteral("20"));
        QCOMPARE(breakeven->resultText(), QStringLiteral("No Quantity gives these values."));
        QVERIFY(breakeven->field(3)->text().isEmpty());
        // A date past 9999-12-31 is refused, not clamped.
        window->showWorksheet("dates");
        auto* dates = qobject_cast<DatesSheet*>(window->worksheet("dates"));
        dates->findChild<QComboBox*>(QStringLiteral("datesCompute"))->setCurrentIndex(1);
        // 9999-12-01 plus 100 days lies past the last date the sheet accepts. The result names the
        // range and date 2 is emptied.
        dates->findChild<QLineEdit*>(QStringLiteral("date1"))->setText(QStringLiteral("9999-12-01"));
        dates->findChild<QLineEdit*>(QStringLiteral("days"))->setText(QStringLiteral("100"));
        QVERIFY2(dates->resultText().contains(QStringLiteral("outside 1000-01-01 to 9999-12-31")), qPrintable(dates->resultText()));
        QVERIFY(dates->findChild<QLineEdit*>(QStringLiteral("date2"))->text().isEmpty());
        // Once typing pauses, a screen reader hears the reason too.
        QTRY_VERIFY(window->lastAnnouncement().contains(QStringLiteral("outside 1000-01-01 to 9999-12-31")));
        // Text set through the accessibility interface recomputes the interest sheet.
        window->showWorksheet("interest");
        QWidget* interest = window->worksheet("interest");
        auto* nominal = interest->findChild<NumberField*>(QStringLiteral("nominal"));
        auto* effective = interest->findChild<NumberField*>(QStringLiteral("effective"));
        QVERIFY(nominal);
        // Sets the nominal rate to 8 through the accessible editable-text interface when the field
        // offers one, otherwise by setText. Either way the effective rate must follow.
        if (QAccessibleInterface* access = QAccessible::queryAccessibleInterface(nominal)) {
            if (QAccessibleEditableTextInterface* editable = access->editableTextInterface()) {
                editable->replaceText(0, static_cast<int>(nominal->text().size()), QStringLiteral("8"));
            } else {
                nominal->setText(QStringLiteral("8"));
            }
        }
        QVERIFY2(effective->text().startsWith(QStringLiteral("8.2999")), qPrintable(effective->text()));
        // Reached by the keyboard, a field's value is replaced by what is
        // typed, with nothing selected for a screen reader to read again;
        // moving the cursor first edits the value instead.
        interest->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(interest->window()));
        // Focus moves to effective and back to nominal with Tab and Backtab reasons. Both keyboard
        // arrivals must set the cambistTypeOver property without selecting the text.
        effective->setFocus(Qt::TabFocusReason);
        nominal->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(nominal->property("cambistTypeOver").toBool());
        QVERIFY(!nominal->hasSelectedText());
        QTest::keyClicks(nominal, QStringLiteral("9"));
        QCOMPARE(nominal->text(), QStringLiteral("9"));
        effective->setFocus(Qt::TabFocusReason);
        nominal->setFocus(Qt::BacktabFocusReason);
        QTRY_VERIFY(nominal->property("cambistTypeOver").toBool());
        // Left moves the cursor before the 9, so the typed 5 is inserted and gives "59" instead of
        // replacing the value.
        QTest::keyClick(nominal, Qt::Key_Left);
        QTest::keyClicks(nominal, QStringLiteral("5"));
        QCOMPARE(nominal->text(), QStringLiteral("59"));
        // The field's text interface reads one whole line wherever it is
        // asked, the end included (Qt's own hangs there).
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(nominal);
        QVERIFY(access && access->textInterface());
        int start = -1;
        int end = -1;
        // Offset 2 is the end of "59". Both the word and the line there must still read the whole
        // "59", and the line must end at 2.
        QCOMPARE(access->textInterface()->textAtOffset(2, QAccessible::WordBoundary, &start, &end), QStringLiteral("59"));
        QCOMPARE(access->textInterface()->textAtOffset(2, QAccessible::LineBoundary, &start, &end), QStringLiteral("59"));
        QCOMPARE(end, 2);
    }

    // Every sheet of the registry has a model with a table of tests.
    void everySheetHasItsModelTests() {
        // The logic-test binary's path comes from this environment variable. Without it the test
        // is skipped rather than failed.
        const QString logicTests = qEnvironmentVariable("CAMBIST_LOGIC_TESTS");
        if (logicTests.isEmpty()) QSKIP("run through ctest, which names the logic tests");
        QProcess list;
        list.start(logicTests, {QStringLiteral("--gtest_list_tests")});
        QVERIFY(list.waitForFinished(30000));
        // --gtest_list_tests prints each suite name followed by a dot on a line of its own, so
        // each worksheet kind's modelTests name plus "." must appear as a whole line.
        const QStringList suites = QString::fromUtf8(list.readAllStandardOutput()).split(QLatin1Char('\n'));
        for (const WorksheetKind& kind : worksheetKinds()) {
            const QString suite = QString::fromLatin1(kind.modelTests) + QLatin1Char('.');
            QVERIFY2(suites.contains(suite), qPrintable(QStringLiteral("%1 has no test suite %2").arg(QLatin1String(kind.id), suite)));
        }
    }

    void aSheetIsFoundByName() {
        QAction* find = window->findChild<QAction*>(QStringLiteral("findWorksheet"));
        QVERIFY(find);
        QCOMPARE(find->shortcut(), QKeySequence(kFindWorksheetShortcut));
        // The find dialog runs modally, so trigger() returns only after it closes. A zero-delay
        // timer fires inside the dialog's own event loop, types "depr" into the filter and presses
        // Return.
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("worksheetFilter")), QStringLiteral("depr"));
            QTest::keyClick(dialog->findChild<QLineEdit*>(QStringLiteral("worksheetFilter")), Qt::Key_Return);
        });
        find->trigger();
        QVERIFY(window->worksheet("depreciation"));
        QVERIFY(window->worksheet("depreciation")->isVisible());
    }

    void aFieldReadsThousandsAsTheLocaleGroupsThem() {
        // "10,000" under English and "10.000" under German are ten thousand,
        // as a spreadsheet there reads them; never 10.
        window->showWorksheet("depreciation");
        auto* depreciation = qobject_cast<DepreciationSheet*>(window->worksheet("depreciation"));
        const QString group = QLocale().groupSeparator();
        // "10", the locale's group separator and "000" make ten thousand. With salvage 500 and a
        // life of 5, year 1 must depreciate 4000, which no cost of 10 could give.
        depreciation->findChild<QLineEdit*>(QStringLiteral("cost"))->setText(QStringLiteral("10") + group + QStringLiteral("000"));
        depreciation->findChild<QLineEdit*>(QStringLiteral("salvage"))->setText(QStringLiteral("500"));
        depreciation->findChild<QLineEdit*>(QStringLiteral("life"))->setText(QStringLiteral("5"));
        depreciation->findChild<QSpinBox*>(QStringLiteral("year"))->setValue(1);
        QVERIFY2(depreciation->resultText().startsWith(QStringLiteral("Year 1: depreciation 4000")), qPrintable(depreciation->resultText()));
    }

    void returnPressesTheFocusedSheetButtonAndCtrlWClosesTheHelp() {
        QLocale::setDefault(QLocale::c());
        window->showWorksheet("dates");
        QWidget* dates = window->worksheet("dates");
        // Use on the dates sheet types its day count, 498. Return and keypad Enter must each press
        // the focused button.
        auto* use = dates->findChild<QPushButton*>(QStringLiteral("useDays"));
        QApplication::setActiveWindow(dates);
        use->setFocus();
        QTest::keyClick(use, Qt::Key_Return);
        QCOMPARE(display("number_display"), QStringLiteral("498"));
        click(QStringLiteral("allClear"));
        QApplication::setActiveWindow(dates);
        use->setFocus();
        QTest::keyClick(use, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(display("number_display"), QStringLiteral("498"));
        // Ctrl+W, sent to the help's focused widget (or the dialog itself), must close the help.
        window->showGuide();
        auto* help = window->findChild<HelpDialog*>();
        QVERIFY(help && help->isVisible());
        help->activateWindow();
        QApplication::setActiveWindow(help);
        QTRY_VERIFY(help->isActiveWindow());
        QTest::keyClick(help->focusWidget() ? help->focusWidget() : help, Qt::Key_W, Qt::ControlModifier);
        QVERIFY(!help->isVisible());
    }

    void sheetsOpenInsideTheScreenBesideTheCalculator() {
        // Each worksheet opens wholly inside the screen's available area, and is closed before the
        // next opens.
        const QRect room = window->screen()->availableGeometry();
        for (const WorksheetKind& kind : worksheetKinds()) {
            window->showWorksheet(kind.id);
            QWidget* sheet = window->worksheet(kind.id);
            QVERIFY2(room.contains(sheet->geometry()), kind.id);
            sheet->close();
        }
    }

    void useTypesEveryDigitAndCopyTakesThem() {
        QLocale::setDefault(QLocale::c());
        window->showWorksheet("depreciation");
        auto* depreciation = qobject_cast<DepreciationSheet*>(window->worksheet("depreciation"));
        // The sheet shows year 1's depreciation as 1.315068. Use types the twelve digits
        // 1.31506849315, shown on the expression line and taken whole by Ctrl+C.
        depreciation->findChild<QLineEdit*>(QStringLiteral("cost"))->setText(QStringLiteral("2400"));
        depreciation->findChild<QLineEdit*>(QStringLiteral("salvage"))->setText(QStringLiteral("300"));
        depreciation->findChild<QLineEdit*>(QStringLiteral("life"))->setText(QStringLiteral("3650"));
        depreciation->findChild<QSpinBox*>(QStringLiteral("year"))->setValue(1);
        QVERIFY(depreciation->resultText().startsWith(withLocaleDecimals(QStringLiteral("Year 1: depreciation 1.315068"))));
        depreciation->findChild<QPushButton*>(QStringLiteral("useDepreciation"))->click();
        // An entry's face: its typed digits at six decimals.
        QCOMPARE(display("number_display"), QStringLiteral("1.31506800000"));
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("expressionLine"))->text(), QStringLiteral("Typed 1.31506849315"));
        QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1.31506849315"));
    }

    void theNpvProfileReadsRatesInAnyLocaleAndTakesTheWindowsColours() {
        // Under German, with a dark palette, "2.5" must read as 2.5 in the first rate box and
        // "-7,5" as -7.5. The chart, when present, paints with the palette's window colour.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
        dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
        dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
        const QPalette before = QApplication::palette();
        QApplication::setPalette(dark);
        QApplication::processEvents();
        click(QStringLiteral("toggleSimpleComplex 100 negate addCashFlow 270 addCashFlow 176 negate addCashFlow"));
        window->showWorksheet("npv");
        QWidget* sheet = window->worksheet("npv");
        auto* from = sheet->findChildren<QDoubleSpinBox*>().value(0);
        QVERIFY(from);
        auto* typed = from->findChild<QLineEdit*>();
        typed->selectAll();
        QTest::keyClicks(typed, QStringLiteral("2.5"));
        // Commits the typed text to the spin box's value before it is read.
        from->interpretText();
        QCOMPARE(from->value(), 2.5);  // never 25
        typed->selectAll();
        QTest::keyClicks(typed, QStringLiteral("-7,5"));
        from->interpretText();
        QCOMPARE(from->value(), -7.5);
        if (auto* chart = sheet->findChild<QGraphicsView*>(QStringLiteral("npvChart"))) {
            QCOMPARE(chart->backgroundBrush().color(), dark.color(QPalette::Window));
        }
        QApplication::setPalette(before);
    }

    void theNpvProfileFindsEveryRoot() {
        // Flows -100, 270, -176. At 10 %: -100 + 270/1.1 - 176/1.21 = -100 + 245.45 - 145.45 = 0.
        // At 60 %: -100 + 168.75 - 68.75 = 0. So both are roots, and the IRR key finds 60.
        click(QStringLiteral("toggleSimpleComplex 100 negate addCashFlow 270 addCashFlow 176 negate addCashFlow"));
        QTest::keyClick(window.get(), Qt::Key_3, Qt::ControlModifier);
        auto* sheet = qobject_cast<NpvProfileSheet*>(window->worksheet("npv"));
        QVERIFY(sheet && sheet->isVisible());
        QVERIFY2(sheet->hasChart(), "the chart plugin loads");
        QCOMPARE(sheet->roots(), (QStringList{"10 %", "60 % (the IRR key's answer)"}));
        QVERIFY(sheet->verdict().contains(QStringLiteral("more than one")));
        // It follows the list: roots at -20 % and 150 %, both outside the key's search.
        click(QStringLiteral("clearFinance 100 negate addCashFlow 330 addCashFlow 200 negate addCashFlow"));
        QCOMPARE(sheet->roots(), (QStringList{"-20 %", "150 %"}));
        QVERIFY(sheet->verdict().contains(QStringLiteral("outside 0 to 100 %")));
        QVERIFY(sheet->verdict().contains(QStringLiteral("The IRR key fails")));
        sheet->setRange(0, 100);
        QCOMPARE(sheet->roots(), QStringList());
    }

    // A long list's profile is computed beside the keys: the sheet says so,
    // the keys answer meanwhile, and the result arrives by itself.
    void theNpvProfileOfALongListNeverHoldsAKey() {
        // 6001 flows again. The profile computes beside the keys: 7 is pressed and shown while it
        // runs, and the result arrives within 10 seconds with one root and an announcement.
        click(QStringLiteral("toggleSimpleComplex 1000 negate addCashFlow 6000 setN 1 addCashFlow"));
        QTest::keyClick(window.get(), Qt::Key_3, Qt::ControlModifier);
        auto* sheet = qobject_cast<NpvProfileSheet*>(window->worksheet("npv"));
        QVERIFY(sheet && sheet->isComputing());
        QVERIFY(sheet->verdict().startsWith(QStringLiteral("Computing the profile of 6001 cash flows")));
        click(QStringLiteral("7"));
        QCOMPARE(display("number_display"), QStringLiteral("7"));
        QTRY_VERIFY_WITH_TIMEOUT(!sheet->isComputing(), 10000);
        QVERIFY(sheet->verdict().contains(QStringLiteral("The IRR key gives")));
        QVERIFY2(window->lastAnnouncement().startsWith(QStringLiteral("NPV profile ready: ")),
                 "a screen reader is told the profile arrived");
        QCOMPARE(sheet->roots().size(), 1);
    }

private:
    // The label of a key's first stroke, the one its tooltip must name.
    static QString strokesFirstLabel(const KeySpec& spec) { return spec.strokes.front().label(); }
};

// QTEST_MAIN calls WindowTest::initMain before building the QApplication, then runs every private
// slot. The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(WindowTest)
#include "WindowTest.moc"

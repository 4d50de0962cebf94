#include "CalculatorWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "Announcer.h"
#include "CalController.h"
#include "KeyColours.h"
#include "ShownDecimals.h"
#include "LineEditAccessible.h"
#include "ClipboardReader.h"
#include "HelpDialog.h"
#include "KeyCatalogue.h"
#include "KeyEvent.h"
#include "NumberText.h"
#include "PastedColumn.h"
#include "PastedText.h"
#include "TapePane.h"
#include "Translations.h"
#include "WorksheetHost.h"
#include "WorksheetRegistry.h"

namespace cambist {

namespace {

// The names a screen reader gives the nine displays.
constexpr std::array<const char*, kDisplayCount> kSpokenDisplayNames = {
    QT_TRANSLATE_NOOP("cambist::CalculatorWindow", "Display"),
    QT_TRANSLATE_NOOP("cambist::CalculatorWindow", "Memory"),
    QT_TRANSLATE_NOOP("cambist::CalculatorWindow", "Answer"),
    QT_TRANSLATE_NOOP("cambist::CalculatorWindow", "Present value"),
    QT_TRANSLATE_NOOP("cambist::CalculatorWindow", "N, number of periods"),
    QT_TRANSLATE_NOOP("cambist::CalculatorWindow", "Payment"),
    QT_TRANSLATE_NOOP("cambist::CalculatorWindow", "Future value"),
    QT_TRANSLATE_NOOP("cambist::CalculatorWindow", "I/Y, interest rate per period"),
    QT_TRANSLATE_NOOP("cambist::CalculatorWindow", "Year of next cash flow"),
};

QLabel* registerLabel(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

}  // namespace

CalculatorWindow::CalculatorWindow(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Cambist"));
    installLineEditAccessible();
    // The desktop's own icon; two small sizes, since a large one costs start-up
    // time and memory to decode for a title bar. Read as PNG by name: left to
    // guess, Qt would load every image plugin (GIF, ICO, JPEG and its
    // library) to ask each whether it reads the file.
    QIcon icon;
    for (const char* size : {"32", "64"}) {
        QImageReader reader(QStringLiteral(":/icons/cambist-%1.png").arg(QLatin1String(size)), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    setWindowIcon(icon);
    setCentralWidget(buildCentralWidget());

    const auto display = [this](Display which) { return displays_[displayIndex(which)]; };
    const auto button = [this](Action action) { return keyFor(action).button; };
    const CalOutlets outlets{
        .number_display = display(Display::Main),
        .memory_display = display(Display::Memory),
        .answer_display = display(Display::Answer),
        .fin_pv_display = display(Display::PV),
        .fin_n_display = display(Display::N),
        .fin_pmt_display = display(Display::PMT),
        .fin_fv_display = display(Display::FV),
        .fin_iy_display = display(Display::IY),
        .fin_year_display = display(Display::Year),
        .irr_entry_display = table_,
        .buttonPV = button(Action::SetPV),
        .buttonFV = button(Action::SetFV),
        .buttonFVQ = button(Action::CalcFV),
        .buttonPMT = button(Action::SetPMT),
        .buttonCFY = button(Action::AddCashFlow),
        .buttonNCFY = button(Action::DelCashFlow),
        .buttonY = button(Action::SetY),
    };
    controller_ = std::make_unique<CalController>(outlets, beeper_);
    table_->setDataSource(controller_.get());
    controller_->awakeFromNib();
    worksheets_ = new WorksheetHost(this, *controller_);
    clipboardReader_ = new ClipboardReader(this);
    // The calculator comes to the front after a Use, so the register's key
    // that stores the value can follow at once.
    connect(worksheets_, &WorksheetHost::pressKeys, this, &CalculatorWindow::pressSheetKeys);
    connect(worksheets_, &WorksheetHost::useValue, this, [this](const QString& text) {
        useValue(text);
        raise();
        activateWindow();
    });
    connect(worksheets_, &WorksheetHost::statusChanged, this,
            [this](const QString& message) { announcer_->announce(message); });
    // Where focus went when a sheet closes, and what is there.
    // Said once the screen reader has told of the window and field that
    // took the focus: said at once, that news would cut it short.
    connect(worksheets_, &WorksheetHost::sheetClosed, this, [this](const QString& title) {
        QTimer::singleShot(kAfterFocusMs, this, [this, title] {
            announcer_->announce(tr("%1 closed. Display %2")
                                     .arg(title, withLocaleDecimals(displays_[displayIndex(Display::Main)]->text())));
        });
    });
    buildMenus();
    showMode();
    showRoundDecimals();
    // Small enough for a 1920 x 1080 screen at 200 % (960 x 540, less the
    // title bar), with every key and four table rows in view.
    const QSize least = minimumSizeHint();
    resize(std::max(least.width(), 600), std::max(least.height(), 480));
}

CalculatorWindow::~CalculatorWindow() {
    // The pane is hidden as the window goes; that is no request to close it.
    if (tape_) tape_->disconnect();
}

QString CalculatorWindow::lastAnnouncement() const { return announcer_->message(); }

DisplayField* CalculatorWindow::addDisplay(Display display) {
    auto* field = new DisplayField;
    field->setObjectName(QLatin1String(kDisplayObjectNames[displayIndex(display)]));
    field->setAccessibleName(tr(kSpokenDisplayNames[displayIndex(display)]));
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 12);
    // Every display is reached by Tab and read as its name and value.
    field->setFocusPolicy(Qt::TabFocus);
    connect(field, &DisplayField::reachedByKeyboard, this, [this, field] {
        announcer_->announce(tr("%1: %2").arg(field->accessibleName(), withLocaleDecimals(field->text())));
    });

    displays_[displayIndex(display)] = field;
    return field;
}

void CalculatorWindow::addKey(const KeySpec& spec) {
    auto* button = new KeyButton(keyCaption(spec), spec.tag);
    button->setObjectName(QLatin1String(spec.objectName));
    button->setAccessibleName(keySpokenName(spec));
    const QString help = tr("%1. Keys: %2").arg(keySpokenName(spec), strokesText(spec));
    button->setToolTip(help);
    button->setAccessibleDescription(help);

    Key key{button, &keyAction(spec.action), &spec, nullptr};
    // The keystrokes Qt can match itself become one shortcut action.
    QList<QKeySequence> sequences;
    for (const KeyStroke& stroke : spec.strokes) {
        if (stroke.kind == KeyStroke::Kind::Key) sequences << stroke.sequence();
    }
    if (!sequences.isEmpty()) {
        key.shortcut = new QAction(keySpokenName(spec), this);
        key.shortcut->setObjectName(QLatin1String(spec.objectName) + QLatin1String("Shortcut"));
        key.shortcut->setShortcuts(sequences);
        key.shortcut->setShortcutContext(Qt::WindowShortcut);
        addAction(key.shortcut);
        const QString name = QLatin1String(spec.objectName);
        connect(key.shortcut, &QAction::triggered, this, [this, name] { pressFromKeyboard(keys_[name]); });
    }
    keys_.insert(QLatin1String(spec.objectName), key);
    const QString name = QLatin1String(spec.objectName);
    if (key.action->id == Action::ToggleMode || key.action->id == Action::ToggleBGN) {
        // The mode and timing keys are check boxes: whatever switches one (a
        // click, the keyboard, an assistive tool's toggle) switches the
        // setting, and showMode sets it back to the controller's.
        button->setCheckable(true);
        if (key.shortcut) key.shortcut->setCheckable(true);
        const Action action = key.action->id;
        connect(button, &QAbstractButton::toggled, this, [this, name, action](bool checked) {
            const bool now = action == Action::ToggleMode ? controller_->inCashFlowMode()
                                                          : controller_->registers().inAdvance();
            if (checked != now) deliver(keys_[name], *keys_[name].button);
            showMode();
        });
    } else {
        connect(button, &QPushButton::clicked, this, [this, name] { deliver(keys_[name], *keys_[name].button); });
    }
}

const CalculatorWindow::Key* CalculatorWindow::keyNamed(const char* objectName) const {
    const auto it = keys_.constFind(QLatin1String(objectName));
    return it == keys_.constEnd() ? nullptr : &*it;
}

const CalculatorWindow::Key& CalculatorWindow::keyFor(Action action) const {
    for (const Key& key : keys_) {
        if (key.action->id == action) return key;
    }
    Q_UNREACHABLE();
}

KeyButton* CalculatorWindow::keyButton(const char* objectName) const {
    const Key* key = keyNamed(objectName);
    return key ? key->button : nullptr;
}

QWidget* CalculatorWindow::buildCentralWidget() {
    for (const KeySpec& spec : keySpecs()) addKey(spec);
    const auto k = [this](const char* name) { return keyButton(name); };

    auto* central = new QWidget;
    auto* outer = new QVBoxLayout(central);
    announcer_ = std::make_unique<Announcer>(central);

    // The main display, with the mode shown at its left.
    auto* mainDisplay = addDisplay(Display::Main);
    QFont big = mainDisplay->font();
    big.setPointSizeF(big.pointSizeF() * 2.2);
    mainDisplay->setFont(big);
    mainDisplay->setMinimumHeight(mainDisplay->fontMetrics().height() * 3 / 2);
    // The main display holds the focus, so a screen reader reads it first;
    // the keys take focus only by Tab, never by a click.
    mainDisplay->setFocusPolicy(Qt::StrongFocus);
    mainDisplay->setFocus();
    modeLabel_ = new QLabel;
    modeLabel_->setObjectName(QStringLiteral("modeLabel"));
    // In the window's text colour: the link colour made it look clickable.
    modeLabel_->setFrameStyle(QFrame::Box | QFrame::Plain);
    modeLabel_->setAlignment(Qt::AlignCenter);
    modeLabel_->setMinimumWidth(modeLabel_->fontMetrics().horizontalAdvance(tr("Cash flows")) + 8);
    // Under the mode, the settings that differ from END and one period a
    // year: "BGN", "P/Y 12, C/Y 12".
    settingsLabel_ = new QLabel;
    settingsLabel_->setObjectName(QStringLiteral("settingsLabel"));
    settingsLabel_->setWordWrap(true);
    settingsLabel_->setMaximumWidth(modeLabel_->minimumWidth());
    auto* indicators = new QVBoxLayout;
    indicators->addWidget(modeLabel_);
    indicators->addWidget(settingsLabel_);
    indicators->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addLayout(indicators);
    // The frame is drawn once, around the display, rather than again with
    // every new value.
    mainDisplay->setFrame(false);
    auto* mainFrame = new QFrame;
    mainFrame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    mainFrame->setBackgroundRole(QPalette::Base);
    mainFrame->setAutoFillBackground(true);
    auto* framed = new QVBoxLayout(mainFrame);
    framed->setContentsMargins(4, 2, 4, 2);
    framed->setSpacing(0);
    // What is pending above the value: "2 + 3 ×" while the display shows 3.
    expressionLabel_ = new QLabel;
    expressionLabel_->setObjectName(QStringLiteral("expressionLine"));
    expressionLabel_->setAccessibleName(tr("Expression"));
    expressionLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    expressionLabel_->setForegroundRole(QPalette::PlaceholderText);
    expressionLabel_->setMinimumHeight(expressionLabel_->fontMetrics().height());
    expressionLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    framed->addWidget(expressionLabel_);
    framed->addWidget(mainDisplay);
    top->addWidget(mainFrame, 1);
    outer->addLayout(top);

    auto* registersRow = new QHBoxLayout;
    auto* memory = addDisplay(Display::Memory);
    auto* answer = addDisplay(Display::Answer);
    registersRow->addWidget(registerLabel(tr("Memory"), memory));
    registersRow->addWidget(memory, 1);
    registersRow->addWidget(registerLabel(tr("Answer"), answer));
    registersRow->addWidget(answer, 1);
    outer->addLayout(registersRow);

    auto* body = new QHBoxLayout;
    outer->addLayout(body, 1);

    // Left: memory keys above the keypad.
    auto* left = new QVBoxLayout;
    auto* memoryKeys = new QGridLayout;
    const char* const memoryNames[] = {"memoryClear", "memoryLoad", "memoryIn", "memoryAdd", "memorySub", "answerLoad"};
    for (int i = 0; i < 6; ++i) memoryKeys->addWidget(k(memoryNames[i]), 0, i);
    left->addLayout(memoryKeys);
    // How the registers are read: payment timing, payments and compoundings
    // a year, and N typed in years.
    auto* settingsKeys = new QGridLayout;
    settingsKeys->addWidget(k("toggleBGN"), 0, 0);
    settingsKeys->addWidget(k("setPY"), 0, 1);
    settingsKeys->addWidget(k("setCY"), 0, 2);
    yearsKey_ = new KeyButton(tr("\u00D7P/Y"), 0);
    yearsKey_->setObjectName(QStringLiteral("timesPY"));
    connect(yearsKey_, &QPushButton::clicked, this, &CalculatorWindow::typeTimesPaymentsPerYear);
    settingsKeys->addWidget(yearsKey_, 0, 3);
    left->addLayout(settingsKeys);

    auto* pad = new QGridLayout;
    const char* const grid[6][4] = {
        {"allClearPressed", "clearPressed", "delPressed", "negatePressed"},
        {"openBracketPressed", "closeBracketPressed", "percentPressed", "sqrtPressed"},
        {"digit7", "digit8", "digit9", "dividePressed"},
        {"digit4", "digit5", "digit6", "multiplyPressed"},
        {"digit1", "digit2", "digit3", "minusPressed"},
        {"digit0", "thousandPressed", "dotPressed", "plusPressed"},
    };
    for (int row = 0; row < 6; ++row) {
        for (int col = 0; col < 4; ++col) pad->addWidget(k(grid[row][col]), row, col);
    }
    pad->addWidget(k("powerPressed"), 6, 0);
    pad->addWidget(k("equalPressed"), 6, 1, 1, 3);
    // The function keys, in two columns left of the pad.
    const char* const functions[6][2] = {
        {"lnPressed", "expPressed"},         {"squarePressed", "reciprocalPressed"}, {"factorialPressed", "roundPressed"},
        {"nCrPressed", "nPrPressed"},        {"businessPercentPressed", "deltaPercentPressed"},
        {"memoryStore", "memoryRecall"},
    };
    auto* functionKeys = new QGridLayout;
    for (int row = 0; row < 6; ++row) {
        for (int col = 0; col < 2; ++col) functionKeys->addWidget(k(functions[row][col]), row, col);
    }
    functionKeys->setRowStretch(6, 1);
    auto* keypads = new QHBoxLayout;
    keypads->addLayout(functionKeys, 2);
    keypads->addLayout(pad, 4);
    left->addLayout(keypads, 1);
    body->addLayout(left, 3);

    // Right: each financial register with the keys that store and compute it,
    // then the cash-flow keys and the table.
    auto* right = new QVBoxLayout;
    auto* registers = new QGridLayout;
    struct RegisterRow {
        const char* label;
        Display display;
        const char* setKey;
        const char* calcKey;
    };
    const RegisterRow rows[] = {
        {QT_TRANSLATE_NOOP("cambist::CalculatorWindow", "N"), Display::N, "setN", "calcN"},
        {QT_TRANSLATE_NOOP("cambist::CalculatorWindow", "I/Y"), Display::IY, "setIY", "calcIY"},
        {QT_TRANSLATE_NOOP("cambist::CalculatorWindow", "PV"), Display::PV, "buttonPV", "calcPV"},
        {QT_TRANSLATE_NOOP("cambist::CalculatorWindow", "PMT"), Display::PMT, "buttonPMT", "calcPMT"},
        {QT_TRANSLATE_NOOP("cambist::CalculatorWindow", "FV"), Display::FV, "buttonFV", "buttonFVQ"},
        {QT_TRANSLATE_NOOP("cambist::CalculatorWindow", "Year"), Display::Year, "buttonY", nullptr},
    };
    int r = 0;
    for (const RegisterRow& row : rows) {
        auto* field = addDisplay(row.display);
        registers->addWidget(registerLabel(tr(row.label), field), r, 0);
        registers->addWidget(field, r, 1);
        registers->addWidget(k(row.setKey), r, 2);
        if (row.calcKey) registers->addWidget(k(row.calcKey), r, 3);
        ++r;
    }
    registers->setColumnStretch(1, 1);
    right->addLayout(registers);

    auto* cashFlowKeys = new QGridLayout;
    cashFlowKeys->addWidget(k("toggleSimpleComplex"), 0, 0);
    cashFlowKeys->addWidget(k("buttonCFY"), 0, 1);
    cashFlowKeys->addWidget(k("buttonNCFY"), 0, 2);
    cashFlowKeys->addWidget(k("clearFinancePressed"), 0, 3);
    right->addLayout(cashFlowKeys);

    table_ = new CashFlowTable;
    table_->setObjectName(QStringLiteral("irr_entry_display"));
    table_->setAccessibleName(tr("Cash flows"));
    right->addWidget(table_, 1);
    body->addLayout(right, 4);

    return central;
}

void CalculatorWindow::buildMenus() {
    const auto shortcutOf = [](const char* command) {
        for (const MenuShortcut& shortcut : menuShortcuts()) {
            if (qstrcmp(shortcut.command, command) == 0) return shortcut.stroke.sequence();
        }
        return QKeySequence();
    };

    QMenu* file = menuBar()->addMenu(tr("&File"));
    QAction* quit = file->addAction(tr("&Quit"), qApp, &QApplication::quit);
    quit->setShortcut(shortcutOf("Quit"));

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    QAction* copy = edit->addAction(tr("&Copy"), this, &CalculatorWindow::copyDisplay);
    copy->setShortcut(shortcutOf("Copy"));
    QAction* paste = edit->addAction(tr("&Paste"), this, &CalculatorWindow::pasteClipboard);
    paste->setShortcut(shortcutOf("Paste"));
    edit->addSeparator();
    edit->addAction(tr("Copy &tape"), this, &CalculatorWindow::copyTape);
    edit->addAction(tr("Copy cash &flows"), this, &CalculatorWindow::copyCashFlows);
    edit->addSeparator();
    QMenu* view = menuBar()->addMenu(tr("&View"));
    tapeAction_ = view->addAction(tr("&Tape"));
    tapeAction_->setCheckable(true);
    tapeAction_->setShortcut(shortcutOf("Tape"));
    connect(tapeAction_, &QAction::toggled, this, &CalculatorWindow::showTape);
    view->addAction(tr("C&lear tape"), this, &CalculatorWindow::clearTape);
    view->addSeparator();
    // The decimals of the sheets, the tape and copies, and the places RND
    // rounds to; the displays keep their own six.
    QMenu* decimals = view->addMenu(tr("&Decimals"));
    decimals->setObjectName(QStringLiteral("decimalsMenu"));
    auto* places = new QActionGroup(decimals);
    const auto addChoice = [this, decimals, places](std::optional<int> chosen, const QString& text, const QString& name) {
        QAction* choice = decimals->addAction(text);
        choice->setObjectName(name);
        choice->setCheckable(true);
        choice->setChecked(chosen == shownDecimals());
        places->addAction(choice);
        connect(choice, &QAction::triggered, this, [this, chosen] { chooseDecimals(chosen); });
    };
    addChoice(std::nullopt, tr("&Floating (RND rounds to 2)"), QStringLiteral("decimalsFloating"));
    for (int d = 0; d <= kMostShownDecimals; ++d) addChoice(d, tr("%n decimals", nullptr, d), QStringLiteral("decimals%1").arg(d));

    // The mode menu holds the keys' own shortcut actions: one action, one
    // keystroke, shown beside its words.
    QMenu* mode = menuBar()->addMenu(tr("&Mode"));
    QAction* toggle = keyFor(Action::ToggleMode).shortcut;
    toggle->setText(tr("&Cash-flow mode"));
    toggle->setCheckable(true);
    mode->addAction(toggle);
    QAction* clear = keyFor(Action::ClearFinance).shortcut;
    clear->setText(tr("C&lear TVM and cash flows"));
    mode->addAction(clear);

    // The worksheets open from any of Cambist's windows, a worksheet's too.
    worksheets_->addMenuEntries(menuBar()->addMenu(tr("&Worksheets")));

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    QAction* guide = help->addAction(tr("&Guide"), this, &CalculatorWindow::showGuide);
    guide->setShortcut(shortcutOf("Guide"));
    help->addAction(tr("&Keyboard shortcuts"), this, &CalculatorWindow::showShortcuts);
    help->addAction(tr("&About Cambist"), this, &CalculatorWindow::showAbout);
}

void CalculatorWindow::useValue(const QString& text) {
    if (waitForPaste([this, text] { useValue(text); })) return;
    // The display shows an entry at six decimals; the expression line and a
    // screen reader say every digit typed.
    if (typeText(text) && controller_->entryState() != STATE_ERROR) {
        const QString typed = tr("Typed %1").arg(withLocaleDecimals(text));
        expressionLabel_->setText(typed);
        announcer_->announce(typed);
    }
}

void CalculatorWindow::pressSheetKeys(const QString& keys) {
    if (waitForPaste([this, keys] { pressSheetKeys(keys); })) return;
    const ParsedKeys parsed = parseKeys(keys.toStdString());
    if (!parsed.ok()) return;
    for (const KeyPress& press : parsed.presses) {
        const std::size_t tapeBefore = history_.appended();
        history_.press(*controller_, press);
        showChanges(tapeBefore, *history_.lastEvent());
    }
}

bool CalculatorWindow::waitForPaste(std::function<void()> later) {
    // While the waiting ones act, the one acting goes ahead of the rest.
    if (!clipboardReader_->busy() && (waiting_.empty() || actingOnWaiting_)) return false;
    waiting_.push_back(std::move(later));
    return true;
}

void CalculatorWindow::actOnWaiting() {
    actingOnWaiting_ = true;
    while (!waiting_.empty() && !clipboardReader_->busy()) {
        const std::function<void()> next = std::move(waiting_.front());
        waiting_.pop_front();
        next();
    }
    actingOnWaiting_ = false;
}

void CalculatorWindow::deliver(const Key& key, const Control& sender, bool typed) {
    // Every key's sender is its button, which holds its tag.
    if (waitForPaste([this, &key, typed] { deliver(key, *key.button, typed); })) return;
    if (memoryKey_ && continueMemoryKey(key)) return;
    if (key.action->id == Action::MemoryStoreTo || key.action->id == Action::MemoryRecallFrom) {
        startMemoryKey(key.action->id);
        return;
    }
    const std::size_t tapeBefore = history_.appended();
    history_.press(*controller_, *key.action, sender);
    const KeyEvent& event = *history_.lastEvent();
    // A screen reader echoes a typed digit or point itself; the entry so
    // far, said after it, would say every digit twice.
    const bool echoed = typed && (event.id() == Action::Digit || event.id() == Action::Dot);
    showChanges(tapeBefore, event, echoed);
}

// STO and RCL name their memory with the next digit; after STO an
// operator first makes it store-add, -subtract, -multiply or -divide.
// Escape gives up; any other key gives up and does its own work.
void CalculatorWindow::startMemoryKey(Action action) {
    if (controller_->entryState() == STATE_ERROR) {
        beeper_.beep();
        return;
    }
    memoryKey_ = action;
    showMemoryKey();
}

void CalculatorWindow::showMemoryKey() {
    QString prompt;
    switch (*memoryKey_) {
        case Action::MemoryRecallFrom: prompt = tr("RCL: recall which memory? 0 to 9"); break;
        case Action::MemoryAddTo: prompt = tr("STO +: add to which memory? 0 to 9"); break;
        case Action::MemorySubtractFrom: prompt = tr("STO \u2212: subtract from which memory? 0 to 9"); break;
        case Action::MemoryMultiplyBy: prompt = tr("STO \u00D7: multiply which memory? 0 to 9"); break;
        case Action::MemoryDivideBy: prompt = tr("STO \u00F7: divide which memory? 0 to 9"); break;
        case Action::MemoryClearOne: prompt = tr("STO C: clear which memory? 0 to 9"); break;
        default: prompt = tr("STO: which memory, 0 to 9? (+ \u2212 \u00D7 \u00F7 combine, C clears one, MC all)"); break;
    }
    expressionLabel_->setText(prompt);
    announcer_->announce(prompt);
}

bool CalculatorWindow::continueMemoryKey(const Key& key) {
    const Action chosen = *memoryKey_;
    const Action id = key.action->id;
    if (id == Action::Digit) {
        memoryKey_.reset();
        const std::size_t tapeBefore = history_.appended();
        history_.press(*controller_, keyAction(chosen), TaggedControl(key.button->tag()));
        showChanges(tapeBefore, *history_.lastEvent());
        return true;
    }
    if (chosen == Action::MemoryStoreTo || chosen == Action::MemoryAddTo || chosen == Action::MemorySubtractFrom ||
        chosen == Action::MemoryMultiplyBy || chosen == Action::MemoryDivideBy) {
        const std::pair<Action, Action> arithmetic[] = {{Action::Plus, Action::MemoryAddTo},
                                                        {Action::Minus, Action::MemorySubtractFrom},
                                                        {Action::Multiply, Action::MemoryMultiplyBy},
                                                        {Action::Divide, Action::MemoryDivideBy}};
        for (const auto& [op, memoryAction] : arithmetic) {
            if (id == op) {
                memoryKey_ = memoryAction;
                showMemoryKey();
                return true;
            }
        }
    }
    // STO C clears one memory, STO MC all ten.
    if (chosen == Action::MemoryStoreTo && id == Action::Clear) {
        memoryKey_ = Action::MemoryClearOne;
        showMemoryKey();
        return true;
    }
    if (chosen == Action::MemoryStoreTo && id == Action::MemoryClear) {
        memoryKey_.reset();
        const std::size_t tapeBefore = history_.appended();
        history_.press(*controller_, keyAction(Action::MemoryClearAll), TaggedControl(0));
        showChanges(tapeBefore, *history_.lastEvent());
        return true;
    }
    memoryKey_.reset();
    expressionLabel_->setText(QString::fromStdString(history_.expression()));
    if (id == Action::AllClear) {
        announcer_->announce(tr("Memory key given up"));
        return true;
    }
    return false;
}

void CalculatorWindow::showChanges(std::size_t tapeBefore, const KeyEvent& event, bool echoed) {
    showMode();
    expressionLabel_->setText(QString::fromStdString(history_.expression()));
    if (tape_) tape_->follow();
    worksheets_->follow();
    const std::vector<TapeLine> newLines = tapeVisible() ? history_.linesSince(tapeBefore) : std::vector<TapeLine>();
    if (echoed && newLines.empty()) return;
    const Speech speech = speechFor(event, newLines);
    QStringList parts;
    for (const Phrase& phrase : speech.phrases) parts << TapePane::shownLine(withLocaleDecimals(translated(phrase)));
    announcer_->announce(parts.join(QLatin1String(speech.separator)));
}

Worksheet* CalculatorWindow::worksheet(std::string_view id) const { return worksheets_->sheet(id); }

void CalculatorWindow::showWorksheet(std::string_view id) {
    if (const WorksheetKind* kind = findWorksheetKind(id)) worksheets_->open(*kind);
}

void CalculatorWindow::pressFromKeyboard(const Key& key) {
    KeyButton* button = key.button;
    if (!button->isEnabled()) return;  // a disabled key's keystroke does nothing
    deliver(key, *button, true);
    // A brief press shows which key the keyboard reached.
    button->setDown(true);
    QTimer::singleShot(90, button, [button] { button->setDown(false); });
}

void CalculatorWindow::showMode() {
    const bool cashFlows = controller_->inCashFlowMode();
    const QString modeName = cashFlows ? tr("Cash flows") : tr("TVM");
    modeLabel_->setText(modeName);
    modeLabel_->setAccessibleName(tr("Mode: %1").arg(modeName));
    KeyButton* toggle = keyFor(Action::ToggleMode).button;
    {
        const QSignalBlocker blocker(toggle);
        toggle->setChecked(cashFlows);
    }
    keyFor(Action::ToggleMode).shortcut->setChecked(cashFlows);
    // Keys that solve the registers rest in cash-flow mode.
    for (const Key& key : std::as_const(keys_)) {
        if (key.action->traits.simpleModeOnly) key.button->setEnabled(!cashFlows);
    }
    yearsKey_->setEnabled(!cashFlows);
    const TvmRegisters settings = controller_->registers();
    KeyButton* timing = keyFor(Action::ToggleBGN).button;
    {
        const QSignalBlocker blocker(timing);
        timing->setChecked(settings.inAdvance());
    }
    colourKeys();
    keyFor(Action::ToggleBGN).shortcut->setChecked(settings.inAdvance());
    const QString tag = QString::fromStdString(settingsTag(settings));
    settingsLabel_->setText(tag.split(QStringLiteral(", ")).join(QLatin1Char('\n')));
    settingsLabel_->setAccessibleName(tag.isEmpty() ? tr("Payments at the end of each period, one a year")
                                                    : tr("Settings: %1").arg(tag));
    // Under P/Y or C/Y other than 1 the I/Y register holds the nominal
    // annual rate, not the rate per period: its display says so.
    displays_[displayIndex(Display::IY)]->setAccessibleName(settings.py == 1 && settings.cy == 1
                                                                ? tr(kSpokenDisplayNames[displayIndex(Display::IY)])
                                                                : tr("I/Y, nominal annual interest rate"));
    yearsKey_->setToolTip(tr("Multiply by P/Y (%1): years into periods").arg(QString::fromStdString(formatFloat(settings.py))));
    yearsKey_->setAccessibleName(tr("Multiply by payments per year, %1").arg(QString::fromStdString(formatFloat(settings.py))));
    // In cash-flow mode the two compute keys give the NPV and IRR of the list.
    struct Face {
        Action key;
        QString caption;
        QString name;
    };
    const Face faces[] = {
        {Action::CalcPV, cashFlows ? tr("NPV") : tr("CPT"),
         cashFlows ? tr("Compute net present value of the cash flows at I/Y") : tr("Compute present value")},
        {Action::CalcIY, cashFlows ? tr("IRR") : tr("CPT"),
         cashFlows ? tr("Compute internal rate of return of the cash flows") : tr("Compute interest rate")},
    };
    for (const Face& face : faces) {
        const Key& key = keyFor(face.key);
        key.button->setText(face.caption);
        key.button->setAccessibleName(face.name);
        const QString help = tr("%1. Keys: %2").arg(face.name, strokesText(*key.spec));
        key.button->setToolTip(help);
        key.button->setAccessibleDescription(help);
    }
}

const CalculatorWindow::Key* CalculatorWindow::keyTypedBy(const QKeyEvent& event) const {
    // What shortcuts cannot say: characters as typed on any layout, the
    // keypad with NumLock off and dead keys.
    for (const Key& key : keys_) {
        for (const KeyStroke& stroke : key.spec->strokes) {
            if (stroke.kind != KeyStroke::Kind::Key && stroke.matches(event)) return &key;
        }
    }
    return nullptr;
}

void CalculatorWindow::chooseDecimals(std::optional<int> decimals) {
    setShownDecimals(decimals);
    controller_->setRoundDecimals(decimals.value_or(2));
    showRoundDecimals();
    if (tape_) tape_->refill();
    worksheets_->refreshShown();
    announcer_->announce(decimals ? tr("Sheets, tape and copies show %n decimals; RND rounds to them", nullptr, *decimals)
                                  : tr("Sheets, tape and copies show floating decimals; RND rounds to 2"));
}

// The RND key names the places it rounds to.
void CalculatorWindow::showRoundDecimals() {
    const Key& round = keyFor(Action::Round);
    const QString what = tr("Round the value to %n decimals", nullptr, controller_->roundDecimals());
    const QString help = tr("%1. Keys: %2").arg(what, strokesText(*round.spec));
    round.button->setAccessibleName(what);
    round.button->setToolTip(help);
    round.button->setAccessibleDescription(help);
}

// Digits stand out from the operators, equals and a mode key that is on
// from everything; every face keeps its text readable, in any palette.
void CalculatorWindow::colourKeys() {
    static const QStringList digits = {QStringLiteral("digit0"), QStringLiteral("digit1"), QStringLiteral("digit2"),
                                       QStringLiteral("digit3"), QStringLiteral("digit4"), QStringLiteral("digit5"),
                                       QStringLiteral("digit6"), QStringLiteral("digit7"), QStringLiteral("digit8"),
                                       QStringLiteral("digit9"), QStringLiteral("thousandPressed"), QStringLiteral("dotPressed")};
    const QPalette application = QApplication::palette();
    // Called after every key: a face is painted again only when it changed.
    const bool newPalette = application.cacheKey() != keyPaletteKey_;
    keyPaletteKey_ = application.cacheKey();
    for (auto it = keys_.cbegin(); it != keys_.cend(); ++it) {
        KeyButton* button = it->button;
        KeyFace face = KeyFace::Operator;
        if (digits.contains(it.key())) face = KeyFace::Digit;
        if (it.key() == QLatin1String("equalPressed") || (button->isCheckable() && button->isChecked())) face = KeyFace::Accent;
        const QVariant painted = button->property("cambistKeyFace");
        if (!newPalette && painted.isValid() && painted.toInt() == static_cast<int>(face)) continue;
        button->setProperty("cambistKeyFace", static_cast<int>(face));
        button->setPalette(keyPalette(application, face));
    }
    if (newPalette) yearsKey_->setPalette(keyPalette(application, KeyFace::Operator));
}

bool CalculatorWindow::event(QEvent* event) {
    if (event->type() == QEvent::ApplicationPaletteChange) colourKeys();
    // Qt would match the keypad's Delete (the decimal key with NumLock off)
    // to the Delete shortcut; a typed key of our own is claimed first, so it
    // arrives as a key press.
    if (event->type() == QEvent::ShortcutOverride && keyTypedBy(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    // Return, Enter and Space on a key reached by Tab press that key; Return
    // elsewhere stays the equals key.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool pressesFocus = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
        if (pressesFocus && !(key->modifiers() & ~Qt::KeypadModifier) &&
            qobject_cast<KeyButton*>(QApplication::focusWidget())) {
            event->accept();
            return true;
        }
    }
    return QMainWindow::event(event);
}

void CalculatorWindow::keyPressEvent(QKeyEvent* event) {
    if (const Key* key = keyTypedBy(*event)) {
        pressFromKeyboard(*key);
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

QString CalculatorWindow::refusalText(PasteRefusal refusal) {
    switch (refusal) {
        case PasteRefusal::None: break;
        case PasteRefusal::TooLong: return tr("the text is longer than %1 characters").arg(kMaxPastedLength);
        case PasteRefusal::UnknownCharacter: return tr("a character that is no key");
        case PasteRefusal::TooManyDigits: return tr("more digits than one number holds");
        case PasteRefusal::SecondPoint: return tr("a second decimal point");
        case PasteRefusal::PointWithoutDigit: return tr("a decimal point with no digit");
        case PasteRefusal::PointAndComma: return tr("both a point and a comma");
        case PasteRefusal::NumberAfterNumber: return tr("a number right after a number or bracket");
        case PasteRefusal::BracketAfterNumber: return tr("a bracket right after a number");
        case PasteRefusal::TwoOperators: return tr("two operators in a row");
        case PasteRefusal::BracketAfterOperator: return tr("a bracket right after an operator");
        case PasteRefusal::EqualsAfterOperator: return tr("equals right after an operator");
        case PasteRefusal::SignWithoutNumber: return tr("a minus sign with no number after it");
    }
    return {};
}

bool CalculatorWindow::typeText(const QString& text) {
    // The length is checked before the text is converted or read.
    const bool commaDecimal = QLocale().decimalPoint() == QLatin1String(",");
    QString refused;
    PastedKeys keys;
    if (static_cast<std::size_t>(text.size()) > kMaxPastedLength) {
        refused = refusalText(PasteRefusal::TooLong);
    } else if (controller_->entryState() == STATE_ERROR) {
        refused = tr("the calculator shows an error");
    } else {
        keys = keysForPastedText(withAsciiDigits(text).toStdString(), commaDecimal);
        refused = refusalText(keys.refusal);
    }
    // A result copied with more digits than an entry holds (6666666.666667)
    // is typed rounded to them, and the window says so.
    QString rounded;
    if (keys.refusal == PasteRefusal::TooManyDigits) {
        QString plain = withAsciiDigits(text).trimmed();
        plain.replace(QChar(0x2212), QLatin1Char('-'));
        if (commaDecimal) plain.replace(QLatin1Char(','), QLatin1Char('.'));
        bool number = false;
        const double x = QLocale::c().toDouble(plain, &number);
        if (number && std::isfinite(x)) {
            if (const auto typed = typeableText(x, MAX_DIGITS)) {
                keys = keysForPastedText(*typed, false);
                refused = refusalText(keys.refusal);
                rounded = tr("Pasted %1, rounded to the %2 digits an entry holds")
                              .arg(withLocaleDecimals(QString::fromStdString(*typed)))
                              .arg(MAX_DIGITS);
            } else {
                refused = tr("%1 has more whole digits than the %2 an entry holds").arg(text.trimmed()).arg(MAX_DIGITS);
            }
        }
    }
    if (!refused.isEmpty()) {
        beeper_.beep();
        const QString message = tr("Paste refused: %1").arg(refused);
        announcer_->announce(message);
        expressionLabel_->setText(message);  // shown as well as said
        return false;
    }
    pressAll(keys.presses);
    if (!rounded.isEmpty()) {
        announcer_->announce(rounded);
        expressionLabel_->setText(rounded);
    }
    return true;
}

void CalculatorWindow::pressAll(const std::vector<KeyPress>& presses, bool entryUnrecorded) {
    if (presses.empty()) return;
    // The whole text is one change to the listener: from before its first
    // key to after its last.
    const std::size_t tapeBefore = history_.appended();
    Snapshot before = Snapshot::of(*controller_);
    table_->setDeferred(true);
    for (DisplayField* display : displays_) display->setDeferred(true);
    for (const KeyPress& press : presses) {
        // The digits of a pasted column's amounts leave no tape line and are
        // followed by CF+, which the history records: sent past it, 60,000
        // rows paste in a fraction of the time.
        const Action id = press.action->id;
        const bool entry = id == Action::Digit || id == Action::Dot || id == Action::Negate || id == Action::Clear;
        if (entryUnrecorded && entry) {
            pressKey(*controller_, press);
        } else {
            history_.press(*controller_, press);
        }
    }
    table_->setDeferred(false);
    for (DisplayField* display : displays_) display->setDeferred(false);
    showChanges(tapeBefore, KeyEvent::between(*presses.back().action, true, std::move(before), Snapshot::of(*controller_)));
}

QString CalculatorWindow::columnRefusalText(ColumnRefusal refusal) {
    switch (refusal) {
        case ColumnRefusal::None: break;
        case ColumnRefusal::TooLong: return tr("the text is longer than %1 characters").arg(kMaxPastedColumnLength);
        case ColumnRefusal::Pending: return tr("an expression is pending; finish it with = first");
        case ColumnRefusal::NotAnAmount: return tr("not an amount");
        case ColumnRefusal::TooManyDigits: return tr("more digits than one number holds");
        case ColumnRefusal::PointAndComma: return tr("both a point and a comma");
        case ColumnRefusal::NotAYear: return tr("not a whole year");
        case ColumnRefusal::TooManyFields: return tr("more than a year and an amount");
        case ColumnRefusal::TooManyRows: return tr("the list would pass %1 rows").arg(MAX_CASH_FLOW_ROWS);
        case ColumnRefusal::NoRows: return tr("no amounts");
    }
    return {};
}

bool CalculatorWindow::pasteColumn(const QString& text) {
    const bool commaDecimal = QLocale().decimalPoint() == QLatin1String(",");
    QString refused;
    PastedColumn column;
    if (controller_->entryState() == STATE_ERROR) {
        refused = tr("the calculator shows an error");
    } else {
        column = keysForPastedColumn(text.toStdString(), commaDecimal, controller_->cashFlows().size(),
                                     !controller_->pendingOperators().empty());
        refused = columnRefusalText(column.refusal);
        if (column.line > 0) refused = tr("line %1: %2").arg(column.line).arg(refused);
    }
    if (!refused.isEmpty()) {
        beeper_.beep();
        const QString message = tr("Paste refused, no rows added: %1").arg(refused);
        announcer_->announce(message);
        expressionLabel_->setText(message);  // shown as well as said
        return false;
    }
    pressAll(column.presses, true);
    return true;
}

void CalculatorWindow::copyCashFlows() {
    // Tab-separated, the amounts with the locale's decimal sign, so that a
    // spreadsheet in the user's language reads them as numbers.
    const QString decimal = QLocale().decimalPoint();
    QStringList lines{tr("Year") + QLatin1Char('\t') + tr("Amount")};
    for (const CashFlowEntry& row : controller_->cashFlows()) {
        QString amount = QString::fromStdString(formatFloat(row.amount()));
        amount.replace(QLatin1Char('.'), decimal);
        lines << QString::number(row.year()) + QLatin1Char('\t') + amount;
    }
    QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

bool CalculatorWindow::clickKey(std::string_view action, std::int32_t tag) {
    for (const Key& key : std::as_const(keys_)) {
        if (keyAction(key.spec->action).name == action && key.spec->tag == tag &&
            key.spec->action != Action::MemoryStoreTo && key.spec->action != Action::MemoryRecallFrom) {
            key.button->click();
            return true;
        }
    }
    // A memory key is clicked as the user clicks it: STO or RCL, what
    // follows STO, then the memory's digit.
    const KeyAction* memory = findKeyAction(action);
    if (memory == nullptr || tag < 0 || tag > 9) return false;
    const std::pair<Action, const char*> paths[] = {
        {Action::MemoryStoreTo, "memoryStore"},           {Action::MemoryRecallFrom, "memoryRecall"},
        {Action::MemoryAddTo, "memoryStore plusPressed"}, {Action::MemorySubtractFrom, "memoryStore minusPressed"},
        {Action::MemoryMultiplyBy, "memoryStore multiplyPressed"}, {Action::MemoryDivideBy, "memoryStore dividePressed"},
        {Action::MemoryClearOne, "memoryStore clearPressed"},     {Action::MemoryClearAll, "memoryStore memoryClear"},
    };
    for (const auto& [id, buttons] : paths) {
        if (memory->id != id) continue;
        for (const QString& name : QString::fromLatin1(buttons).split(QLatin1Char(' '))) {
            if (!keys_.contains(name)) return false;
            keys_[name].button->click();
        }
        if (id != Action::MemoryClearAll) keys_[QStringLiteral("digit%1").arg(tag)].button->click();
        return true;
    }
    return false;
}

void CalculatorWindow::typeTimesPaymentsPerYear() {
    const auto factor = typeableText(controller_->registers().py, MAX_DIGITS);
    if (!factor) {
        beeper_.beep();
        return;
    }
    typeText(QStringLiteral("*") + QString::fromStdString(*factor));
}

void CalculatorWindow::copyDisplay() {
    // The value held, to the digits an entry holds (the display shows six
    // decimals of it), in the user's locale, so that a spreadsheet there
    // reads the same number; the display's face where no digits say it.
    QString text = displays_[displayIndex(Display::Main)]->text();
    const double held = controller_->displayedNumber();
    bool faceRead = false;
    const double face = text.toDouble(&faceRead);  // the displays write the point in every locale
    if (controller_->entryState() != STATE_ERROR && !(faceRead && face == held)) {
        if (const auto digits = typeableText(held, MAX_DIGITS)) text = QString::fromStdString(*digits);
    }
    // With decimals chosen, the value held to them.
    if (controller_->entryState() != STATE_ERROR) {
        if (const auto chosen = withChosenDecimals(held)) text = *chosen;
    }
    QGuiApplication::clipboard()->setText(withLocaleDecimals(text));
}

bool CalculatorWindow::tapeVisible() const { return tape_ != nullptr && tape_->isVisible(); }

void CalculatorWindow::showTape(bool shown) {
    if (!tape_ && shown) {
        tape_ = new TapePane(history_, this);
        connect(tape_, &TapePane::clearRequested, this, &CalculatorWindow::clearTape);
        addDockWidget(Qt::RightDockWidgetArea, tape_);
        // Closing the pane by its own button unchecks View > Tape.
        connect(tape_, &QDockWidget::visibilityChanged, tapeAction_, [this](bool visible) {
            if (!visible && !isMinimized()) tapeAction_->setChecked(false);
        });
    }
    if (tape_) tape_->setVisible(shown);
    {
        const QSignalBlocker blocker(tapeAction_);
        tapeAction_->setChecked(shown);
    }
    const auto lines = static_cast<int>(history_.tape().size());
    announcer_->announce(!shown ? tr("Tape closed")
                         : lines == 1 ? tr("Tape open, 1 line")
                                      : tr("Tape open, %1 lines").arg(lines));
}

void CalculatorWindow::copyTape() {
    QStringList lines;
    for (const TapeLine& line : history_.tape()) lines << withLocaleDecimals(numbersWithChosenDecimals(translated(line)));
    QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')) + (lines.isEmpty() ? QString() : QStringLiteral("\n")));
}

void CalculatorWindow::clearTape() {
    history_.clearTape();
    if (tape_) tape_->clear();
    announcer_->announce(tr("Tape cleared"));
}

void CalculatorWindow::pasteClipboard() {
    // The clipboard is read with a bound and a deadline (ClipboardReader);
    // a text past the bound is refused by its size alone. In cash-flow mode
    // a column of amounts becomes rows of the list. A paste asked for while
    // another is read follows it.
    if (waitForPaste([this] { pasteClipboard(); })) return;
    const bool cashFlows = controller_->inCashFlowMode();
    const auto bound = static_cast<qsizetype>(cashFlows ? kMaxPastedColumnLength : kMaxPastedLength);
    clipboardReader_->read(bound, [this](const ClipboardText& read) {
        takePaste(read);
        actOnWaiting();
    });
}

void CalculatorWindow::takePaste(const ClipboardText& read) {
    const auto refuse = [this](const QString& why) {
        beeper_.beep();
        const QString message = tr("Paste refused: %1").arg(why);
        announcer_->announce(message);
        expressionLabel_->setText(message);  // shown as well as said
    };
    switch (read.outcome) {
        case ClipboardText::Outcome::NoText: return;
        case ClipboardText::Outcome::TooLong:
            refuse(controller_->inCashFlowMode() ? tr("the text is longer than %1 characters").arg(kMaxPastedColumnLength)
                                                 : refusalText(PasteRefusal::TooLong));
            return;
        case ClipboardText::Outcome::Unreadable: refuse(tr("the clipboard could not be read")); return;
        case ClipboardText::Outcome::NoAnswer:
            refuse(tr("the program holding the clipboard did not answer within %1 s").arg(ClipboardReader::kDeadlineMs / 1000));
            return;
        case ClipboardText::Outcome::Text: break;
    }
    if (controller_->inCashFlowMode() && looksLikeColumn(read.text.toStdString())) {
        pasteColumn(read.text);
        return;
    }
    typeText(read.text);
}

HelpDialog* CalculatorWindow::helpDialog() {
    if (!help_) help_ = new HelpDialog(HelpDialog::Page::Guide, this);
    return help_;
}

void CalculatorWindow::showGuide() { helpDialog()->showPage(HelpDialog::Page::Guide); }

void CalculatorWindow::showShortcuts() { helpDialog()->showPage(HelpDialog::Page::Shortcuts); }

void CalculatorWindow::showAbout() {
    QMessageBox::about(this, tr("About Cambist"),
                       tr("<b>Cambist %1</b><p>A calculator with a financial mode: "
                          "time value of money, cash flows, NPV and IRR.</p>")
                           .arg(QStringLiteral(CAMBIST_VERSION)));
}

}  // namespace cambist

/*
 * Defines every calculator key as a KeySpec: a name, an action, a digit value, a caption, a spoken
 * name and the keystrokes that press it. It also decides whether a keystroke matches a QKeyEvent,
 * turns keystrokes into words for the help table, and lists the menu shortcuts. keySpecs and
 * menuShortcuts build their lists once, on first call, into function-local statics and return
 * spans over them. Captions, spoken names and commands are only marked with QT_TRANSLATE_NOOP and
 * are translated when read, so the loaded translation applies at that moment.
 */
#include "KeyBindings.h"

#include "WorksheetRegistry.h"

#include <QCoreApplication>
#include <QKeySequence>

#include <algorithm>

namespace cambist {

namespace {

// KeypadModifier is left out of the chord so that keypad state never spoils a modifier comparison;
// matches tests it separately.
constexpr Qt::KeyboardModifiers kChordModifiers =
    Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier;

// The helpers fill unused fields with fixed zeros, so that operator== compares like with like.
KeyStroke chr(char c) { return {KeyStroke::Kind::Character, c, 0, Qt::NoModifier}; }
KeyStroke key(int k, Qt::KeyboardModifiers m = Qt::NoModifier) { return {KeyStroke::Kind::Key, 0, k, m}; }
KeyStroke ctrl(int k) { return key(k, Qt::ControlModifier); }
KeyStroke shift(int k) { return key(k, Qt::ShiftModifier); }
KeyStroke pad(int k) { return {KeyStroke::Kind::KeypadKey, 0, k, Qt::NoModifier}; }
KeyStroke dead(int k) { return {KeyStroke::Kind::DeadKey, 0, k, Qt::NoModifier}; }
// A letter key, alone or with Shift.
std::vector<KeyStroke> letter(int k) { return {key(k), shift(k)}; }

// The keypad with NumLock off sends navigation keys in place of its digits.
const int kKeypadNavigation[10] = {Qt::Key_Insert, Qt::Key_End,   Qt::Key_Down, Qt::Key_PageDown,
                                   Qt::Key_Left,   Qt::Key_Clear, Qt::Key_Right, Qt::Key_Home,
                                   Qt::Key_Up,     Qt::Key_PageUp};

// The ten digits come first, each reached by its character or by its keypad key with NumLock off.
// The rest of the keys follow in the order the help table lists them.
std::vector<KeySpec> buildSpecs() {
    std::vector<KeySpec> specs;
    static const char* const digitNames[10] = {"digit0", "digit1", "digit2", "digit3", "digit4",
                                               "digit5", "digit6", "digit7", "digit8", "digit9"};
    static const char* const digitCaptions[10] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    for (int d = 0; d < 10; ++d) {
        // Only digits carry a nonzero value. Digit 7, for example, takes the character '7' or the
        // keypad's Home key.
        specs.push_back({digitNames[d], Action::Digit, d, digitCaptions[d], digitCaptions[d],
                         {chr(static_cast<char>('0' + d)), pad(kKeypadNavigation[d])}});
    }
    // One letter serves several keys, told apart only by exact modifiers. P stores the payment,
    // Ctrl+P adds to memory, Ctrl+Shift+P subtracts from memory and Alt+P computes the payment.
    // Delete is likewise split: off the keypad it clears, while the keypad's Delete (decimal with
    // NumLock off) types a point. Several keys share the caption CPT, so only their spoken names
    // tell them apart.
    const std::vector<KeySpec> others = {
        {"thousandPressed", Action::Thousand, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "000"), QT_TRANSLATE_NOOP("cambist::KeySpec", "Three zeros"), letter(Qt::Key_K)},
        {"dotPressed", Action::Dot, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "."), QT_TRANSLATE_NOOP("cambist::KeySpec", "Decimal point"), {chr('.'), chr(','), pad(Qt::Key_Delete)}},
        {"delPressed", Action::Del, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "\u232B"), QT_TRANSLATE_NOOP("cambist::KeySpec", "Backspace"), {key(Qt::Key_Backspace)}},
        {"negatePressed", Action::Negate, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "\u00B1"), QT_TRANSLATE_NOOP("cambist::KeySpec", "Change sign"), {key(Qt::Key_F9)}},
        {"clearPressed", Action::Clear, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "C"), QT_TRANSLATE_NOOP("cambist::KeySpec", "Clear entry"), {key(Qt::Key_Delete)}},
        {"allClearPressed", Action::AllClear, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "AC"), QT_TRANSLATE_NOOP("cambist::KeySpec", "All clear"), {key(Qt::Key_Escape)}},
        {"plusPressed", Action::Plus, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "+"), QT_TRANSLATE_NOOP("cambist::KeySpec", "Plus"), {chr('+')}},
        {"minusPressed", Action::Minus, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "\u2212"), QT_TRANSLATE_NOOP("cambist::KeySpec", "Minus"), {chr('-')}},
        {"multiplyPressed", Action::Multiply, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "\u00D7"), QT_TRANSLATE_NOOP("cambist::KeySpec", "Multiply"), {chr('*')}},
        {"dividePressed", Action::Divide, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "\u00F7"), QT_TRANSLATE_NOOP("cambist::KeySpec", "Divide"), {chr('/')}},
        {"powerPressed", Action::Power, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "x\u02B8"), QT_TRANSLATE_NOOP("cambist::KeySpec", "Power"), {chr('^'), dead(Qt::Key_Dead_Circumflex)}},
        {"openBracketPressed", Action::OpenBracket, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "("), QT_TRANSLATE_NOOP("cambist::KeySpec", "Open bracket"), {chr('(')}},
        {"closeBracketPressed", Action::CloseBracket, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", ")"), QT_TRANSLATE_NOOP("cambist::KeySpec", "Close bracket"), {chr(')')}},
        {"equalPressed", Action::Equal, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "="), QT_TRANSLATE_NOOP("cambist::KeySpec", "Equals"),
         {chr('='), key(Qt::Key_Return), pad(Qt::Key_Enter)}},
        {"sqrtPressed", Action::Sqrt, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "\u221A"), QT_TRANSLATE_NOOP("cambist::KeySpec", "Square root"), {chr('@')}},
        {"percentPressed", Action::Percent, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "%"), QT_TRANSLATE_NOOP("cambist::KeySpec", "Percent"), {chr('%')}},
        {"memoryClear", Action::MemoryClear, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "MC"), QT_TRANSLATE_NOOP("cambist::KeySpec", "Memory clear"), {ctrl(Qt::Key_L)}},
        {"memoryLoad", Action::MemoryLoad, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "MR"), QT_TRANSLATE_NOOP("cambist::KeySpec", "Memory recall"), {ctrl(Qt::Key_R)}},
        {"memoryIn", Action::MemoryIn, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "MS"), QT_TRANSLATE_NOOP("cambist::KeySpec", "Memory store"), {ctrl(Qt::Key_M)}},
        {"memoryAdd", Action::MemoryAdd, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "M+"), QT_TRANSLATE_NOOP("cambist::KeySpec", "Memory add"), {ctrl(Qt::Key_P)}},
        {"memorySub", Action::MemorySub, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "M\u2212"), QT_TRANSLATE_NOOP("cambist::KeySpec", "Memory subtract"),
         {key(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier)}},
        {"answerLoad", Action::AnswerLoad, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "ANS"), QT_TRANSLATE_NOOP("cambist::KeySpec", "Recall last answer"), {ctrl(Qt::Key_A)}},
        {"setN", Action::SetN, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "N"), QT_TRANSLATE_NOOP("cambist::KeySpec", "Store in N, number of periods"), letter(Qt::Key_N)},
        {"setIY", Action::SetIY, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "I/Y"), QT_TRANSLATE_NOOP("cambist::KeySpec", "Store in I/Y, interest rate per period"), {key(Qt::Key_I)}},
        {"buttonPV", Action::SetPV, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "PV"), QT_TRANSLATE_NOOP("cambist::KeySpec", "Store in present value"), {key(Qt::Key_V)}},
        {"buttonPMT", Action::SetPMT, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "PMT"), QT_TRANSLATE_NOOP("cambist::KeySpec", "Store in payment"), letter(Qt::Key_P)},
        {"buttonFV", Action::SetFV, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "FV"), QT_TRANSLATE_NOOP("cambist::KeySpec", "Store in future value"), {key(Qt::Key_F)}},
        {"calcIY", Action::CalcIY, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "CPT"), QT_TRANSLATE_NOOP("cambist::KeySpec", "Compute interest rate"), {shift(Qt::Key_I)}},
        {"calcPV", Action::CalcPV, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "CPT"), QT_TRANSLATE_NOOP("cambist::KeySpec", "Compute present value"), {shift(Qt::Key_V)}},
        {"calcN", Action::CalcN, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "CPT"), QT_TRANSLATE_NOOP("cambist::KeySpec", "Compute number of periods"), {key(Qt::Key_N, Qt::AltModifier)}},
        {"calcPMT", Action::CalcPMT, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "CPT"), QT_TRANSLATE_NOOP("cambist::KeySpec", "Compute payment"), {key(Qt::Key_P, Qt::AltModifier)}},
        {"toggleBGN", Action::ToggleBGN, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "BGN"), QT_TRANSLATE_NOOP("cambist::KeySpec", "Payments at the beginning of each period"), {ctrl(Qt::Key_B)}},
        {"setPY", Action::SetPY, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "P/Y"), QT_TRANSLATE_NOOP("cambist::KeySpec", "Store in P/Y, payments per year, and in C/Y"), {ctrl(Qt::Key_Y)}},
        {"setCY", Action::SetCY, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "C/Y"), QT_TRANSLATE_NOOP("cambist::KeySpec", "Store in C/Y, compoundings per year; 0 for continuous"),
         {key(Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier)}},
        {"buttonFVQ", Action::CalcFV, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "CPT"), QT_TRANSLATE_NOOP("cambist::KeySpec", "Compute future value"), {shift(Qt::Key_F)}},
        {"clearFinancePressed", Action::ClearFinance, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "CLR TVM"),
         QT_TRANSLATE_NOOP("cambist::KeySpec", "Clear financial registers and cash flows"), {ctrl(Qt::Key_Delete)}},
        {"toggleSimpleComplex", Action::ToggleMode, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "CF mode"), QT_TRANSLATE_NOOP("cambist::KeySpec", "Cash-flow mode"),
         {ctrl(Qt::Key_T)}},
        {"buttonCFY", Action::AddCashFlow, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "CF+"), QT_TRANSLATE_NOOP("cambist::KeySpec", "Add cash flow"), letter(Qt::Key_A)},
        {"buttonNCFY", Action::DelCashFlow, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "CF\u2212"), QT_TRANSLATE_NOOP("cambist::KeySpec", "Delete last cash flow"), letter(Qt::Key_D)},
        {"buttonY", Action::SetY, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "Year"), QT_TRANSLATE_NOOP("cambist::KeySpec", "Set year of next cash flow"), letter(Qt::Key_Y)},
        {"lnPressed", Action::Ln, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "ln"), QT_TRANSLATE_NOOP("cambist::KeySpec", "Natural logarithm"), {key(Qt::Key_L)}},
        {"expPressed", Action::Exp, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "e\u02E3"), QT_TRANSLATE_NOOP("cambist::KeySpec", "e to the power of the value"), {key(Qt::Key_E)}},
        {"squarePressed", Action::Square, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "x\u00B2"), QT_TRANSLATE_NOOP("cambist::KeySpec", "Square"), {key(Qt::Key_Q)}},
        {"reciprocalPressed", Action::Reciprocal, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "1/x"), QT_TRANSLATE_NOOP("cambist::KeySpec", "Reciprocal"), {key(Qt::Key_R)}},
        {"factorialPressed", Action::Factorial, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "n!"), QT_TRANSLATE_NOOP("cambist::KeySpec", "Factorial"), {chr('!')}},
        {"nCrPressed", Action::Combinations, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "nCr"), QT_TRANSLATE_NOOP("cambist::KeySpec", "Combinations: n nCr r"), {key(Qt::Key_C)}},
        {"nPrPressed", Action::Permutations, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "nPr"), QT_TRANSLATE_NOOP("cambist::KeySpec", "Permutations: n nPr r"), {shift(Qt::Key_C)}},
        {"roundPressed", Action::Round, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "RND"), QT_TRANSLATE_NOOP("cambist::KeySpec", "Round the value to the set decimals"), {key(Qt::Key_O)}},
        {"businessPercentPressed", Action::BusinessPercent, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "%+"),
         QT_TRANSLATE_NOOP("cambist::KeySpec", "Business percent: after plus or minus, a percent of the amount before"), {key(Qt::Key_B)}},
        {"deltaPercentPressed", Action::DeltaPercent, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "\u0394%"),
         QT_TRANSLATE_NOOP("cambist::KeySpec", "Percent change from the amount before to this one"), {key(Qt::Key_G)}},
        {"memoryStore", Action::MemoryStoreTo, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "STO"),
         QT_TRANSLATE_NOOP("cambist::KeySpec", "Store in memory 0 to 9: STO, then the digit; + − × ÷ first to combine"), {key(Qt::Key_M)}},
        {"memoryRecall", Action::MemoryRecallFrom, 0, QT_TRANSLATE_NOOP("cambist::KeySpec", "RCL"),
         QT_TRANSLATE_NOOP("cambist::KeySpec", "Recall memory 0 to 9: RCL, then the digit"), {shift(Qt::Key_M)}},
    };
    // Appending keeps the digits at the front of the list.
    specs.insert(specs.end(), others.begin(), others.end());
    return specs;
}

}  // namespace

// Shift is allowed for Character strokes, since many layouts need it to type + or (. Ctrl, Alt and
// Meta are refused. Key and KeypadKey strokes need the chord to match exactly.
bool KeyStroke::matches(const QKeyEvent& event) const {
    const Qt::KeyboardModifiers chord = event.modifiers() & kChordModifiers;
    const bool onKeypad = event.modifiers().testFlag(Qt::KeypadModifier);
    switch (kind) {
        // This ignores the keypad flag, so keypad digits and operators with NumLock on match by
        // the text they send. Shift+= typing "+", for example, matches chr('+').
        case Kind::Character:
            return !(chord & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
                   event.text() == QString(QChar(character));
        case Kind::Key:
            // Exact equality means Shift+N does not match key(N); letter() lists both strokes for
            // that reason.
            return !onKeypad && event.key() == key && chord == modifiers;
        case Kind::KeypadKey:
            return onKeypad && event.key() == key && chord == modifiers;
        case Kind::DeadKey:
            // On layouts where ^ is a dead key, the press comes as Key_Dead_Circumflex, so it is
            // matched by key code rather than by text.
            return event.key() == key && !(chord & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    }
    // This is reached only if kind holds a value outside the enumerators.
    return false;
}

QKeySequence KeyStroke::sequence() const {
    // Only plain Key strokes have a key sequence; every other kind gives an empty one.
    return kind == Kind::Key ? QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key))) : QKeySequence();
}

namespace {

// Punctuation is spelled out, so the table reads "plus" rather than "+". Any other character, such
// as a digit, is shown as itself.
QString characterName(char c) {
    switch (c) {
        case '+': return QCoreApplication::translate("cambist::KeyStroke", "plus");
        case '-': return QCoreApplication::translate("cambist::KeyStroke", "minus");
        case '*': return QCoreApplication::translate("cambist::KeyStroke", "asterisk");
        case '/': return QCoreApplication::translate("cambist::KeyStroke", "slash");
        case '^': return QCoreApplication::translate("cambist::KeyStroke", "caret");
        case '(': return QCoreApplication::translate("cambist::KeyStroke", "left bracket");
        case ')': return QCoreApplication::translate("cambist::KeyStroke", "right bracket");
        case '=': return QCoreApplication::translate("cambist::KeyStroke", "equals sign");
        case '.': return QCoreApplication::translate("cambist::KeyStroke", "period");
        case ',': return QCoreApplication::translate("cambist::KeyStroke", "comma");
        case '@': return QCoreApplication::translate("cambist::KeyStroke", "at sign");
        case '%': return QCoreApplication::translate("cambist::KeyStroke", "percent sign");
        default: return QString(QChar(c));
    }
}

// The keypad key that sends key with NumLock off, by what it shows.
QString keypadName(int key) {
    // This finds the digit by its position in kKeypadNavigation, so Key_Home gives "keypad 7".
    for (int d = 0; d < 10; ++d) {
        if (kKeypadNavigation[d] == key) return QCoreApplication::translate("cambist::KeyStroke", "keypad %1").arg(d);
    }
    // With NumLock off, the keypad's decimal key sends Delete.
    if (key == Qt::Key_Delete) return QCoreApplication::translate("cambist::KeyStroke", "keypad decimal");
    if (key == Qt::Key_Enter) return QCoreApplication::translate("cambist::KeyStroke", "keypad Enter");
    // Any other keypad key falls back to the platform's own name for it.
    return QCoreApplication::translate("cambist::KeyStroke", "keypad %1").arg(QKeySequence(static_cast<Qt::Key>(key)).toString(QKeySequence::NativeText));
}

}  // namespace

QString KeyStroke::label() const {
    switch (kind) {
        case Kind::Character:
            return characterName(character);
        case Kind::Key:
            // The native text follows the platform's way of writing modifiers and keys.
            return sequence().toString(QKeySequence::NativeText);
        case Kind::KeypadKey:
            return keypadName(key);
        case Kind::DeadKey:
            // The only dead stroke built in the table is the circumflex, so one fixed name covers
            // this case.
            return QCoreApplication::translate("cambist::KeyStroke", "dead circumflex");
    }
    return {};
}

// Joins a key's strokes into one phrase. Digit 7 gives "7 or keypad 7", and the decimal point
// gives "period, comma or keypad decimal".
QString strokesText(const KeySpec& spec) {
    QStringList labels;
    for (const KeyStroke& stroke : spec.strokes) {
        // Shift+N beside N says nothing new to a reader.
        if (stroke.kind == KeyStroke::Kind::Key && stroke.modifiers == Qt::ShiftModifier &&
            std::any_of(spec.strokes.begin(), spec.strokes.end(), [&stroke](const KeyStroke& other) {
                return other.kind == KeyStroke::Kind::Key && other.key == stroke.key && other.modifiers == Qt::NoModifier;
            })) {
            continue;
        }
        labels << stroke.label();
    }
    // With no strokes this returns an empty string; with one, that label alone.
    if (labels.size() <= 1) return labels.join(QString());
    const QString last = labels.takeLast();
    // The conjunction is translatable, and all labels but the last are joined by commas.
    return QCoreApplication::translate("cambist::KeyStroke", "%1 or %2").arg(labels.join(QStringLiteral(", ")), last);
}

// The context must match the one given to QT_TRANSLATE_NOOP above, or the caption stays
// untranslated.
QString keyCaption(const KeySpec& spec) { return QCoreApplication::translate("cambist::KeySpec", spec.caption); }

QString keySpokenName(const KeySpec& spec) {
    return QCoreApplication::translate("cambist::KeySpec", spec.spokenName);
}

bool KeyStroke::operator==(const KeyStroke& other) const {
    // Every field is compared, including those the kind doesn't use, which the builders always set
    // to zero.
    return kind == other.kind && character == other.character && key == other.key &&
           modifiers == other.modifiers;
}

std::span<const KeySpec> keySpecs() {
    // The list is built once, on first call, and lives for the rest of the program, so the
    // returned span never dangles.
    static const std::vector<KeySpec> specs = buildSpecs();
    return specs;
}

std::span<const MenuShortcut> menuShortcuts() {
    static const std::vector<MenuShortcut> shortcuts = {
        {QT_TRANSLATE_NOOP("cambist::CalculatorWindow", "Copy"), ctrl(Qt::Key_C)},
        {QT_TRANSLATE_NOOP("cambist::CalculatorWindow", "Paste"), ctrl(Qt::Key_V)},
        {QT_TRANSLATE_NOOP("cambist::CalculatorWindow", "Guide"), key(Qt::Key_F1)},
        {QT_TRANSLATE_NOOP("cambist::CalculatorWindow", "Tape"), ctrl(Qt::Key_H)},
        {QT_TRANSLATE_NOOP("cambist::CalculatorWindow", "Quit"), ctrl(Qt::Key_Q)},
    };
    // This copies the fixed commands, then adds Ctrl plus each worksheet's key and the
    // find-worksheet keystroke. worksheetKinds() is read only once.
    static const std::vector<MenuShortcut> withSheets = [] {
        std::vector<MenuShortcut> all = shortcuts;
        for (const WorksheetKind& kind : worksheetKinds()) {
            // Worksheet titles are translated in the "cambist::Worksheets" context, so the entry
            // carries that context with it.
            if (kind.shortcutKey != Qt::Key_unknown) all.push_back({kind.title, ctrl(kind.shortcutKey), "cambist::Worksheets"});
        }
        all.push_back({QT_TRANSLATE_NOOP("cambist::Worksheets", "Find a worksheet"),
                       key(kFindWorksheetShortcut.key(), kFindWorksheetShortcut.keyboardModifiers()), "cambist::Worksheets"});
        return all;
    }();
    return withSheets;
}

}  // namespace cambist

namespace cambist {

// Each shortcut carries its own context, so window commands and worksheet titles each find their
// translation.
QString MenuShortcut::translatedCommand() const { return QCoreApplication::translate(context, command); }

// Returns six memory actions as a span over a constexpr array that lasts for the whole program.
std::span<const Action> actionsAfterStore() {
    static constexpr Action kAfterStore[] = {Action::MemoryAddTo,      Action::MemorySubtractFrom, Action::MemoryMultiplyBy,
                                             Action::MemoryDivideBy,   Action::MemoryClearOne,     Action::MemoryClearAll};
    return kAfterStore;
}

}  // namespace cambist

/*
 * Turns two controller snapshots, taken before and after one key press, into a KeyEvent, and from
 * that event builds the key's history tape line and its screen-reader speech. Snapshot::of records
 * the controller's entry, pending operator and operand stacks, memories, TVM registers, cash-flow
 * rows and the text of every display. KeyEvent::between compares the two snapshots to find the
 * changed displays, the row delta and the mode change, and sorts the press into NotSent, Refused,
 * Failed or Done. tapeLine and speechFor read only the finished event, so the two snapshots must
 * bracket exactly one key. Each result is a Phrase: an untranslated format, its arguments and a
 * tape or speech context.
 */
#include "KeyEvent.h"

#include "RateSearch.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "NumberText.h"

namespace cambist {

namespace {

// Maps the controller's ASCII operator codes to the glyphs the tape shows. C and P become nCr and
// nPr, and any other code, such as +, ^ or (, passes through unchanged.
std::string symbolOf(const std::string& op) {
    if (op == "-") return "\u2212";
    if (op == "*") return "\u00D7";
    if (op == "/") return "\u00F7";
    if (op == "C") return "nCr";
    if (op == "P") return "nPr";
    return op;  // + ^ (
}

// Compares the raw bit patterns rather than using ==. An unchanged NaN then counts as equal to
// itself, and a change between +0 and −0 counts as a change, so neither looks like a key that did
// or did not move something.
bool sameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// Whether the key changed the expression: the stacks, the entry or the state.
bool expressionMoved(const Snapshot& a, const Snapshot& b) {
    // Covers everything that makes up the expression being typed: the entry state, the entry
    // number and its digit counts, and both pending stacks. The four-iterator std::equal also
    // reports stacks of different length as different.
    return a.state != b.state || !sameBits(a.number, b.number) || a.integerDigits != b.integerDigits ||
           a.decimalDigits != b.decimalDigits || a.operators != b.operators ||
           !std::equal(a.operands.begin(), a.operands.end(), b.operands.begin(), b.operands.end(), sameBits);
}

// A wider test than expressionMoved. It adds the single memory, the indexed memories, the
// registers, the next row's year, the row count, the mode and the main display text. between uses
// it to refuse keys that left everything as it was.
bool anythingChanged(const Snapshot& a, const Snapshot& b) {
    const bool memoriesMoved =
        !std::equal(a.memories.begin(), a.memories.end(), b.memories.begin(), b.memories.end(), sameBits);
    return expressionMoved(a, b) || !sameBits(a.memory, b.memory) || memoriesMoved || !(a.registers == b.registers) ||
           a.year != b.year || a.rows != b.rows || a.cashFlows != b.cashFlows ||
           a.text(Display::Main) != b.text(Display::Main);
}

// The one formatter used for every display except the main one. It keeps the texts that between
// compares consistent with those later spoken or printed.
std::string shownText(double x) { return formatFloat(x); }

// tape and said differ only in the context they attach to the Phrase: kTapeContext for history
// lines, kSpeechContext for screen-reader output.
Phrase tape(const char* format, std::vector<std::string> args = {}) {
    return Phrase{format, std::move(args), kTapeContext};
}

Phrase said(const char* format, std::vector<std::string> args = {}) {
    return Phrase{format, std::move(args), kSpeechContext};
}

// The tape line of a computing key: its value, or that it failed. Under
// settings other than the defaults the line names them.
Phrase computed(const KeyEvent& e, const char* format, const char* failed, double x,
                std::vector<std::string> failedArgs = {}) {
    // On an error state, x is ignored and the failed format takes failedArgs, for example the
    // searched rate range. Otherwise the value is formatted into %1. With BGN on and P/Y = C/Y =
    // 12, the line ends in " (BGN, P/Y 12, C/Y 12)".
    Phrase line = e.after.state == STATE_ERROR ? tape(failed, std::move(failedArgs)) : tape(format, {shownText(x)});
    const std::string tag = settingsTag(e.after.registers);
    if (!tag.empty()) line.suffix = " (" + tag + ")";
    return line;
}

// Why a computation failed, as the screen reader says it after "- E -".
// The searched range of CPT I/Y and IRR, as the messages name it.
std::vector<std::string> searchedRange() { return {formatFloat(kRateSearchLowest), formatFloat(kRateSearchHighest)}; }

// Gives the spoken reason for each failure kind. The rate failure fills %1 and %2 with the bounds
// of the rate search. None, and any value outside the listed cases, says "no value".
Phrase failureReason(CalController::Failure failure) {
    using F = CalController::Failure;
    switch (failure) {
        case F::NoRate:
            return said(CAMBIST_TR("cambist::Speech", "no interest rate between %1 and %2 % balances the registers"),
                        searchedRange());
        case F::NoPeriods: return said(CAMBIST_TR("cambist::Speech", "no number of periods balances the registers"));
        case F::NoPayment: return said(CAMBIST_TR("cambist::Speech", "no payment balances the registers"));
        case F::PaymentsPerYear: return said(CAMBIST_TR("cambist::Speech", "payments per year must be above 0"));
        case F::CompoundingsPerYear:
            return said(CAMBIST_TR("cambist::Speech", "compoundings per year must be 0 for continuous, or above"));
        case F::LogOfNonPositive: return said(CAMBIST_TR("cambist::Speech", "ln needs a value above 0"));
        case F::TooLarge: return said(CAMBIST_TR("cambist::Speech", "the result is too large to hold"));
        case F::ReciprocalOfZero: return said(CAMBIST_TR("cambist::Speech", "1/x of a value within 1e-10 of zero has no value"));
        case F::FactorialDomain: return said(CAMBIST_TR("cambist::Speech", "n! needs a whole number from 0 to 170"));
        case F::CountNotWhole: return said(CAMBIST_TR("cambist::Speech", "nCr and nPr need whole numbers from 0 to 2^53"));
        case F::CountRBeyondN: return said(CAMBIST_TR("cambist::Speech", "nCr and nPr need r at most n"));
        case F::NoOldValue:
            return said(CAMBIST_TR("cambist::Speech", "delta percent needs the old value, an operator and the new value"));
        case F::ChangeFromZero: return said(CAMBIST_TR("cambist::Speech", "there is no percent change from 0"));
        case F::MemoryDivideByZero:
            return said(CAMBIST_TR("cambist::Speech", "a memory divided by a value within 1e-10 of zero has no value"));
        case F::None: break;
    }
    return said(CAMBIST_TR("cambist::Speech", "no value"));
}

// The failures of the function keys, whose reason the tape and speech give.
bool isFunctionFailure(CalController::Failure failure) {
    using F = CalController::Failure;
    // True for failures of the function keys and of memory arithmetic. It is false for the TVM
    // solvers and the P/Y and C/Y settings, whose reasons speechFor adds in its own case, and
    // false for None.
    switch (failure) {
        case F::LogOfNonPositive:
        case F::TooLarge:
        case F::ReciprocalOfZero:
        case F::FactorialDomain:
        case F::CountNotWhole:
        case F::CountRBeyondN:
        case F::NoOldValue:
        case F::ChangeFromZero:
        case F::MemoryDivideByZero: return true;
        case F::None:
        case F::NoRate:
        case F::NoPeriods:
        case F::NoPayment:
        case F::PaymentsPerYear:
        case F::CompoundingsPerYear: return false;
    }
    // Reached only for a value outside the enumerators listed above.
    return false;
}

// "subject → Error: reason" for a function key or an nCr that failed.
Phrase failedLine(CalController::Failure failure, const std::string& subject) {
    using F = CalController::Failure;
    // Puts the subject before the arrow and appends the reason. A subject of "ln -2" with
    // LogOfNonPositive gives "ln -2 → Error: ln needs a value above 0". Solver, setting and None
    // failures get the bare "subject → Error".
    switch (failure) {
        case F::LogOfNonPositive: return tape(CAMBIST_TR("cambist::History", "%1 \u2192 Error: ln needs a value above 0"), {subject});
        case F::TooLarge: return tape(CAMBIST_TR("cambist::History", "%1 \u2192 Error: the result is too large to hold"), {subject});
        case F::ReciprocalOfZero:
            return tape(CAMBIST_TR("cambist::History", "%1 \u2192 Error: 1/x of a value within 1e-10 of zero has no value"), {subject});
        case F::FactorialDomain:
            return tape(CAMBIST_TR("cambist::History", "%1 \u2192 Error: n! needs a whole number from 0 to 170"), {subject});
        case F::CountNotWhole:
            return tape(CAMBIST_TR("cambist::History", "%1 \u2192 Error: nCr and nPr need whole numbers from 0 to 2^53"), {subject});
        case F::CountRBeyondN: return tape(CAMBIST_TR("cambist::History", "%1 \u2192 Error: nCr and nPr need r at most n"), {subject});
        case F::NoOldValue:
            return tape(CAMBIST_TR("cambist::History", "%1 \u2192 Error: \u0394% needs the old value, an operator and the new value"),
                        {subject});
        case F::ChangeFromZero: return tape(CAMBIST_TR("cambist::History", "%1 \u2192 Error: there is no percent change from 0"), {subject});
        case F::MemoryDivideByZero:
            return tape(CAMBIST_TR("cambist::History", "%1 \u2192 Error: a memory divided by a value within 1e-10 of zero has no value"),
                        {subject});
        case F::None:
        case F::NoRate:
        case F::NoPeriods:
        case F::NoPayment:
        case F::PaymentsPerYear:
        case F::CompoundingsPerYear: break;
    }
    return tape(CAMBIST_TR("cambist::History", "%1 \u2192 Error"), {subject});
}

// The continuous-compounding marker value is shown as a symbol rather than as its number. Every
// other setting goes through formatFloat.
std::string settingNumber(double x) { return x == kContinuousCompounding ? "\u221E" : formatFloat(x); }

// How a screen reader names a display's new value; the main display is
// said as its value alone.
Phrase displayPhrase(Display display, const std::string& text) {
    // Names every display before its text, except the main one, which is spoken as the bare value.
    // The final return only serves a value outside the enumerators.
    switch (display) {
        case Display::Main: return said(CAMBIST_TR("cambist::Speech", "%1"), {text});
        case Display::Memory: return said(CAMBIST_TR("cambist::Speech", "Memory %1"), {text});
        case Display::Answer: return said(CAMBIST_TR("cambist::Speech", "Answer %1"), {text});
        case Display::PV: return said(CAMBIST_TR("cambist::Speech", "PV %1"), {text});
        case Display::N: return said(CAMBIST_TR("cambist::Speech", "N %1"), {text});
        case Display::PMT: return said(CAMBIST_TR("cambist::Speech", "PMT %1"), {text});
        case Display::FV: return said(CAMBIST_TR("cambist::Speech", "FV %1"), {text});
        case Display::IY: return said(CAMBIST_TR("cambist::Speech", "I/Y %1"), {text});
        case Display::Year: return said(CAMBIST_TR("cambist::Speech", "Year %1"), {text});
    }
    return said("%1", {text});
}

// The changes a key made, as a screen reader hears them: the mode, every
// register display that changed (not the answer, which follows every = and
// repeats the main display), the main display when it changed or the user
// asked for a value (unless a register already said it), and rows added or
// removed.
// The register a set key stores into: said with its name even when it
// already held the value.
std::optional<Display> storedRegister(Action action) {
    // Pairs the five register-setting keys with the displays they write. Any other action finds no
    // pair and gets nullopt.
    constexpr std::pair<Action, Display> kStores[] = {{Action::SetPV, Display::PV},   {Action::SetN, Display::N},
                                                      {Action::SetPMT, Display::PMT}, {Action::SetFV, Display::FV},
                                                      {Action::SetIY, Display::IY}};
    for (const auto& [key, display] : kStores) {
        if (key == action) return display;
    }
    return std::nullopt;
}

// Builds the spoken list in this order: the main display or the error notice, then the row
// summary, then each changed register display.
std::vector<Phrase> spokenChanges(const KeyEvent& e) {
    std::vector<Phrase> parts;
    const std::string& main = e.after.text(Display::Main);
    // The main display counts as changed when its text differs, or when the key's traits ask for a
    // value. A key asking for a value is thus heard even if the display kept its text.
    const bool mainChanged = e.displayChanged(Display::Main) || e.action->traits.asksForValue;
    // Only a completed set key forces its register to be spoken. A refused or failed one does not.
    const std::optional<Display> stored = e.outcome == KeyEvent::Outcome::Done ? storedRegister(e.id()) : std::nullopt;
    bool mainSaid = false;
    for (const Display display : kAllDisplays) {
        // Main is handled after the loop. Answer is never spoken because it repeats the main
        // display after =.
        if (display == Display::Main || display == Display::Answer) continue;
        // Unchanged displays are skipped unless they are the register just stored. Storing 100
        // into a PV that already held 100 still says "PV 100".
        if (!e.displayChanged(display) && display != stored) continue;
        const std::string& text = e.after.text(display);
        // In cash-flow mode the two compute keys give the list's NPV and IRR.
        if (e.after.cashFlows && e.id() == Action::CalcPV && display == Display::PV) {
            parts.push_back(said(CAMBIST_TR("cambist::Speech", "NPV %1"), {text}));
        } else if (e.after.cashFlows && e.id() == Action::CalcIY && display == Display::IY &&
                   e.after.state != STATE_ERROR) {
            parts.push_back(said(CAMBIST_TR("cambist::Speech", "IRR %1"), {text}));
        } else if (display == Display::Year && e.rowsAdded != 0) {
            // After CF+ or CF− the year display holds the next row's year.
            parts.push_back(said(CAMBIST_TR("cambist::Speech", "next year %1"), {text}));
        } else {
            parts.push_back(displayPhrase(display, text));
        }
        // If any spoken register shows exactly the main display's text, the main display is not
        // spoken again. SetPV with 100 on screen says only "PV 100".
        mainSaid = mainSaid || text == main;
    }
    // What happened to the list comes first, then the displays it changed.
    std::vector<Phrase> rowPhrases;
    // The row total is said after every added or removed row, in singular or plural form.
    const std::string rows = std::to_string(e.after.rows);
    const Phrase rowsInAll = e.after.rows == 1 ? said(CAMBIST_TR("cambist::Speech", "1 row"))
                                               : said(CAMBIST_TR("cambist::Speech", "%1 rows"), {rows});
    // The first added year is the year display before the key, which holds the next row's year.
    // The last is the newest row's year, or the first year if there are no rows. With before.year
    // 3, three rows added and newest year 5, it says "3 cash flows added, years 3 to 5".
    if (e.rowsAdded > 0) {
        const std::string first = std::to_string(e.before.year);
        rowPhrases.push_back(e.rowsAdded == 1
                                ? said(CAMBIST_TR("cambist::Speech", "1 cash flow added at year %1"), {first})
                                : said(CAMBIST_TR("cambist::Speech", "%1 cash flows added, years %2 to %3"),
                                       {std::to_string(e.rowsAdded), first,
                                        std::to_string(e.after.newestYear.value_or(e.before.year))}));
        rowPhrases.push_back(rowsInAll);
    } else if (e.rowsAdded < 0) {
        rowPhrases.push_back(said(CAMBIST_TR("cambist::Speech", "Newest cash flow removed")));
        rowPhrases.push_back(rowsInAll);
    }
    // Row phrases go ahead of the register phrases collected in the loop.
    parts.insert(parts.begin(), rowPhrases.begin(), rowPhrases.end());
    // The main phrase is inserted last at the front, so it is heard first. In the error state the
    // fixed error notice replaces the display's text.
    if (mainChanged && !mainSaid) {
        parts.insert(parts.begin(), e.after.state == STATE_ERROR
                                        ? said(CAMBIST_TR("cambist::Speech", "- E -, error. Escape clears it."))
                                        : displayPhrase(Display::Main, main));
    }
    return parts;
}

}  // namespace

// Copies the controller's state into plain values. Operands are unwrapped from Double, and
// newestYear stays empty when there are no rows.
Snapshot Snapshot::of(const CalController& controller) {
    Snapshot s{};
    s.state = controller.entryState();
    s.number = controller.displayedNumber();
    s.integerDigits = controller.integerDigits();
    s.decimalDigits = controller.decimalDigits();
    s.operators = controller.pendingOperators();
    s.operands.reserve(controller.pendingOperands().size());
    for (const Double& operand : controller.pendingOperands()) s.operands.push_back(operand.value());
    s.memory = controller.memoryValue();
    s.memories = controller.memories();
    s.registers = controller.registers();
    s.year = controller.yearOfNextRow();
    const auto rows = controller.cashFlows();
    s.rows = rows.size();
    if (!rows.empty()) s.newestYear = rows.back().year();
    s.cashFlows = controller.inCashFlowMode();
    s.failure = controller.lastFailure();
    const TvmRegisters& r = s.registers;
    // The nine display texts, in a fixed order that between compares index by index. The main text
    // comes from the controller as shown. The others are formatted here, the year converted to
    // double first.
    s.shown = {controller.mainDisplayText(), shownText(s.memory),  shownText(controller.answerValue()),
               shownText(r.pv),                  shownText(r.n),       shownText(r.pmt),
               shownText(r.fv),                  shownText(r.iy),      shownText(static_cast<double>(s.year))};
    return s;
}

// The event starts as Done with all change flags cleared, and the flags are filled before the
// outcome is chosen.
KeyEvent KeyEvent::between(const KeyAction& action, bool sent, Snapshot before, Snapshot after, std::int32_t tag) {
    KeyEvent e{&action, Outcome::Done, std::move(before), std::move(after), {}, 0, false, false, tag};
    // Changes are judged on displayed text. A value that moves below the shown precision does not
    // mark its display changed.
    for (std::size_t i = 0; i < kDisplayCount; ++i) e.changed[i] = e.before.shown[i] != e.after.shown[i];
    // Both counts are converted to a signed type before subtracting, so removing one row gives -1
    // rather than a wrapped unsigned value.
    e.rowsAdded = static_cast<std::ptrdiff_t>(e.after.rows) - static_cast<std::ptrdiff_t>(e.before.rows);
    e.modeChanged = e.before.cashFlows != e.after.cashFlows;
    e.expressionChanged = expressionMoved(e.before, e.after);
    // In the error state only a few keys work; elsewhere a key that changed
    // nothing beeped, unless it is one whose work may leave all as it was.
    const bool wasError = e.before.state == STATE_ERROR;
    // The checks run in this order: not sent first, then refusal, then failure. A key pressed in
    // the error state that works there and stays in error remains Done. Only a move from a
    // non-error state into error is Failed.
    if (!sent) {
        e.outcome = Outcome::NotSent;
    } else if ((wasError && !action.traits.worksInError) ||
               (!anythingChanged(e.before, e.after) && !action.traits.mayChangeNothing)) {
        e.outcome = Outcome::Refused;
    } else if (!wasError && e.after.state == STATE_ERROR) {
        e.outcome = Outcome::Failed;
    }
    return e;
}

// Walks the operator stack. Before each operator other than an open bracket, it takes the next
// pending operand. Operators [+, (, *] with operands [3, 4] give "3 + ( 4 ×". Adding the entry 5
// gives "3 + ( 4 × 5". The operand index never passes the operand count, and the entry is left out
// in the error state.
std::string pendingExpression(const Snapshot& snapshot, bool withEntry) {
    std::string text;
    const auto add = [&text](const std::string& token) {
        if (!text.empty()) text += ' ';
        text += token;
    };
    std::size_t operand = 0;
    for (const std::string& op : snapshot.operators) {
        if (op != "(" && operand < snapshot.operands.size()) add(formatFloat(snapshot.operands[operand++]));
        add(symbolOf(op));
    }
    if (withEntry && snapshot.state != STATE_ERROR) add(snapshot.text(Display::Main));
    return text;
}

// Closes every open bracket still on the stack, as evaluation would. The example above becomes "3
// + ( 4 × 5 )".
std::string evaluatedExpression(const Snapshot& before) {
    std::string text = pendingExpression(before, true);
    const auto open = std::count(before.operators.begin(), before.operators.end(), std::string("("));
    for (std::ptrdiff_t i = 0; i < open; ++i) text += " )";
    return text;
}

// Under the defaults (END, P/Y 1, C/Y 1) the tag is empty. BGN is named when payments are in
// advance. P/Y and C/Y are named together whenever either differs from 1: END with P/Y 12 and C/Y
// 1 gives "P/Y 12, C/Y 1".
std::string settingsTag(const TvmRegisters& r) {
    std::string tag;
    if (r.inAdvance()) tag = "BGN";
    if (r.py != 1 || r.cy != 1) {
        if (!tag.empty()) tag += ", ";
        tag += "P/Y " + settingNumber(r.py) + ", C/Y " + settingNumber(r.cy);
    }
    return tag;
}

// The tape line of a key of the ten memories.
Phrase memoryLineOf(const KeyEvent& e, const std::string& source) {
    // The tag is clamped into the memory range, so -1 selects memory 0 and a tag past the end
    // selects the last. Both memories vectors must hold kMemoryCount entries for this index.
    const std::size_t index = static_cast<std::size_t>(std::clamp<std::int32_t>(e.tag, 0, CalController::kMemoryCount - 1));
    const std::string name = std::to_string(index);
    const std::string now = shownText(e.after.memories[index]);
    // x is the entry the operation used. Adding 5 to memory 3 to get 12 prints "M3 + 5 → M3 = 12",
    // with %2 used twice.
    const std::string x = shownText(e.after.number);
    const std::string was = shownText(e.before.memories[index]);
    const Action id = e.id();
    if (id == Action::MemoryStoreTo) return tape(CAMBIST_TR("cambist::History", "%1STO M%2 = %3"), {source, name, now});
    if (id == Action::MemoryAddTo) return tape(CAMBIST_TR("cambist::History", "%1M%2 + %3 \u2192 M%2 = %4"), {source, name, x, now});
    if (id == Action::MemorySubtractFrom) {
        return tape(CAMBIST_TR("cambist::History", "%1M%2 \u2212 %3 \u2192 M%2 = %4"), {source, name, x, now});
    }
    if (id == Action::MemoryMultiplyBy) {
        return tape(CAMBIST_TR("cambist::History", "%1M%2 \u00D7 %3 \u2192 M%2 = %4"), {source, name, x, now});
    }
    if (id == Action::MemoryDivideBy) {
        return tape(CAMBIST_TR("cambist::History", "%1M%2 \u00F7 %3 \u2192 M%2 = %4"), {source, name, x, now});
    }
    if (id == Action::MemoryRecallFrom) return tape(CAMBIST_TR("cambist::History", "RCL M%1 = %2"), {name, now});
    // The before value is shown, because after clearing the memory holds nothing worth printing.
    if (id == Action::MemoryClearOne) return tape(CAMBIST_TR("cambist::History", "CLR M%1 (was %2)"), {name, was});
    if (id == Action::MemoryClearAll) return tape(CAMBIST_TR("cambist::History", "CLR M0\u2013M9"));
    // Any other action shows the selected memory's new value.
    return tape("%1", {now});
}

// The tape line of a function key: its subject and result, or its error.
Phrase functionLine(const KeyEvent& e) {
    const Snapshot& before = e.before;
    const std::string entry = before.text(Display::Main);
    // There is a pending operation when the last operator is a real operator, not an open bracket,
    // and an operand waits. That operand is the base for % and the old value for Δ%.
    const bool pending = !before.operators.empty() && before.operators.back() != "(" && !before.operands.empty();
    const std::string old = pending ? formatFloat(before.operands.back()) : std::string();
    std::string subject;
    const char* format = "%1 = %2";
    const Action id = e.id();
    if (id == Action::Ln) subject = "ln " + entry;
    if (id == Action::Exp) subject = "e^" + entry;
    if (id == Action::Square) subject = entry + "\u00B2";
    if (id == Action::Reciprocal) subject = "1/" + entry;
    if (id == Action::Factorial) subject = entry + "!";
    if (id == Action::Round) subject = "RND " + entry;
    if (id == Action::BusinessPercent) {
        subject = entry + " %";
        // After + or −, business percent names its base. With 200 + pending and entry 10, the line
        // reads "10 % of 200 = " followed by the main display. The default format ignores the
        // third argument.
        if (pending && (before.operators.back() == "+" || before.operators.back() == "-")) {
            format = CAMBIST_TR("cambist::History", "%1 of %3 = %2");
        }
    }
    if (id == Action::DeltaPercent) subject = pending ? old + " \u2192 " + entry + " \u0394%" : entry + " \u0394%";
    // A failure prints the subject with its reason. Otherwise the result is the main display after
    // the key.
    if (e.outcome == KeyEvent::Outcome::Failed) return failedLine(e.after.failure, subject);
    return tape(format, {subject, e.after.text(Display::Main), old});
}

std::optional<Phrase> tapeLine(const KeyEvent& e) {
    // Keys not sent or refused leave no line.
    if (e.outcome == KeyEvent::Outcome::NotSent || e.outcome == KeyEvent::Outcome::Refused) return std::nullopt;
    const Snapshot& before = e.before;
    const Snapshot& after = e.after;
    // P/Y and C/Y fail on their own for a value out of their range.
    const bool settingRefused = (e.id() == Action::SetPY && after.failure == CalController::Failure::PaymentsPerYear) ||
                                (e.id() == Action::SetCY && after.failure == CalController::Failure::CompoundingsPerYear);
    // A failing evaluating key prints the whole evaluated expression with its reason. P/Y or C/Y
    // rejecting its own value is the exception; it gets a setting-specific line in the switch
    // below.
    if (e.outcome == KeyEvent::Outcome::Failed && e.action->traits.evaluates && !settingRefused) {
        return failedLine(after.failure, evaluatedExpression(before));
    }
    const std::string& value = after.text(Display::Main);
    // A key that finished a pending expression says which.
    const std::string source = before.operators.empty() ? std::string() : evaluatedExpression(before) + " \u2192 ";
    const auto stored = [&](const char* name, double x) {
        return tape(CAMBIST_TR("cambist::History", "%1%2 = %3"), {source, name, shownText(x)});
    };
    // Memory lines show the entry number and the single memory's value after the key.
    const auto memoryLine = [&](const char* format) { return tape(format, {shownText(after.number), shownText(after.memory)}); };

    switch (e.id()) {
        case Action::Digit:
        case Action::Thousand:
        case Action::Dot:
        case Action::Del:
        case Action::Negate:
        case Action::Clear:
        case Action::Plus:
        case Action::Minus:
        case Action::Multiply:
        case Action::Divide:
        case Action::Power:
        case Action::OpenBracket:
        case Action::CloseBracket:
        case Action::AllClear:
            return std::nullopt;  // the expression line shows them
        case Action::Equal:
            // = prints the expression as evaluated, with open brackets closed, and its result.
            return tape(CAMBIST_TR("cambist::History", "%1 = %2"), {evaluatedExpression(before), value});
        case Action::SetPV: return stored("PV", after.registers.pv);
        case Action::SetN: return stored("N", after.registers.n);
        case Action::SetPMT: return stored("PMT", after.registers.pmt);
        case Action::SetFV: return stored("FV", after.registers.fv);
        case Action::SetIY: return stored("I/Y", after.registers.iy);
        case Action::SetY:
            return tape(CAMBIST_TR("cambist::History", "%1Year = %2"), {source, std::to_string(after.year)});
        // In cash-flow mode, PV computes the NPV. The line names the I/Y rate used and the PV
        // register that holds the result.
        case Action::CalcPV:
            if (after.cashFlows) {
                return tape(CAMBIST_TR("cambist::History", "NPV at %1 % = %2"),
                            {shownText(after.registers.iy), shownText(after.registers.pv)});
            }
            return computed(e, CAMBIST_TR("cambist::History", "CPT PV = %1"),
                            CAMBIST_TR("cambist::History", "CPT PV \u2192 Error"), after.registers.pv);
        case Action::CalcFV:
            return computed(e, CAMBIST_TR("cambist::History", "CPT FV = %1"),
                            CAMBIST_TR("cambist::History", "CPT FV \u2192 Error"), after.registers.fv);
        case Action::CalcIY:
            // In cash-flow mode, I/Y computes the IRR, and a failure names the searched range with
            // NPV wording.
            if (after.cashFlows) {
                return computed(e, CAMBIST_TR("cambist::History", "IRR = %1"),
                                CAMBIST_TR("cambist::History", "IRR \u2192 Error: no rate between %1 and %2 % makes the NPV zero"),
                                after.registers.iy, searchedRange());
            }
            return computed(e, CAMBIST_TR("cambist::History", "CPT I/Y = %1"),
                            CAMBIST_TR("cambist::History",
                                       "CPT I/Y \u2192 Error: no interest rate between %1 and %2 % balances the registers"),
                            after.registers.iy, searchedRange());
        case Action::MemoryIn: return memoryLine(CAMBIST_TR("cambist::History", "MS %1 \u2192 M = %2"));
        case Action::MemoryAdd: return memoryLine(CAMBIST_TR("cambist::History", "M+ %1 \u2192 M = %2"));
        case Action::MemorySub: return memoryLine(CAMBIST_TR("cambist::History", "M\u2212 %1 \u2192 M = %2"));
        case Action::MemoryClear: return tape(CAMBIST_TR("cambist::History", "MC \u2192 M = 0"));
        case Action::MemoryLoad: return tape(CAMBIST_TR("cambist::History", "MR = %1"), {value});
        case Action::AnswerLoad: return tape(CAMBIST_TR("cambist::History", "ANS = %1"), {value});
        case Action::Sqrt: return tape(CAMBIST_TR("cambist::History", "\u221A%1 = %2"), {before.text(Display::Main), value});
        case Action::Percent: return tape(CAMBIST_TR("cambist::History", "%1 % = %2"), {before.text(Display::Main), value});
        // CF+ may add one row, none or several. With before.year 2 and three rows added ending at
        // year 4, it prints "CF+ 500 × 3, years 2–4".
        case Action::AddCashFlow: {
            const std::string amount = shownText(after.number);
            const std::string first = std::to_string(before.year);
            if (e.rowsAdded == 1) return tape(CAMBIST_TR("cambist::History", "%1CF+ %2, year %3"), {source, amount, first});
            if (e.rowsAdded == 0) return tape(CAMBIST_TR("cambist::History", "%1CF+ %2 \u00D7 0"), {source, amount});
            return tape(CAMBIST_TR("cambist::History", "%1CF+ %2 \u00D7 %3, years %4\u2013%5"),
                        {source, amount, std::to_string(e.rowsAdded), first, std::to_string(after.newestYear.value_or(0))});
        }
        case Action::DelCashFlow:
            // The line reports the number of rows left after removal.
            if (after.rows == 1) return tape(CAMBIST_TR("cambist::History", "CF\u2212, 1 row left"));
            return tape(CAMBIST_TR("cambist::History", "CF\u2212, %1 rows left"), {std::to_string(after.rows)});
        case Action::ClearFinance: return tape(CAMBIST_TR("cambist::History", "CLR TVM"));
        case Action::ToggleMode:
            return tape(after.cashFlows ? CAMBIST_TR("cambist::History", "Mode: Cash flows")
                                        : CAMBIST_TR("cambist::History", "Mode: TVM"));
        case Action::CalcN:
            return computed(e, CAMBIST_TR("cambist::History", "CPT N = %1"),
                            CAMBIST_TR("cambist::History", "CPT N \u2192 Error: no number of periods balances the registers"),
                            after.registers.n);
        case Action::CalcPMT:
            return computed(e, CAMBIST_TR("cambist::History", "CPT PMT = %1"),
                            CAMBIST_TR("cambist::History", "CPT PMT \u2192 Error: no payment balances the registers"),
                            after.registers.pmt);
        case Action::ToggleBGN:
            return tape(after.registers.inAdvance() ? CAMBIST_TR("cambist::History", "BGN: payments at the start of each period")
                                                    : CAMBIST_TR("cambist::History", "END: payments at the end of each period"));
        case Action::MemoryStoreTo:
        case Action::MemoryAddTo:
        case Action::MemorySubtractFrom:
        case Action::MemoryMultiplyBy:
        case Action::MemoryDivideBy:
        case Action::MemoryRecallFrom:
        case Action::MemoryClearOne:
        case Action::MemoryClearAll: return memoryLineOf(e, source);
        case Action::Combinations:
        case Action::Permutations: return std::nullopt;  // operators: the expression line shows them
        case Action::Ln:
        case Action::Exp:
        case Action::Square:
        case Action::Reciprocal:
        case Action::Factorial:
        case Action::Round:
        case Action::BusinessPercent:
        case Action::DeltaPercent: return functionLine(e);
        // A failed setting names the setting from the failure kind. Any other failure prints the
        // evaluated expression. On success both settings are always listed, the continuous marker
        // as its symbol.
        case Action::SetPY:
        case Action::SetCY:
            if (e.outcome == KeyEvent::Outcome::Failed) {
                if (after.failure == CalController::Failure::PaymentsPerYear) {
                    return tape(CAMBIST_TR("cambist::History", "%1P/Y \u2192 Error: payments per year must be above 0"), {source});
                }
                if (after.failure == CalController::Failure::CompoundingsPerYear) {
                    return tape(CAMBIST_TR("cambist::History",
                                           "%1C/Y \u2192 Error: compoundings per year must be 0 for continuous, or above"),
                                {source});
                }
                return tape(CAMBIST_TR("cambist::History", "%1 \u2192 Error"), {evaluatedExpression(before)});
            }
            return tape(CAMBIST_TR("cambist::History", "%1P/Y = %2, C/Y = %3"),
                        {source, settingNumber(after.registers.py), settingNumber(after.registers.cy)});
    }
    return std::nullopt;
}

Speech speechFor(const KeyEvent& e, const std::vector<Phrase>& newTapeLines) {
    // With the tape open, its new lines say what happened, result included.
    if (!newTapeLines.empty()) return {newTapeLines, ". "};
    std::vector<Phrase> parts;
    if (e.modeChanged) {
        parts.push_back(e.after.cashFlows ? said(CAMBIST_TR("cambist::Speech", "Cash flows mode"))
                                          : said(CAMBIST_TR("cambist::Speech", "TVM mode")));
    }
    std::vector<Phrase> changes;
    switch (e.id()) {
        // A TVM clear resets many displays at once. It is said as one phrase instead of listing
        // each display.
        case Action::ClearFinance:
            // Seven displays and the list at once: said as one.
            changes.push_back(said(CAMBIST_TR("cambist::Speech", "TVM registers, year and cash flows cleared")));
            break;
        case Action::ToggleBGN:
            changes.push_back(e.after.registers.inAdvance()
                                  ? said(CAMBIST_TR("cambist::Speech", "BGN, payments at the start of each period"))
                                  : said(CAMBIST_TR("cambist::Speech", "END, payments at the end of each period")));
            break;
        case Action::SetPY:
        case Action::SetCY:
        case Action::CalcN:
        case Action::CalcPMT:
        case Action::CalcIY:
            // Solver and setting keys speak their changes, then a reason for any failure. A failed
            // cash-flow IRR uses the NPV wording. A successful setting says both values, and under
            // continuous compounding it names only payments per year.
            changes = spokenChanges(e);
            if (e.outcome == KeyEvent::Outcome::Failed && e.id() == Action::CalcIY && e.after.cashFlows) {
                changes.push_back(
                    said(CAMBIST_TR("cambist::Speech", "no rate between %1 and %2 % makes the NPV zero"), searchedRange()));
            } else if (e.outcome == KeyEvent::Outcome::Failed) {
                changes.push_back(failureReason(e.after.failure));
            } else if ((e.id() == Action::SetPY || e.id() == Action::SetCY) && e.outcome == KeyEvent::Outcome::Done) {
                const TvmRegisters& r = e.after.registers;
                changes.push_back(r.continuous()
                                      ? said(CAMBIST_TR("cambist::Speech", "Payments per year %1, compounded continuously"),
                                             {settingNumber(r.py)})
                                      : said(CAMBIST_TR("cambist::Speech", "Payments per year %1, compoundings per year %2"),
                                             {settingNumber(r.py), settingNumber(r.cy)}));
            }
            break;
        case Action::Digit:
        case Action::Thousand:
        case Action::Dot:
        case Action::Del:
        case Action::Negate:
        case Action::Clear:
        case Action::Plus:
        case Action::Minus:
        case Action::Multiply:
        case Action::Divide:
        case Action::Power:
        case Action::Equal:
        case Action::OpenBracket:
        case Action::CloseBracket:
        case Action::AllClear:
        case Action::Sqrt:
        case Action::Percent:
        case Action::MemoryIn:
        case Action::MemoryAdd:
        case Action::MemorySub:
        case Action::MemoryLoad:
        case Action::AnswerLoad:
        case Action::MemoryClear:
        case Action::SetPV:
        case Action::SetN:
        case Action::SetPMT:
        case Action::SetFV:
        case Action::SetIY:
        case Action::CalcPV:
        case Action::CalcFV:
        case Action::AddCashFlow:
        case Action::DelCashFlow:
        case Action::SetY:
        case Action::ToggleMode:
        case Action::Ln:
        case Action::Exp:
        case Action::Square:
        case Action::Reciprocal:
        case Action::Factorial:
        case Action::Combinations:
        case Action::Permutations:
        case Action::Round:
        case Action::BusinessPercent:
        case Action::DeltaPercent:
        case Action::MemoryStoreTo:
        case Action::MemoryRecallFrom:
        case Action::MemoryAddTo:
        case Action::MemorySubtractFrom:
        case Action::MemoryMultiplyBy:
        case Action::MemoryDivideBy:
        case Action::MemoryClearOne:
        case Action::MemoryClearAll:
            changes = spokenChanges(e);
            // A completed memory key adds the memory it stored into or cleared. The index is
            // clamped as in memoryLineOf.
            if (e.outcome == KeyEvent::Outcome::Done) {
                const auto index = static_cast<std::size_t>(std::clamp<std::int32_t>(e.tag, 0, CalController::kMemoryCount - 1));
                const bool stores = e.id() == Action::MemoryStoreTo || e.id() == Action::MemoryAddTo ||
                                    e.id() == Action::MemorySubtractFrom || e.id() == Action::MemoryMultiplyBy ||
                                    e.id() == Action::MemoryDivideBy;
                if (stores) {
                    changes.push_back(said(CAMBIST_TR("cambist::Speech", "Memory %1: %2"),
                                           {std::to_string(index), shownText(e.after.memories[index])}));
                } else if (e.id() == Action::MemoryClearOne) {
                    changes.push_back(said(CAMBIST_TR("cambist::Speech", "Memory %1 cleared"), {std::to_string(index)}));
                } else if (e.id() == Action::MemoryClearAll) {
                    changes.push_back(said(CAMBIST_TR("cambist::Speech", "Memories 0 to 9 cleared")));
                }
            }
            // A function key, or an nCr it finished, says why it has no value.
            if (e.outcome == KeyEvent::Outcome::Failed && isFunctionFailure(e.after.failure)) {
                changes.push_back(failureReason(e.after.failure));
            }
            break;
    }
    // Changes go after the mode phrase, so a mode switch is heard before the displays it altered.
    parts.insert(parts.end(), changes.begin(), changes.end());
    return {parts, ", "};
}

}  // namespace cambist

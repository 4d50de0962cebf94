/*
 * Turns a pasted arithmetic expression into key presses, or into a refusal with no presses.
 * keysForPastedText picks the decimal point character, and Reader walks the text once, token by
 * token. after_ records what the last token was, so two operators, a number after a number, or a
 * bracket or equals in the wrong place are refused. A minus that could be a sign waits in
 * pendingSign_ until the next token settles it: as Negate after a number, or as the subtract key.
 */
#include "PastedText.h"

#include <cstdint>

#include "CalController.h"

namespace cambist {

namespace {

// What the previous token leaves room for.
enum class After : std::uint8_t { Start, Number, Operator, Open, Close, Equals };

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

class Reader {
public:
    Reader(std::string_view text, char point) : text_(text), point_(point) {}

    // Stops at the end of the text or at the first refusal; a minus left waiting at the end
    // refuses as SignWithoutNumber.
    PastedKeys read() {
        while (skipSpace()) {
            if (!readToken()) return refused_;
        }
        if (pendingSign_) {
            refuse(PasteRefusal::SignWithoutNumber);
            return refused_;
        }
        return PastedKeys{std::move(presses_), PasteRefusal::None};
    }

private:
    bool skipSpace() {
        while (pos_ < text_.size() && isSpace(text_[pos_])) ++pos_;
        return pos_ < text_.size();
    }

    // The symbol at pos_, with the bytes it takes; 0 for none.
    char symbolAt(std::size_t& length) const {
        // rest is never empty here, because readToken runs only after skipSpace has found a
        // character.
        const std::string_view rest = text_.substr(pos_);
        length = 1;
        switch (rest[0]) {
            case '+': case '-': case '*': case '/': case '^': case '(': case ')': case '=':
                return rest[0];
            default:
                break;
        }
        // × and ÷ take two bytes of UTF-8 and U+2212 takes three; length reports how far pos_ must
        // move.
        length = 2;
        if (rest.starts_with("\u00D7")) return '*';
        if (rest.starts_with("\u00F7")) return '/';
        length = 3;
        if (rest.starts_with("\u2212")) return '-';
        return 0;
    }

    bool readToken() {
        const char c = text_[pos_];
        // A token may begin with the point character, so ".5" presses Dot and then 5.
        if ((c >= '0' && c <= '9') || c == point_) return readNumber();
        std::size_t length = 0;
        const char symbol = symbolAt(length);
        if (symbol == 0) return refuse(PasteRefusal::UnknownCharacter);
        pos_ += length;
        // A second minus while one is waiting refuses, as in "3*--2".
        if (symbol == '-' && pendingSign_) return refuse(PasteRefusal::TwoOperators);
        // At the start, after an operator or after "(", a minus may be a sign: "3*-2" presses 3,
        // ×, 2 and then Negate.
        if (symbol == '-' && (after_ == After::Start || after_ == After::Operator || after_ == After::Open)) {
            // A sign if a number follows; otherwise the subtract key, which
            // readNumber or the next symbol settles.
            pendingSign_ = true;
            return true;
        }
        // After an operator or a bracket a waiting minus meets a second operator and refuses; at
        // the start it is pressed as the subtract key, so "-(2)" presses −, ( and then 2.
        if (pendingSign_) {
            // The minus was an operator after all.
            pendingSign_ = false;
            if (after_ == After::Operator || after_ == After::Open) return refuse(PasteRefusal::TwoOperators);
            press(Action::Minus, "-");
            after_ = After::Operator;
        }
        switch (symbol) {
            case '(':
                if (after_ == After::Number || after_ == After::Close) return refuse(PasteRefusal::BracketAfterNumber);
                press(Action::OpenBracket, "(");
                after_ = After::Open;
                return true;
            case ')':
                if (after_ == After::Operator) return refuse(PasteRefusal::BracketAfterOperator);
                press(Action::CloseBracket, ")");
                after_ = After::Close;
                return true;
            case '=':
                if (after_ == After::Operator) return refuse(PasteRefusal::EqualsAfterOperator);
                press(Action::Equal, "=");
                after_ = After::Equals;
                return true;
            default:
                // Takes +, ×, ÷ and ^, and a minus that cannot be a sign; after another operator
                // it refuses.
                if (after_ == After::Operator) return refuse(PasteRefusal::TwoOperators);
                press(operatorAction(symbol), std::string(1, symbol));
                after_ = After::Operator;
                return true;
        }
    }

    static Action operatorAction(char symbol) {
        switch (symbol) {
            case '+': return Action::Plus;
            case '-': return Action::Minus;
            case '*': return Action::Multiply;
            case '/': return Action::Divide;
            default: return Action::Power;
        }
    }

    bool readNumber() {
        // There is no implied multiplication: "2(3)" and "(2)3" both refuse.
        if (after_ == After::Number || after_ == After::Close) return refuse(PasteRefusal::NumberAfterNumber);
        // A text that starts with a number replaces the entry.
        if (after_ == After::Start) press(Action::Clear, "C");
        std::int32_t whole = 0;     // counted whole digits
        std::int32_t decimals = 0;  // decimal digits
        bool point = false;
        bool digit = false;
        for (; pos_ < text_.size(); ++pos_) {
            const char c = text_[pos_];
            if (c == point_) {
                if (point) return refuse(PasteRefusal::SecondPoint);
                point = true;
                whole = whole == 0 ? 1 : whole;  // the point counts the zero in front of it
                press(Action::Dot, ".");
            } else if (c >= '0' && c <= '9') {
                digit = true;
                if (point) {
                    ++decimals;
                } else if (c != '0' || whole > 0) {
                    ++whole;  // a leading zero is not counted
                }
                // "0.05" counts 1 whole digit for the point and 2 decimals, 3 in all, against
                // MAX_DIGITS.
                if (whole + decimals > MAX_DIGITS) return refuse(PasteRefusal::TooManyDigits);
                presses_.push_back({&keyAction(Action::Digit), c - '0', std::string(1, c)});
            } else {
                // pos_ stays on the first character that is not part of the number, for the next
                // readToken.
                break;
            }
        }
        // A point with no digit, such as "." alone, refuses.
        if (!digit) return refuse(PasteRefusal::PointWithoutDigit);
        if (pendingSign_) {
            press(Action::Negate, "negate");
            pendingSign_ = false;
        }
        after_ = After::Number;
        return true;
    }

    void press(Action action, std::string label) {
        presses_.push_back({&keyAction(action), 0, std::move(label)});
    }

    // Stores the refusal and returns false, so callers can return refuse(...) directly and read()
    // hands back refused_.
    bool refuse(PasteRefusal why) {
        refused_ = PastedKeys{{}, why};
        return false;
    }

    std::string_view text_;
    char point_;
    std::size_t pos_ = 0;
    After after_ = After::Start;
    bool pendingSign_ = false;
    std::vector<KeyPress> presses_;
    PastedKeys refused_;
};

}  // namespace

PastedKeys keysForPastedText(std::string_view utf8, bool commaIsDecimalPoint) {
    if (utf8.size() > kMaxPastedLength) return PastedKeys{{}, PasteRefusal::TooLong};
    // Looks at the whole text: under a decimal comma, a comma and a point anywhere refuse; a comma
    // becomes the point only when one is present. Otherwise a comma is an unknown character.
    const bool hasPoint = utf8.find('.') != std::string_view::npos;
    const bool hasComma = utf8.find(',') != std::string_view::npos;
    char point = '.';
    if (commaIsDecimalPoint && hasComma) {
        if (hasPoint) return PastedKeys{{}, PasteRefusal::PointAndComma};
        point = ',';
    }
    return Reader(utf8, point).read();
}

}  // namespace cambist

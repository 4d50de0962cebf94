/*
 * Turns key text into presses and is the single dispatcher that sends every press to the
 * controller. parseKeys splits the text on white space, and parseKeyToken maps each token in turn:
 * a numeral becomes one press per character, a single symbol becomes an operator, bracket or
 * equals key, "name:digit" becomes a tagged press, and any other token is looked up by action
 * name. pressKey checks the current mode before it calls the action's handler through its member
 * pointer.
 */
#include "KeyCatalogue.h"

#include <algorithm>
#include <sstream>

namespace cambist {

// A linear scan of the table, which answers the first action whose name matches exactly.
const KeyAction* findKeyAction(std::string_view name) {
    const auto it = std::find_if(kKeyActions.begin(), kKeyActions.end(),
                                 [name](const KeyAction& action) { return action.name == name; });
    return it == kKeyActions.end() ? nullptr : &*it;
}

namespace {

const KeyAction* symbolAction(char symbol) {
    switch (symbol) {
        case '+': return &keyAction(Action::Plus);
        case '-': return &keyAction(Action::Minus);
        case '*': return &keyAction(Action::Multiply);
        case '/': return &keyAction(Action::Divide);
        case '^': return &keyAction(Action::Power);
        case '(': return &keyAction(Action::OpenBracket);
        case ')': return &keyAction(Action::CloseBracket);
        case '=': return &keyAction(Action::Equal);
        default: return nullptr;
    }
}

// A token such as "1.2.3" also qualifies, and each of its points is pressed as Dot.
bool isNumeral(std::string_view token) {
    return !token.empty() && token.find_first_not_of("0123456789.") == std::string_view::npos;
}

}  // namespace

std::vector<KeyPress> parseKeyToken(std::string_view token) {
    std::vector<KeyPress> presses;
    if (isNumeral(token)) {
        for (const char c : token) {
            if (c == '.') {
                presses.push_back({&keyAction(Action::Dot), 0, "."});
            } else {
                // The digit travels as the press's tag, so '7' becomes tag 7.
                presses.push_back({&keyAction(Action::Digit), c - '0', std::string(1, c)});
            }
        }
        return presses;
    }
    // A one-character token that is neither a digit nor a listed symbol, such as "x", yields no
    // presses.
    if (token.size() == 1) {
        if (const KeyAction* action = symbolAction(token[0])) {
            presses.push_back({action, 0, std::string(token)});
        }
        return presses;
    }
    // A memory key names its memory after a colon: "memoryStore:3".
    if (const auto colon = token.find(':'); colon != std::string_view::npos) {
        const std::string_view name = token.substr(0, colon);
        const std::string_view tag = token.substr(colon + 1);
        const KeyAction* tagged = findKeyAction(name);
        // The tag must be exactly one digit, so "memoryStore:12" and "digitPressed:5" both yield
        // no presses.
        if (tagged != nullptr && tagged->id != Action::Digit && tag.size() == 1 && tag[0] >= '0' && tag[0] <= '9') {
            presses.push_back({tagged, tag[0] - '0', std::string(token)});
        }
        return presses;
    }
    const KeyAction* action = findKeyAction(token);
    if (action == nullptr) {
        // This lets "ln" find "lnPressed", while "setPV" already matches as written.
        action = findKeyAction(std::string(token) + "Pressed");
    }
    // A digit key is typed as its digit: the name alone carries no tag.
    if (action != nullptr && action->id != Action::Digit) {
        presses.push_back({action, 0, std::string(token)});
    }
    return presses;
}

ParsedKeys parseKeys(std::string_view keys) {
    ParsedKeys parsed;
    std::istringstream tokens{std::string(keys)};
    for (std::string token; tokens >> token;) {
        const std::vector<KeyPress> presses = parseKeyToken(token);
        if (presses.empty()) {
            // The presses gathered so far are discarded, so an unknown token sends nothing at all.
            return ParsedKeys{{}, token};
        }
        parsed.presses.insert(parsed.presses.end(), presses.begin(), presses.end());
    }
    return parsed;
}

bool isActionEnabled(const KeyAction& action, bool cashFlowMode) {
    // A mode key's action follows only the mode rule, and its simpleModeOnly trait is not
    // consulted.
    if (action.modeKey) return isModeKeyEnabled(*action.modeKey, cashFlowMode);
    return !(action.traits.simpleModeOnly && cashFlowMode);
}

bool pressKey(CalController& controller, const KeyAction& action, const Control& sender) {
    if (!isActionEnabled(action, controller.inCashFlowMode())) {
        return false;
    }
    (controller.*(action.handler))(sender);
    return true;
}

bool pressKey(CalController& controller, const KeyPress& press) {
    // TaggedControl carries the press's tag to the handler as the sender.
    return pressKey(controller, *press.action, TaggedControl(press.tag));
}

}  // namespace cambist

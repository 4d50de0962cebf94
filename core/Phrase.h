// A text that core/ writes for the user and a window shows in the user's
// language: an English format with places %1, %2, ... and what fills them
// (numbers and expressions, never translated).
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Marks a text for the translation tools, which read it as
// QT_TRANSLATE_NOOP(context, text); the text itself is the English one.
#define CAMBIST_TR(context, text) text

namespace cambist {

// The translation contexts of core's texts.
inline constexpr const char* kTapeContext = "cambist::History";
inline constexpr const char* kSpeechContext = "cambist::Speech";

struct Phrase {
    const char* format;
    std::vector<std::string> args;
    const char* context = kTapeContext;
    // Appended as it stands after the format is filled: names and numbers
    // that read the same in every language ("(BGN, P/Y 12)").
    std::string suffix = {};
    std::string text() const;  // the English text
    bool operator==(const Phrase& other) const {
        return std::string_view(format) == other.format && args == other.args &&
               std::string_view(context) == other.context && suffix == other.suffix;
    }
};

// format with each %N replaced by args[N - 1].
std::string fillPlaces(std::string_view format, const std::vector<std::string>& args);

}  // namespace cambist

// Key presses as bytes, for the fuzz target and its seed corpus: byte values
// 0 to 9 are the digit keys, the bytes after them the other actions in
// catalogue order; every byte is taken modulo their count (kFuzzKeyCount).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "RecordingWindow.h"

namespace cambist {

// The ten digits stand in for the digit action.
inline constexpr std::uint8_t kFuzzKeyCount = static_cast<std::uint8_t>(10 + kActionCount - 1);
static_assert(kKeyActions[0].id == Action::Digit, "the digit action comes first");

// The byte's high part is the tag of a key other than a digit (the memory
// keys name their memory by it): byte / kFuzzKeyCount, 0 to 3.
inline KeyPress keyForByte(std::uint8_t byte) {
    const std::uint8_t index = byte % kFuzzKeyCount;
    if (index < 10) return KeyPress{&kKeyActions[0], index, {}};
    return KeyPress{&kKeyActions[static_cast<std::size_t>(index - 10 + 1)], byte / kFuzzKeyCount, {}};
}

inline std::uint8_t byteForKey(const KeyPress& press) {
    if (press.action == &kKeyActions[0]) return static_cast<std::uint8_t>(press.tag);
    const int index = static_cast<int>(press.action - &kKeyActions[0] - 1 + 10);
    const int tagged = index + kFuzzKeyCount * press.tag;
    return static_cast<std::uint8_t>(tagged <= 255 && press.tag >= 0 ? tagged : index);
}

}  // namespace cambist

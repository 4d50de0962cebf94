// The ten memories M0-M9 beside the memory register. Each key names its
// memory by the sender's tag, as a digit key names its digit.
#include "CalController.h"
#include "RateSearch.h"

namespace cambist {

// A tag outside 0 to kMemoryCount - 1 beeps and yields null, and every caller then stops.
double* CalController::taggedMemory(const Control& sender) {
    const std::int32_t tag = sender.tag();
    if (tag < 0 || tag >= static_cast<std::int32_t>(kMemoryCount)) {
        beep();
        return nullptr;
    }
    return &memories_[static_cast<std::size_t>(tag)];
}

void CalController::combineIntoMemory(const Control& sender, double (*combine)(double held, double x)) {
    if (!passesErrorGate()) return;
    double* slot = taggedMemory(sender);
    if (slot == nullptr) return;
    // The evaluated value becomes the shown number even when the memory is left as it was.
    const double x = evalAll();
    number = x;
    // A division by zero in the expression already failed.
    if (state != STATE_ERROR) *slot = combine(*slot, x);
    sync();
}

void CalController::memoryStoreTo(const Control& sender) {
    combineIntoMemory(sender, [](double, double x) { return x; });
}

void CalController::memoryAddTo(const Control& sender) {
    combineIntoMemory(sender, [](double held, double x) { return held + x; });
}

void CalController::memorySubtractFrom(const Control& sender) {
    combineIntoMemory(sender, [](double held, double x) { return held - x; });
}

void CalController::memoryMultiplyBy(const Control& sender) {
    combineIntoMemory(sender, [](double held, double x) { return held * x; });
}

void CalController::memoryDivideBy(const Control& sender) {
    if (!passesErrorGate()) return;
    double* slot = taggedMemory(sender);
    if (slot == nullptr) return;
    const double x = evalAll();
    number = x;
    if (state != STATE_ERROR) {
        // Guarded as the division is.
        if (x > -EPSILON && x < EPSILON) {
            fail(Failure::MemoryDivideByZero);
        } else {
            *slot = *slot / x;
        }
    }
    sync();
}

void CalController::memoryRecallFrom(const Control& sender) {
    if (!passesErrorGate()) return;
    double* slot = taggedMemory(sender);
    if (slot == nullptr) return;
    // Recall needs no evaluation; the memory's value becomes the result, as a computed one would.
    number = *slot;
    enterResultState();
    sync();
}

// Clearing one memory has no error gate, so it works in the error state, as clearing all does.
void CalController::memoryClearOne(const Control& sender) {
    double* slot = taggedMemory(sender);
    if (slot == nullptr) return;
    *slot = +0.0;
    sync();
}

void CalController::memoryClearAll(const Control& /*sender*/) {
    memories_.fill(+0.0);
    sync();
}

}  // namespace cambist

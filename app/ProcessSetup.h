// What the whole process sets up around Qt.
//
// Qt 6.4 leaves the upper halves of the vector registers in use after some
// of its 256-bit code: its string hash on CPUs with VAES, and its AVX2 fill
// of the backing store when it paints. Until something clears them, every
// SSE instruction of the thread pays a transition penalty on many Intel
// CPUs: pow(), the heart of NPV and IRR, runs about thirteen times slower
// once a window has painted. Two measures keep the process free of it.
#pragma once

#include <QApplication>

namespace cambist {

// Before the application is made: a global hash seed of zero, so Qt hashes
// its strings with SipHash, which leaves the registers clean. The seed
// guards hash tables against keys chosen to collide; no text from outside
// the program becomes a key of Qt's tables.
void prepareProcess();

// Clears the upper halves of the vector registers (VZEROUPPER) where the
// CPU has them; nothing elsewhere.
void clearUpperVectorState();

// Gives the heap's free pages back to the system, after a large text or
// table has been built and let go.
void returnFreeMemory();

// The application: every event is delivered with the registers clean, so
// no key, timer or queued result pays for what an earlier paint left.
class Application final : public QApplication {
    Q_OBJECT
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace cambist

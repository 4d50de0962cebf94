#include "ProcessSetup.h"

#include <QHashSeed>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace cambist {

namespace {

#if defined(__x86_64__) || defined(__i386__)
bool hasAvx() {
    static const bool avx = __builtin_cpu_supports("avx");
    return avx;
}
#endif

}  // namespace

void prepareProcess() { QHashSeed::setDeterministicGlobalSeed(); }

void clearUpperVectorState() {
#if defined(__x86_64__) || defined(__i386__)
    // The instruction needs AVX: on a CPU without it there is nothing to clear.
    if (hasAvx()) __asm__ volatile("vzeroupper" ::: "memory");
#endif
}

void returnFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

bool Application::notify(QObject* receiver, QEvent* event) {
    clearUpperVectorState();
    return QApplication::notify(receiver, event);
}

}  // namespace cambist

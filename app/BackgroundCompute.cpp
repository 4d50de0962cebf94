/*
 * Builds, on first call, one thread pool that every sheet shares, owned by the application object
 * and run at idle priority.
 */
#include "BackgroundCompute.h"

#include <QCoreApplication>

namespace cambist {

QThreadPool* sheetThreads() {
    static QThreadPool* pool = [] {
        auto* threads = new QThreadPool(QCoreApplication::instance());
        threads->setThreadPriority(QThread::IdlePriority);
        return threads;
    }();
    return pool;
}

}  // namespace cambist

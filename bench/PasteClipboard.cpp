// cambist_paste_bench: one Ctrl+V through the real window against whatever
// the X clipboard holds, measured from inside: how long the paste call
// held the GUI thread, the longest stall of the event loop over the next
// three seconds (a 5 ms timer that should never wait much longer), what the
// window announced, and the process's peak resident memory. Run by
// bench/paste-clipboard.sh under a virtual X server.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <cstring>

#include "CalculatorWindow.h"
#include "ClipboardReader.h"
#include "ProcessSetup.h"

namespace {

long peakResidentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--read-clipboard") == 0) return cambist::readClipboardForParent(argc, argv);
    cambist::prepareProcess();
    cambist::Application application(argc, argv);
    cambist::CalculatorWindow window;
    window.show();
    QApplication::processEvents();
    const long before = peakResidentKiB();

    qint64 longestStall = 0;
    QElapsedTimer sinceTick;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longestStall = std::max(longestStall, sinceTick.restart());
    });
    QElapsedTimer call;
    call.start();
    sinceTick.start();
    ticker.start(5);
    window.pasteClipboard();
    const qint64 callMs = call.elapsed();
    QTimer::singleShot(3000, &application, &QApplication::quit);
    application.exec();
    std::printf("paste call %lld ms; longest event-loop stall %lld ms; peak RSS %.1f MiB (%.1f MiB before); said: %s\n",
                static_cast<long long>(callMs), static_cast<long long>(longestStall), peakResidentKiB() / 1024.0,
                before / 1024.0, window.lastAnnouncement().toUtf8().constData());
    return 0;
}

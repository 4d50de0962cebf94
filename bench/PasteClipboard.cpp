// cambist_paste_bench [main|dated|field]: one Ctrl+V against whatever the
// X clipboard holds, into the calculator (main), the dated sheet's rows
// (dated) or a sheet's number field (field), measured from inside: how long the paste call
// held the GUI thread, the longest stall of the event loop over the next
// three seconds (a 5 ms timer that should never wait much longer), what the
// window announced, and the process's peak resident memory. Run by
// bench/paste-clipboard.sh under a virtual X server.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <string>

#include "CalculatorWindow.h"
#include "ClipboardReader.h"
#include "DatedSheet.h"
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
    const std::string target = argc > 1 ? argv[1] : "main";
    cambist::CalculatorWindow window;
    window.show();
    cambist::DatedCashFlowsSheet* dated = nullptr;
    QLineEdit* field = nullptr;
    if (target == "dated") {
        window.showWorksheet("dated");
        dated = qobject_cast<cambist::DatedCashFlowsSheet*>(window.worksheet("dated"));
    } else if (target == "field") {
        window.showWorksheet("depreciation");
        field = window.worksheet("depreciation")->findChild<QLineEdit*>(QStringLiteral("cost"));
        field->setFocus();
    } else if (target != "main") {
        std::fprintf(stderr, "usage: cambist_paste_bench [main|dated|field]\n");
        return 2;
    }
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
    if (dated) {
        dated->pasteClipboard();
    } else if (field) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        QCoreApplication::sendEvent(field, &press);
    } else {
        window.pasteClipboard();
    }
    const qint64 callMs = call.elapsed();
    QTimer::singleShot(3000, &application, &QApplication::quit);
    application.exec();
    std::printf("paste call %lld ms; longest event-loop stall %lld ms; peak RSS %.1f MiB (%.1f MiB before); said: %s\n",
                static_cast<long long>(callMs), static_cast<long long>(longestStall), peakResidentKiB() / 1024.0,
                before / 1024.0,
                (dated ? dated->statusText() : field ? field->accessibleDescription() : window.lastAnnouncement()).toUtf8().constData());
    return 0;
}

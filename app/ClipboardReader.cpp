#include "ClipboardReader.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

namespace cambist {

namespace {

constexpr int kExitNoText = 3;

}  // namespace

ClipboardReader::ClipboardReader(QObject* parent) : QObject(parent) {}

ClipboardReader::~ClipboardReader() {
    if (helper_) {
        helper_->disconnect();
        helper_->kill();
        helper_->waitForFinished(100);
    }
}

bool ClipboardReader::readsInHelper() {
    if (qEnvironmentVariableIsSet("CAMBIST_CLIPBOARD_IN_PROCESS")) return false;
    // Under Wayland only a focused window may read the clipboard, so a
    // helper without one could not; there Qt's own read is used.
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

void ClipboardReader::read(qsizetype maxBytes, std::function<void(const ClipboardText&)> done) {
    if (!readsInHelper()) {
        ClipboardText result;
        const QString text = QGuiApplication::clipboard()->text();
        // Every character is a byte of UTF-8 at least: a text with more
        // characters than the bound is refused before it is converted.
        const bool tooLong = text.size() > maxBytes || text.toUtf8().size() > maxBytes;
        result.outcome = text.isEmpty() ? ClipboardText::Outcome::NoText
                         : tooLong      ? ClipboardText::Outcome::TooLong
                                        : ClipboardText::Outcome::Text;
        if (result.outcome == ClipboardText::Outcome::Text) result.text = text;
        answering_ = true;
        QTimer::singleShot(0, this, [this, result, done = std::move(done)] {
            answering_ = false;
            done(result);
        });
        return;
    }
    if (helper_) {
        // A new paste replaces one still waiting.
        helper_->disconnect();
        helper_->kill();
        helper_->deleteLater();
        helper_ = nullptr;
    }
    done_ = std::move(done);
    maxBytes_ = maxBytes;
    helper_ = new QProcess(this);
    helper_->setProcessChannelMode(QProcess::SeparateChannels);
    helper_->setStandardErrorFile(QProcess::nullDevice());
    if (!deadline_) {
        deadline_ = new QTimer(this);
        deadline_->setSingleShot(true);
        connect(deadline_, &QTimer::timeout, this, [this] { finish({ClipboardText::Outcome::NoAnswer, {}}); });
    }
    connect(helper_, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
        ClipboardText result;
        if (status != QProcess::NormalExit) {
            result.outcome = ClipboardText::Outcome::Unreadable;
        } else if (code == kExitNoText) {
            result.outcome = ClipboardText::Outcome::NoText;
        } else if (code != 0) {
            result.outcome = ClipboardText::Outcome::Unreadable;
        } else {
            const QByteArray bytes = helper_->readAllStandardOutput();
            result.outcome = bytes.size() > maxBytes_ ? ClipboardText::Outcome::TooLong : ClipboardText::Outcome::Text;
            if (result.outcome == ClipboardText::Outcome::Text) result.text = QString::fromUtf8(bytes);
        }
        finish(result);
    });
    connect(helper_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) finish({ClipboardText::Outcome::Unreadable, {}});
    });
    // What the helper writes is read as it comes, so a bound of bytes stays
    // a bound of memory here.
    connect(helper_, &QProcess::readyReadStandardOutput, this, [this] {
        if (helper_->bytesAvailable() > maxBytes_ + 1) finish({ClipboardText::Outcome::TooLong, {}});
    });
    deadline_->start(kDeadlineMs);
    helper_->start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--read-clipboard"), QString::number(maxBytes)});
}

void ClipboardReader::finish(const ClipboardText& text) {
    if (!helper_) return;
    deadline_->stop();
    QProcess* helper = helper_;
    helper_ = nullptr;
    helper->disconnect();
    if (helper->state() != QProcess::NotRunning) {
        helper->kill();
        helper->waitForFinished(100);  // reaped at once: a killed process ends within milliseconds
    }
    helper->deleteLater();
    auto done = std::move(done_);
    done_ = nullptr;
    if (done) done(text);
}

int readClipboardForParent(int argc, char** argv) {
    // Whatever the owner offers, this process cannot take more than this;
    // past it the allocation fails and only this process ends.
    const rlimit bound{static_cast<rlim_t>(ClipboardReader::kHelperAddressSpace),
                       static_cast<rlim_t>(ClipboardReader::kHelperAddressSpace)};
    setrlimit(RLIMIT_AS, &bound);
    const long long maxBytes = argc > 2 ? std::atoll(argv[2]) : 0;
    QGuiApplication application(argc, argv);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText()) return kExitNoText;
    const QByteArray bytes = data->text().toUtf8();
    const qsizetype written = std::min<qsizetype>(bytes.size(), static_cast<qsizetype>(maxBytes) + 1);
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(written), stdout);
    std::fflush(stdout);
    return 0;
}

}  // namespace cambist

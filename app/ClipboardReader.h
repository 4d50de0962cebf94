// Reads the clipboard's text with a bound and a deadline.
//
// Under X11 the text belongs to another program, and Qt fetches
// and converts all of it before a caller sees a byte: a clipboard of 600 MB
// can exhaust memory, and an owner that never answers freezes the window
// for Qt's five-second timeout at every paste. So the text is fetched by a
// second instance of this program (started with --read-clipboard), limited
// in address space, which writes at most the bound and one byte more; this
// window waits for it without blocking, and gives up after a deadline. On
// the other platforms (the tests' offscreen one; Wayland, where only a
// focused window may read the clipboard) it is read directly.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QProcess;
class QTimer;

namespace cambist {

struct ClipboardText {
    enum class Outcome { Text, TooLong, NoText, Unreadable, NoAnswer };
    Outcome outcome = Outcome::NoText;
    QString text;  // for Text: at most the bound
};

class ClipboardReader final : public QObject {
    Q_OBJECT
public:
    explicit ClipboardReader(QObject* parent = nullptr);
    ~ClipboardReader() override;

    // Reads the clipboard and calls done with what it found, always later,
    // from the event loop (so a caller has one order of events whichever
    // way the text is fetched); a read still under way when another is
    // asked for is given up.
    void read(qsizetype maxBytes, std::function<void(const ClipboardText&)> done);
    // Whether a read is under way: keys pressed meanwhile wait for it.
    bool busy() const { return helper_ != nullptr || answering_; }
    // Whether the text is fetched by a helper process.
    static bool readsInHelper();

    // How long a helper may take, and the address space it may use.
    static constexpr int kDeadlineMs = 1000;
    static constexpr long long kHelperAddressSpace = 2LL << 30;

private:
    void finish(const ClipboardText& text);
    QProcess* helper_ = nullptr;
    bool answering_ = false;
    QTimer* deadline_ = nullptr;
    std::function<void(const ClipboardText&)> done_;
    qsizetype maxBytes_ = 0;
};

// The helper's side: run when the program is started with --read-clipboard
// BYTES. Returns the process's exit code.
int readClipboardForParent(int argc, char** argv);

}  // namespace cambist

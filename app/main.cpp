#include <QApplication>
#include <QStyle>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <xcb/xcb.h>

#include "CalculatorStyle.h"
#include "CalculatorWindow.h"
#include "ClipboardReader.h"
#include "Translations.h"
#include "ProcessSetup.h"

namespace {

constexpr const char* kUsage =
    "Usage: cambist [Qt options]\n"
    "A desktop calculator with a financial mode: arithmetic, time value of money,\n"
    "cash flows with NPV and IRR, and worksheets. It opens a window; nothing is saved.\n"
    "\n"
    "  --help      print this and exit\n"
    "  --version   print the version and exit\n"
    "\n"
    "Qt's options apply, for example -platform offscreen or -style Fusion.\n"
    "See man cambist, or press F1 in the window, for the keys.\n";

// Whether a window can be shown: a display to connect to, or a platform
// that needs none. Qt itself would abort with a message about reinstalling.
bool hasDisplay(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "-display") == 0) return true;
    }
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform && std::strncmp(platform, "xcb", 3) != 0 && std::strncmp(platform, "wayland", 7) != 0) {
        return true;
    }
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// Whether the X display the window would open on answers: named but
// unreachable, Qt would abort with six lines and a core. Other platforms,
// and a -platform option, are left to Qt.
bool xDisplayAnswers(int argc, char** argv, std::string& asked) {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform && std::strncmp(platform, "xcb", 3) != 0) return true;
    const char* name = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0) return true;
        if (std::strcmp(argv[i], "-display") == 0 && i + 1 < argc) name = argv[i + 1];
    }
    if (!name) {
        const char* x11 = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        if (!(x11 && *x11) || (wayland && *wayland)) return true;
    }
    asked = name ? name : std::getenv("DISPLAY");
    xcb_connection_t* connection = xcb_connect(name, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--read-clipboard") == 0) return cambist::readClipboardForParent(argc, argv);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("cambist %s\n", CAMBIST_VERSION);
            return 0;
        }
    }
    if (!hasDisplay(argc, argv)) {
        std::fputs("cambist: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)\n", stderr);
        return 1;
    }
    if (std::string asked; !xDisplayAnswers(argc, argv, asked)) {
        std::fprintf(stderr, "cambist: the X display %s does not answer\n", asked.c_str());
        return 1;
    }
    // The paste helper is a process of its own: it opens the display named
    // by -display, the one the window is on, not the environment's.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-display") == 0) setenv("DISPLAY", argv[i + 1], 1);
    }
    cambist::prepareProcess();
    cambist::Application application(argc, argv);
    cambist::installTranslations(application);
    QApplication::setStyle(new cambist::CalculatorStyle(QApplication::style()->name()));
    cambist::CalculatorWindow window;
    window.show();
    return application.exec();
}

// hung-clipboard-owner: takes the X CLIPBOARD selection and never answers a
// request for it, as a frozen program would. For bench/paste-clipboard.sh.
#include <X11/Xlib.h>

int main() {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return 1;
    const Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(d, XInternAtom(d, "CLIPBOARD", False), w, CurrentTime);
    XFlush(d);
    for (;;) {
        XEvent e;
        XNextEvent(d, &e);  // every request is left unanswered
    }
}

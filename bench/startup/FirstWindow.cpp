// Starts a program and prints the milliseconds until a window of its process is viewable on
// the X display (the window and every window holding it mapped): when the user first sees it.
// It watches from outside the program, asking the X server every half millisecond, so that
// the watching takes next to nothing from the program it measures.
//
//   FirstWindow PROGRAM [ARGUMENT...]
//
// The program is ended (SIGTERM) once its window is seen. Exit status 1 when the program ends
// or shows nothing within 20 seconds, 2 on a wrong command line or without a display.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace {

// The process a window says it belongs to, or 0.
long WindowPid(Display* display, Window window, Atom pidAtom) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data) {
        if (type == XA_CARDINAL && format == 32 && count == 1) {
            pid = *reinterpret_cast<long*>(data);
        }
        XFree(data);
    }
    return pid;
}

// Whether a viewable window of process pid lies under window (a window manager puts the
// program's window into a frame of its own).
bool ViewableWindowOf(Display* display, Window window, Atom pidAtom, long pid, int depth) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return false;
    bool found = false;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[i], &attributes) ||
            attributes.map_state != IsViewable) {
            continue;
        }
        found = WindowPid(display, children[i], pidAtom) == pid ||
                (depth < 3 && ViewableWindowOf(display, children[i], pidAtom, pid, depth + 1));
    }
    if (children) XFree(children);
    return found;
}

int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: FirstWindow PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "FirstWindow: cannot open the display\n");
        return 2;
    }
    // Windows come and go while the tree is walked.
    XSetErrorHandler(IgnoreErrors);
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    const Window root = DefaultRootWindow(display);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("FirstWindow: fork");
        return 1;
    }
    if (pid == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, 1);
        dup2(quiet, 2);
        execv(argv[1], argv + 1);
        _exit(127);
    }
    int status = 0;
    for (;;) {
        if (ViewableWindowOf(display, root, pidAtom, pid, 0)) break;
        const double waited =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "FirstWindow: %s ended without a window\n", argv[1]);
            return 1;
        }
        if (waited > 20000) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            std::fprintf(stderr, "FirstWindow: %s showed no window\n", argv[1]);
            return 1;
        }
        usleep(500);
    }
    const double elapsed =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("%.1f\n", elapsed);
    kill(pid, SIGTERM);
    waitpid(pid, &status, 0);
    XCloseDisplay(display);
    return 0;
}

// Starts a program and prints the milliseconds until a window of its process is viewable on
// the X display (the window and every window holding it mapped): when the user first sees it.
// It watches from outside the program and without asking the X server over and over: it
// listens for windows made and mapped on the screen (and in the window manager's frames) and
// looks for the program's window only when one is, so that the watching takes nothing from
// the program, the X server or the window manager while they work.
//
//   FirstWindow PROGRAM [ARGUMENT...]
//
// The program is ended (SIGTERM) once its window is seen. Exit status 1 when the program ends
// or shows nothing within 20 seconds, 2 on a wrong command line or without a display.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <unordered_map>
#include <unordered_set>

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
    // New top-level windows (a window manager's frames among them) and their mapping.
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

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
    // What the events tell of the windows on the screen: each one's parent (a top-level window
    // or a window manager's frame) and which are mapped. The program's window is viewable when
    // it and every window holding it are mapped: known the moment the last one is, without
    // asking the X server while it, the program and the window manager are busiest.
    std::unordered_map<Window, Window> parentOf;
    std::unordered_set<Window> mapped;
    Window program = 0;
    const auto viewable = [&] {
        for (Window w = program; w && w != root;) {
            if (!mapped.count(w)) return false;
            const auto up = parentOf.find(w);
            w = up == parentOf.end() ? 0 : up->second;
            if (!w) return false;
        }
        return program != 0;
    };
    for (bool seen = false; !seen;) {
        while (XPending(display) && !seen) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
                // A top-level window, or a frame the program's window goes into.
                parentOf[event.xcreatewindow.window] = root;
                XSelectInput(display, event.xcreatewindow.window, SubstructureNotifyMask);
            } else if (event.type == ReparentNotify) {
                const Window window = event.xreparent.window;
                parentOf[window] = event.xreparent.parent;
                // A window manager takes in the programs' windows: asked once, before it maps.
                if (!program && WindowPid(display, window, pidAtom) == pid) program = window;
            } else if (event.type == MapNotify) {
                const Window window = event.xmap.window;
                mapped.insert(window);
                if (!program && event.xmap.event == root &&
                    WindowPid(display, window, pidAtom) == pid) {
                    program = window;  // no window manager
                }
                seen = viewable();
            } else if (event.type == UnmapNotify) {
                mapped.erase(event.xunmap.window);
            }
        }
        if (seen) break;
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
        // Events read while the tree was walked wait in the queue, not on the connection.
        if (XPending(display)) continue;
        // Wakes for the next event; now and then also without one, asking the X server, in case
        // a window manager holds the window in a window this did not listen to.
        pollfd connection = {ConnectionNumber(display), POLLIN, 0};
        if (poll(&connection, 1, 20) == 0) seen = ViewableWindowOf(display, root, pidAtom, pid, 0);
    }
    const double elapsed =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("%.1f\n", elapsed);
    kill(pid, SIGTERM);
    waitpid(pid, &status, 0);
    XCloseDisplay(display);
    return 0;
}

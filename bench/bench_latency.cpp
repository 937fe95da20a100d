// The time from an input event to the X server's report of the change on the screen: the input is
// sent through the XTest extension (a click of the first button, or a key), and the change is the
// first damage (XDamage extension, raw rectangles) that the program's drawing makes on its window
// within the rectangle watched. Prints "latency_ms V", "pixels P" (the area of the damage the
// program sent in the 5 ms from its first rectangle on: what that repaint put on the window) and
// "rects R" (how many rectangles it came as).
//
//   bench_latency --window ID (--click X,Y | --key NAME) [--watch X,Y,W,H] [--ignore X,Y,W,H]
//                 [--at X,Y] [--settle MS]
//   bench_latency --window ID --wait X,Y,W,H [--after MS] [--timeout MS]
//
// Window coordinates. A click presses the button, lets the screen settle (its pressed look), and
// times the release: a click acts on the release. A key is sent with the pointer at --at (under
// X's default focus the keys go to the window under the pointer). Damage from before the input
// (--settle ms, 200 by default) is dropped, and so is damage that lies wholly inside the rectangle
// ignored (where something blinks on its own). --wait returns once the window is damaged inside the
// rectangle after --after ms (what is drawn there from then on: the buttons of a game coming back).
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <string>

namespace {

double now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

struct Rect
{
    int x = 0, y = 0, w = 0, h = 0;
    bool meets(const XRectangle& r) const
    {
        return w > 0 && h > 0 && r.x < x + w && x < r.x + r.width && r.y < y + h && y < r.y + r.height;
    }
    bool holds(const XRectangle& r) const
    {
        return w > 0 && h > 0 && r.x >= x && r.y >= y && r.x + r.width <= x + w && r.y + r.height <= y + h;
    }
};

bool numbers(const char* text, int* values, int count)
{
    std::string s(text);
    size_t at = 0;
    for (int i = 0; i < count; ++i) {
        char* end = nullptr;
        errno = 0;
        const long v = std::strtol(s.c_str() + at, &end, 10);
        if (errno != 0 || end == s.c_str() + at)
            return false;
        values[i] = int(v);
        at = size_t(end - s.c_str());
        if (i + 1 < count) {
            if (s[at] != ',')
                return false;
            ++at;
        }
    }
    return at == s.size();
}

class Watch
{
public:
    bool open(Window window)
    {
        m_display = XOpenDisplay(nullptr);
        if (!m_display)
            return false;
        int error = 0, major = 0, minor = 0;
        if (!XDamageQueryExtension(m_display, &m_damageEvent, &error)
            || !XTestQueryExtension(m_display, &error, &error, &major, &minor))
            return false;
        m_window = window;
        m_damage = XDamageCreate(m_display, window, XDamageReportRawRectangles);
        XSync(m_display, False);
        return true;
    }

    ~Watch()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }

    // Window coordinates to the screen's.
    bool toRoot(int x, int y, int* rx, int* ry)
    {
        Window child = 0;
        return XTranslateCoordinates(m_display, m_window, DefaultRootWindow(m_display), x, y, rx, ry, &child);
    }

    Display* display() const { return m_display; }

    // The damage rectangles that arrive until the time given; each is passed to `seen`, which
    // returns true to stop.
    template<typename Seen>
    bool damageUntil(double deadline, Seen seen)
    {
        pollfd fd{ConnectionNumber(m_display), POLLIN, 0};
        for (;;) {
            while (XPending(m_display)) {
                XEvent event;
                XNextEvent(m_display, &event);
                if (event.type == m_damageEvent + XDamageNotify) {
                    const auto* damage = reinterpret_cast<const XDamageNotifyEvent*>(&event);
                    if (seen(damage->area, now()))
                        return true;
                }
            }
            const double left = deadline - now();
            if (left <= 0)
                return false;
            poll(&fd, 1, int(left * 1000) + 1);
        }
    }

private:
    Display* m_display = nullptr;
    Window m_window = 0;
    Damage m_damage = 0;
    int m_damageEvent = 0;
};

// What the command line asks for.
struct Options
{
    Window window = 0;
    int click[2]{}, at[2]{5, 5}, watched[4]{0, 0, 100000, 100000}, ignored[4]{}, awaited[4]{};
    bool clicking = false, waiting = false;
    std::string key;
    int settle = 200, after = 0, timeout = 10000;
};

// False, having said why, where an argument cannot be read or the window and what to do are missing.
bool readOptions(int argc, char* argv[], Options& o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
        bool ok = v != nullptr;
        if (a == "--window" && ok)
            o.window = Window(std::strtoul(v, nullptr, 0));
        else if (a == "--click" && ok)
            ok = o.clicking = numbers(v, o.click, 2);
        else if (a == "--key" && ok)
            o.key = v;
        else if (a == "--watch" && ok)
            ok = numbers(v, o.watched, 4);
        else if (a == "--ignore" && ok)
            ok = numbers(v, o.ignored, 4);
        else if (a == "--at" && ok)
            ok = numbers(v, o.at, 2);
        else if (a == "--wait" && ok)
            ok = o.waiting = numbers(v, o.awaited, 4);
        else if (a == "--settle" && ok)
            o.settle = std::atoi(v);
        else if (a == "--after" && ok)
            o.after = std::atoi(v);
        else if (a == "--timeout" && ok)
            o.timeout = std::atoi(v);
        else
            ok = false;
        if (!ok) {
            std::fprintf(stderr, "bench_latency: cannot read the argument %s\n", a.c_str());
            return false;
        }
        ++i;
    }
    if (!o.window || (!o.clicking && o.key.empty() && !o.waiting)) {
        std::fprintf(stderr, "bench_latency: say --window and one of --click, --key, --wait\n");
        return false;
    }
    return true;
}

// --wait: whether the area is drawn on, after the pause asked for, within the timeout.
int waitForDrawing(Watch& watch, const Options& o)
{
    const Rect area{o.awaited[0], o.awaited[1], o.awaited[2], o.awaited[3]};
    const double from = now() + o.after / 1000.0;
    const bool seen = watch.damageUntil(now() + o.timeout / 1000.0,
                                        [&](const XRectangle& r, double t) { return t >= from && area.meets(r); });
    if (!seen)
        std::fprintf(stderr, "bench_latency: nothing was drawn there in %d ms\n", o.timeout);
    return seen ? 0 : 1;
}

// The click or the key, sent now, and the time until the first change it draws in the watched
// area (the blinking one left out), with the size of that repaint.
int measure(Watch& watch, const Options& o, KeyCode code)
{
    Display* display = watch.display();
    if (o.clicking)
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
    else
        XTestFakeKeyEvent(display, code, True, CurrentTime);
    const double sent = now();
    XFlush(display);

    const Rect area{o.watched[0], o.watched[1], o.watched[2], o.watched[3]};
    const Rect blinking{o.ignored[0], o.ignored[1], o.ignored[2], o.ignored[3]};
    double first = 0;
    long long pixels = 0;
    int rects = 0;
    const auto count = [&](const XRectangle& r) {
        pixels += (long long)r.width * r.height;
        ++rects;
    };
    watch.damageUntil(sent + o.timeout / 1000.0, [&](const XRectangle& r, double t) {
        if (!area.meets(r) || blinking.holds(r))
            return false;
        first = t;
        count(r);
        return true;
    });
    if (first == 0)
        std::fprintf(stderr, "bench_latency: no change was drawn within %d ms\n", o.timeout);
    else  // the rest of that repaint: what comes within 5 ms of its first rectangle
        watch.damageUntil(first + 0.005, [&](const XRectangle& r, double) {
            count(r);
            return false;
        });
    if (!o.key.empty()) {
        XTestFakeKeyEvent(display, code, False, CurrentTime);
        XFlush(display);
    }
    XSync(display, False);
    if (first == 0)
        return 1;
    std::printf("latency_ms %.3f\npixels %lld\nrects %d\n", (first - sent) * 1000.0, pixels, rects);
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    Options o;
    if (!readOptions(argc, argv, o))
        return 2;
    Watch watch;
    if (!watch.open(o.window)) {
        std::fprintf(stderr, "bench_latency: no X display with the DAMAGE and XTEST extensions\n");
        return 1;
    }
    Display* display = watch.display();

    if (o.waiting)
        return waitForDrawing(watch, o);

    const int x = o.clicking ? o.click[0] : o.at[0];
    const int y = o.clicking ? o.click[1] : o.at[1];
    int rx = 0, ry = 0;
    if (!watch.toRoot(x, y, &rx, &ry))
        return 1;
    KeyCode code = 0;
    if (!o.key.empty()) {
        const KeySym sym = XStringToKeysym(o.key.c_str());
        code = sym == NoSymbol ? 0 : XKeysymToKeycode(display, sym);
        if (!code) {
            std::fprintf(stderr, "bench_latency: no key %s\n", o.key.c_str());
            return 2;
        }
    }
    XTestFakeMotionEvent(display, -1, rx, ry, CurrentTime);
    if (o.clicking)
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XFlush(display);
    watch.damageUntil(now() + o.settle / 1000.0, [](const XRectangle&, double) { return false; });
    return measure(watch, o, code);
}

// Starts a program and watches the X server for its window: the time from exec to the map of the
// first top-level window whose title contains the text given and, with --painted, to the moment the
// window first shows its finished look; then, while the program idles, its resident memory and
// processor time from /proc. Ends the program it started (SIGTERM, then SIGKILL) and prints
// "name value" lines.
//
//   bench_mapwatch [--title TEXT] [--painted MS] [--settle MS] [--rss] [--cpu MS] [--timeout MS]
//                  [--input] -- program [args]
//
// With --input the program started is only an input sent to a program already running (xdotool
// pressing a key): its end does not end the watch, and the times run from its exec to the window
// that input opens.
//
// Without a window manager (Xvfb) a top-level window is a child of the root window, so the
// SubstructureNotify events of the root report its map.
//
// Painted: from the map on, the window's pixels are read back from the server (GetImage) every
// millisecond or so for the time given. The looks it shows in the last second of that time are its
// finished looks (more than one where something blinks: the start screen's hint changes colour every
// half second); the first read that shows one of them is the moment it was completely painted.
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <optional>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

double now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

void sleepFor(int milliseconds)
{
    timespec t{milliseconds / 1000, long(milliseconds % 1000) * 1000000L};
    while (nanosleep(&t, &t) != 0 && errno == EINTR) {}
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

std::string textProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
    std::string text;
    if (reply) {
        text.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                    size_t(xcb_get_property_value_length(reply)));
        std::free(reply);
    }
    return text;
}

// Processor time of the whole process in seconds: utime + stime of /proc/<pid>/stat, which holds
// every thread, also those that have ended (SDL's audio thread comes and goes).
double cpuSeconds(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const size_t close = line.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14)
            utime = std::stoull(field);
        if (i == 15)
            stime = std::stoull(field);
    }
    return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

long residentKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    }
    return -1;
}

// The proportional share of the resident memory: each page the process shares with others counted
// by its part of it.
long proportionalKb(pid_t pid)
{
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string line;
    while (std::getline(rollup, line)) {
        if (line.rfind("Pss:", 0) == 0)
            return std::atol(line.c_str() + 4);
    }
    return -1;
}

std::uint64_t hashOf(const uint8_t* data, int length)
{
    std::uint64_t h = 1469598103934665603ull;
    for (int i = 0; i < length; ++i)
        h = (h ^ data[i]) * 1099511628211ull;
    return h;
}

// The time at which the window first showed one of its finished looks, or -1.
double paintedAt(xcb_connection_t* connection, xcb_window_t window, double mapped, int watchMs)
{
    struct Look
    {
        double at;
        std::uint64_t hash;
    };
    std::vector<Look> looks;
    while (now() < mapped + watchMs / 1000.0) {
        xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window),
                                                                    nullptr);
        if (geometry) {
            const double asked = now();
            xcb_get_image_reply_t* image = xcb_get_image_reply(connection,
                                                               xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP,
                                                                             window, 0, 0, geometry->width,
                                                                             geometry->height, ~0u),
                                                               nullptr);
            if (image) {
                looks.push_back({asked, hashOf(xcb_get_image_data(image), xcb_get_image_data_length(image))});
                std::free(image);
            }
            std::free(geometry);
        }
        sleepFor(1);
    }
    if (looks.empty())
        return -1;
    const double steadyFrom = looks.back().at - 1.0;
    std::vector<std::uint64_t> finished;
    for (const Look& look : looks) {
        if (look.at >= steadyFrom)
            finished.push_back(look.hash);
    }
    for (const Look& look : looks) {
        if (std::find(finished.begin(), finished.end(), look.hash) != finished.end())
            return look.at;
    }
    return -1;
}

void endChild(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 60; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        sleepFor(50);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

int usage()
{
    std::fprintf(stderr,
                 "usage: bench_mapwatch [--title TEXT] [--painted MS] [--settle MS] [--rss] [--cpu MS] [--timeout MS] "
                 "[--input] -- program [args]\n");
    return 2;
}

// What the command line asks for; program is where the program and its arguments begin in argv.
struct Options
{
    std::string title;
    int settleMs = 0;
    int cpuMs = 0;
    int paintedMs = 0;
    int timeoutMs = 30000;
    bool rss = false;
    bool input = false;
    int program = 0;
};

// Nothing for a command line that is not understood, or names no program.
std::optional<Options> options(int argc, char* argv[])
{
    Options asked;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--") {
            ++i;
            break;
        }
        if (arg == "--rss") {
            asked.rss = true;
        } else if (arg == "--input") {
            asked.input = true;
        } else if (i + 1 < argc && arg == "--title") {
            asked.title = argv[++i];
        } else if (i + 1 < argc && arg == "--painted") {
            asked.paintedMs = std::atoi(argv[++i]);
        } else if (i + 1 < argc && arg == "--settle") {
            asked.settleMs = std::atoi(argv[++i]);
        } else if (i + 1 < argc && arg == "--cpu") {
            asked.cpuMs = std::atoi(argv[++i]);
        } else if (i + 1 < argc && arg == "--timeout") {
            asked.timeoutMs = std::atoi(argv[++i]);
        } else {
            return std::nullopt;
        }
    }
    if (i >= argc)
        return std::nullopt;
    asked.program = i;
    return asked;
}

// The first window of the title asked for that the server maps, and when; at is -1 where none
// was mapped within the timeout (or the child ended first, unless it waits for input).
struct Mapped
{
    double at = -1;
    xcb_window_t window = 0;
};

Mapped firstMapped(xcb_connection_t* connection, xcb_atom_t netWmName, const Options& asked, pid_t child,
                   double started)
{
    Mapped mapped;
    const int fd = xcb_get_file_descriptor(connection);
    while (mapped.at < 0) {
        const double left = started + asked.timeoutMs / 1000.0 - now();
        if (left <= 0 || (!asked.input && waitpid(child, nullptr, WNOHANG) == child))
            break;
        xcb_generic_event_t* event = xcb_poll_for_event(connection);
        if (!event) {
            if (xcb_connection_has_error(connection))
                break;
            pollfd wait{fd, POLLIN, 0};
            poll(&wait, 1, std::min(100, int(left * 1000) + 1));
            continue;
        }
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const double at = now();
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            std::string name = textProperty(connection, map->window, netWmName);
            if (name.empty())
                name = textProperty(connection, map->window, XCB_ATOM_WM_NAME);
            if (asked.title.empty() || name.find(asked.title) != std::string::npos)
                mapped = {at, map->window};
        }
        std::free(event);
    }
    return mapped;
}

// Once the window is up: the child's memory and processor time, as asked. False where one could
// not be had, or the child ended while its processor time was measured.
bool measureChild(const Options& asked, pid_t child)
{
    bool ok = true;
    if (asked.settleMs > 0)
        sleepFor(asked.settleMs);
    if (asked.rss) {
        const long kb = residentKb(child);
        ok = kb > 0;
        std::printf("rss_kb %ld\n", kb);
        std::printf("pss_kb %ld\n", proportionalKb(child));
    }
    if (asked.cpuMs > 0) {
        const double before = cpuSeconds(child);
        const double from = now();
        sleepFor(asked.cpuMs);
        const double used = cpuSeconds(child) - before;
        const double wall = now() - from;
        ok = ok && before >= 0 && waitpid(child, nullptr, WNOHANG) == 0;
        std::printf("cpu_percent %.3f\n", used / wall * 100.0);
        if (asked.rss)
            std::printf("rss_after_kb %ld\n", residentKb(child));
    }
    return ok;
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::optional<Options> asked = options(argc, argv);
    if (!asked)
        return usage();

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "bench_mapwatch: cannot open the display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t netWmName = atom(connection, "_NET_WM_NAME");  // also a round trip: the mask is set

    const double started = now();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("bench_mapwatch: fork");
        return 1;
    }
    if (child == 0) {
        execvp(argv[asked->program], argv + asked->program);
        std::perror("bench_mapwatch: exec");
        _exit(127);
    }

    const Mapped mapped = firstMapped(connection, netWmName, *asked, child, started);
    if (mapped.at < 0) {
        xcb_disconnect(connection);
        std::fprintf(stderr, "bench_mapwatch: no window \"%s\" was mapped\n", asked->title.c_str());
        endChild(child);
        return 1;
    }
    std::printf("map_ms %.1f\n", (mapped.at - started) * 1000.0);
    bool ok = true;
    if (asked->paintedMs > 0) {
        const double painted = paintedAt(connection, mapped.window, mapped.at, asked->paintedMs);
        ok = painted > 0;
        std::printf("painted_ms %.1f\n", painted > 0 ? (painted - started) * 1000.0 : -1.0);
    }
    xcb_disconnect(connection);
    std::fflush(stdout);

    ok = measureChild(*asked, child) && ok;
    std::fflush(stdout);
    endChild(child);
    return ok ? 0 : 1;
}

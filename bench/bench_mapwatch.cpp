// Starts a program and watches the X server for its window: the time from exec to the map of the
// first top-level window whose title contains the text given, then, while the program idles, its
// resident memory and processor time from /proc. Ends the program it started (SIGTERM, then
// SIGKILL) and prints "name value" lines.
//
//   bench_mapwatch [--title TEXT] [--settle MS] [--rss] [--cpu MS] [--timeout MS] -- program [args]
//
// Without a window manager (Xvfb) a top-level window is a child of the root window, so the
// SubstructureNotify events of the root report its map.
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fstream>
#include <poll.h>
#include <signal.h>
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
    while (nanosleep(&t, &t) != 0 && errno == EINTR) {
    }
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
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

// Processor time of every thread of the process, in seconds: the scheduler's nanoseconds where the
// kernel keeps them, else the clock ticks of /proc/<pid>/stat.
double cpuSeconds(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    if (DIR* dir = opendir(tasks.c_str())) {
        double total = 0;
        bool any = false;
        while (dirent* entry = readdir(dir)) {
            if (entry->d_name[0] == '.')
                continue;
            std::ifstream schedstat(tasks + "/" + entry->d_name + "/schedstat");
            unsigned long long ns = 0;
            if (schedstat >> ns) {
                total += double(ns) / 1e9;
                any = true;
            }
        }
        closedir(dir);
        if (any)
            return total;
    }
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
                 "usage: bench_mapwatch [--title TEXT] [--settle MS] [--rss] [--cpu MS] [--timeout MS] -- program [args]\n");
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    std::string title;
    int settleMs = 0;
    int cpuMs = 0;
    int timeoutMs = 30000;
    bool rss = false;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--") {
            ++i;
            break;
        }
        if (arg == "--rss") {
            rss = true;
        } else if (i + 1 < argc && arg == "--title") {
            title = argv[++i];
        } else if (i + 1 < argc && arg == "--settle") {
            settleMs = std::atoi(argv[++i]);
        } else if (i + 1 < argc && arg == "--cpu") {
            cpuMs = std::atoi(argv[++i]);
        } else if (i + 1 < argc && arg == "--timeout") {
            timeoutMs = std::atoi(argv[++i]);
        } else {
            return usage();
        }
    }
    if (i >= argc)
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
        execvp(argv[i], argv + i);
        std::perror("bench_mapwatch: exec");
        _exit(127);
    }

    double mapped = -1;
    const int fd = xcb_get_file_descriptor(connection);
    while (mapped < 0) {
        const double left = started + timeoutMs / 1000.0 - now();
        if (left <= 0 || waitpid(child, nullptr, WNOHANG) == child)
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
            if (title.empty() || name.find(title) != std::string::npos)
                mapped = at;
        }
        std::free(event);
    }
    xcb_disconnect(connection);
    if (mapped < 0) {
        std::fprintf(stderr, "bench_mapwatch: no window \"%s\" was mapped\n", title.c_str());
        endChild(child);
        return 1;
    }
    std::printf("map_ms %.1f\n", (mapped - started) * 1000.0);
    std::fflush(stdout);

    bool ok = true;
    if (settleMs > 0)
        sleepFor(settleMs);
    if (rss) {
        const long kb = residentKb(child);
        ok = ok && kb > 0;
        std::printf("rss_kb %ld\n", kb);
    }
    if (cpuMs > 0) {
        const double before = cpuSeconds(child);
        const double from = now();
        sleepFor(cpuMs);
        const double used = cpuSeconds(child) - before;
        const double wall = now() - from;
        ok = ok && before >= 0 && waitpid(child, nullptr, WNOHANG) == 0;
        std::printf("cpu_percent %.3f\n", used / wall * 100.0);
        if (rss)
            std::printf("rss_after_kb %ld\n", residentKb(child));
    }
    std::fflush(stdout);
    endChild(child);
    return ok ? 0 : 1;
}

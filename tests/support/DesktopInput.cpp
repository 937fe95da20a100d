#include "DesktopInput.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <optional>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace DesktopInput {

namespace {

constexpr int Patience = 5000;  // milliseconds the window system may take to deliver an input

struct KeyName
{
    Qt::Key key;
    const char* x11;  // as xdotool names it
    quint32 keysym;   // as the remote input protocol sends it
};

constexpr KeyName KeyNames[] = {
    {Qt::Key_Return, "Return", 0xff0d},     {Qt::Key_Enter, "KP_Enter", 0xff8d},
    {Qt::Key_Space, "space", 0x20},         {Qt::Key_Tab, "Tab", 0xff09},
    {Qt::Key_Backtab, "shift+Tab", 0xff09}, {Qt::Key_Escape, "Escape", 0xff1b},
    {Qt::Key_Left, "Left", 0xff51},         {Qt::Key_Up, "Up", 0xff52},
    {Qt::Key_Right, "Right", 0xff53},       {Qt::Key_Down, "Down", 0xff54},
    {Qt::Key_F10, "F10", 0xffc7},           {Qt::Key_Backspace, "BackSpace", 0xff08},
};

// Whether the program has had the release of a key since it was last asked.
class ReleaseWatch final : public QObject
{
public:
    ReleaseWatch() { qApp->installEventFilter(this); }

    void expect(int key)
    {
        m_key = key;
        m_seen = false;
    }
    bool seen() const { return m_seen; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == m_key)
            m_seen = true;
        return false;
    }

private:
    int m_key = 0;
    bool m_seen = false;
};

ReleaseWatch& releases()
{
    static QPointer<ReleaseWatch> watch;
    if (!watch)
        watch = new ReleaseWatch;
    return *watch;
}

// Under X11: how many key and button releases have reached the program. They are counted as they
// come from the X server, before the toolkit drops those meant for a screen that a modal screen
// now blocks (as a key that opens a modal screen has its release go to the screen beneath).
class X11Releases final : public QAbstractNativeEventFilter
{
public:
    X11Releases() { qApp->installNativeEventFilter(this); }

    int keys = 0;
    int buttons = 0;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        // The toolkit has the keys as core events and the mouse through the input extension, whose
        // events come as generic events that say their own type in their ninth and tenth bytes.
        constexpr quint8 KeyRelease = 3;
        constexpr quint8 ButtonRelease = 5;
        constexpr quint8 GenericEvent = 35;
        constexpr quint16 InputButtonRelease = 5;
        const auto* bytes = static_cast<const quint8*>(message);
        const quint8 type = bytes[0] & 0x7f;  // without the sent-event bit
        if (type == KeyRelease)
            ++keys;
        else if (type == ButtonRelease
                 || (type == GenericEvent && quint16(bytes[8] | bytes[9] << 8) == InputButtonRelease))
            ++buttons;
        return false;
    }
};

X11Releases& x11Releases()
{
    static X11Releases* releases = new X11Releases;  // lives as long as the application's filters
    return *releases;
}

// Runs xdotool, then waits until the releases it makes have reached the program and been handled.
bool xdotool(const QStringList& arguments, int keyReleases, int buttonReleases = 0)
{
    X11Releases& seen = x11Releases();
    const int keys = seen.keys + keyReleases;
    const int buttons = seen.buttons + buttonReleases;
    if (QProcess::execute(QStringLiteral("xdotool"), arguments) != 0)
        return false;
    const bool arrived = QTest::qWaitFor([&] { return seen.keys >= keys && seen.buttons >= buttons; }, Patience);
    QCoreApplication::processEvents();
    return arrived;
}

// The compositor's remote input and screen, spoken to as a VNC client.
class RemoteInput
{
public:
    // patience: milliseconds a read waits for the server, -1 for as long as it takes.
    explicit RemoteInput(int patience = Patience)
        : m_patience(patience)
    {
    }

    ~RemoteInput()
    {
        if (m_socket >= 0)
            ::close(m_socket);
    }

    bool ready()
    {
        if (m_socket >= 0)
            return true;
        const QByteArray path = qgetenv("VANTARO_VNC_SOCKET");
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (path.isEmpty() || std::size_t(path.size()) >= sizeof(address.sun_path))
            return false;
        std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
        m_socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_socket < 0 || ::connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            return fail();
        // The protocol version, security "none", a shared session; what the server then says
        // of itself is read and left aside.
        QByteArray bytes;
        if (!read(12, bytes) || !send("RFB 003.008\n") || !read(1, bytes))
            return fail();
        if (!read(quint8(bytes[0]), bytes) || !send(QByteArray(1, char(1))) || !read(4, bytes)
            || bytes != QByteArray(4, '\0'))
            return fail();
        if (!send(QByteArray(1, char(1))) || !read(24, bytes))
            return fail();
        m_screen = QSize(qFromBigEndian<quint16>(bytes.constData()), qFromBigEndian<quint16>(bytes.constData() + 2));
        return read(qFromBigEndian<quint32>(bytes.constData() + 20), bytes) || fail();
    }

    bool pointer(quint8 buttons, const QPoint& at)
    {
        QByteArray event(6, '\0');
        event[0] = 5;
        event[1] = char(buttons);
        qToBigEndian<quint16>(quint16(at.x()), event.data() + 2);
        qToBigEndian<quint16>(quint16(at.y()), event.data() + 4);
        return send(event);
    }

    bool key(quint32 keysym, bool down)
    {
        QByteArray event(8, '\0');
        event[0] = 4;
        event[1] = down ? 1 : 0;
        qToBigEndian<quint32>(keysym, event.data() + 4);
        return send(event);
    }

    // From now on the screen comes in raw pixels of 32 bits, red, green and blue from the third byte
    // down: a QImage of RGB32 as it lies in memory.
    bool watchScreen()
    {
        QByteArray format(20, '\0');  // SetPixelFormat
        format[4] = 32;               // bits a pixel
        format[5] = 24;               // depth
        format[7] = 1;                // true colour (and little-endian: byte 6 is 0)
        for (int channel = 0; channel < 3; ++channel) {
            qToBigEndian<quint16>(255, format.data() + 8 + std::ptrdiff_t(2) * channel);
            format[14 + channel] = char(16 - 8 * channel);
        }
        QByteArray encodings(8, '\0');  // SetEncodings: raw alone
        encodings[0] = 2;
        qToBigEndian<quint16>(1, encodings.data() + 2);
        m_picture = QImage(m_screen, QImage::Format_RGB32);
        m_picture.fill(Qt::black);
        return !m_screen.isEmpty() && send(format) && send(encodings);
    }

    // The screen once the server next shows something new: the first time whole.
    std::optional<QImage> frame()
    {
        QByteArray request(10, '\0');  // FramebufferUpdateRequest
        request[0] = 3;
        request[1] = char(m_pictured ? 1 : 0);
        m_pictured = true;
        qToBigEndian<quint16>(quint16(m_screen.width()), request.data() + 6);
        qToBigEndian<quint16>(quint16(m_screen.height()), request.data() + 8);
        if (!send(request))
            return std::nullopt;
        QByteArray bytes;
        for (;;) {
            if (!read(1, bytes))
                return std::nullopt;
            if (bytes[0] == 0)  // FramebufferUpdate
                break;
            if (bytes[0] == 2)  // Bell
                continue;
            // ServerCutText, whatever else is no answer to the request
            if (bytes[0] != 3 || !read(7, bytes) || !read(qFromBigEndian<quint32>(bytes.constData() + 3), bytes))
                return std::nullopt;
        }
        if (!read(3, bytes))
            return std::nullopt;
        for (int rects = qFromBigEndian<quint16>(bytes.constData() + 1); rects > 0; --rects) {
            if (!read(12, bytes) || qFromBigEndian<qint32>(bytes.constData() + 8) != 0)
                return std::nullopt;
            const QRect rect(qFromBigEndian<quint16>(bytes.constData()), qFromBigEndian<quint16>(bytes.constData() + 2),
                             qFromBigEndian<quint16>(bytes.constData() + 4),
                             qFromBigEndian<quint16>(bytes.constData() + 6));
            if (!m_picture.rect().contains(rect) && !rect.isEmpty())
                return std::nullopt;
            for (int y = rect.top(); y <= rect.bottom(); ++y) {
                if (!read(qint64(rect.width()) * 4, bytes))
                    return std::nullopt;
                std::memcpy(m_picture.scanLine(y) + qsizetype(rect.left()) * 4, bytes.constData(),
                            std::size_t(bytes.size()));
            }
        }
        return m_picture;
    }

    // Ends a read waiting on another thread, and every read after it.
    void hangUp()
    {
        if (m_socket >= 0)
            ::shutdown(m_socket, SHUT_RDWR);
    }

private:
    bool fail()
    {
        if (m_socket >= 0)
            ::close(m_socket);
        m_socket = -1;
        return false;
    }

    bool read(qint64 size, QByteArray& bytes)
    {
        bytes.resize(size);
        qint64 done = 0;
        while (done < size) {
            pollfd readable{m_socket, POLLIN, 0};
            if (::poll(&readable, 1, m_patience) != 1)
                return false;
            const ssize_t got = ::read(m_socket, bytes.data() + done, std::size_t(size - done));
            if (got <= 0)
                return false;
            done += got;
        }
        return true;
    }

    bool send(const QByteArray& bytes)
    {
        qint64 done = 0;
        while (done < bytes.size()) {
            const ssize_t sent = ::send(m_socket, bytes.constData() + done, std::size_t(bytes.size() - done),
                                        MSG_NOSIGNAL);
            if (sent <= 0)
                return false;
            done += sent;
        }
        return true;
    }

    int m_patience;
    int m_socket = -1;
    QSize m_screen;
    QImage m_picture;
    bool m_pictured = false;
};

RemoteInput& remote()
{
    static RemoteInput input;
    return input;
}

const KeyName* nameOf(Qt::Key key)
{
    for (const KeyName& name : KeyNames) {
        if (name.key == key)
            return &name;
    }
    return nullptr;
}

QWidget* keyboardTarget()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus : QApplication::activeWindow();
}

}  // namespace

bool onX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

bool press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (!onX11() && !onWayland()) {
        QWidget* target = keyboardTarget();
        if (!target)
            return false;
        QTest::keyClick(target, key, modifiers);
        return true;
    }
    const KeyName* name = nameOf(key);
    const bool letter = key >= Qt::Key_A && key <= Qt::Key_Z;
    if (!name && !letter)
        return false;
    if (onX11()) {
        QString x11 = name ? QString::fromLatin1(name->x11) : QString(QChar(char16_t(key)).toLower());
        if (modifiers & Qt::ShiftModifier && key != Qt::Key_Backtab)
            x11.prepend(QStringLiteral("shift+"));
        return xdotool({QStringLiteral("key"), x11}, 1 + int(x11.count(QLatin1Char('+'))));
    }
    if (!remote().ready())
        return false;
    releases().expect(key);
    const quint32 keysym = name ? name->keysym : quint32(QChar(char16_t(key)).toLower().unicode());
    const bool shift = key == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier);
    constexpr quint32 Shift = 0xffe1;
    if ((shift && !remote().key(Shift, true)) || !remote().key(keysym, true) || !remote().key(keysym, false)
        || (shift && !remote().key(Shift, false)))
        return false;
    return QTest::qWaitFor([] { return releases().seen(); }, Patience);
}

bool type(const QString& text)
{
    if (!onX11()) {
        return std::all_of(text.begin(), text.end(), [](QChar c) {
            if (onWayland())
                return press(Qt::Key(c.toUpper().unicode()), c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
            QWidget* target = keyboardTarget();
            if (!target)
                return false;
            QTest::keyClicks(target, QString(c));
            return true;
        });
    }
    int keys = 0;
    for (const QChar c : text)
        keys += c.isUpper() ? 2 : 1;  // Shift, let go of too
    return xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text}, keys);
}

bool click(const QPoint& onScreen)
{
    if (onX11()) {
        return xdotool({QStringLiteral("mousemove"), QString::number(onScreen.x()), QString::number(onScreen.y()),
                        QStringLiteral("click"), QStringLiteral("1")},
                       0, 1);
    }
    return onWayland() && remote().ready() && remote().pointer(0, onScreen) && remote().pointer(1, onScreen)
           && remote().pointer(0, onScreen);
}

// A connection of its own, read on a thread of its own.
class CompositorFrames::Reader final : public QThread
{
public:
    explicit Reader(std::function<void(const QImage&)> look)
        : connection(-1)
        , m_look(std::move(look))
    {
    }

    RemoteInput connection;
    std::atomic<int> frames = 0;
    std::atomic<bool> connected = false;

protected:
    void run() override
    {
        connected = connection.ready() && connection.watchScreen();
        if (!connected)
            return;
        while (const std::optional<QImage> picture = connection.frame()) {
            m_look(*picture);
            ++frames;
        }
    }

private:
    std::function<void(const QImage&)> m_look;
};

CompositorFrames::CompositorFrames(std::function<void(const QImage&)> look)
    : m_reader(std::make_unique<Reader>(std::move(look)))
{
    if (onWayland())
        m_reader->start();
}

CompositorFrames::~CompositorFrames()
{
    m_reader->connection.hangUp();
    m_reader->wait();
}

int CompositorFrames::frames() const { return m_reader->frames; }

bool CompositorFrames::waitFor(const std::function<bool()>& done, int milliseconds) const
{
    const QDeadlineTimer deadline(milliseconds);
    while (!done() && !m_reader->isFinished() && !deadline.hasExpired())
        QThread::msleep(5);
    return done();
}

QList<QJsonObject> compositorWindows()
{
    QProcess sway;
    sway.start(QStringLiteral("swaymsg"), {QStringLiteral("-t"), QStringLiteral("get_tree")});
    if (!sway.waitForFinished(Patience) || sway.exitCode() != 0)
        return {};
    const QJsonObject tree = QJsonDocument::fromJson(sway.readAllStandardOutput()).object();
    const qint64 pid = QCoreApplication::applicationPid();
    QList<QJsonObject> windows;
    // Tiled windows lie below the floating ones, which sway lists from the bottom up.
    std::function<void(const QJsonObject&)> walk = [&](const QJsonObject& node) {
        if (node.value(QStringLiteral("pid")).toInteger() == pid)
            windows.append(node);
        for (const char* children : {"nodes", "floating_nodes"}) {
            for (const QJsonValue child : node.value(QLatin1String(children)).toArray())
                walk(child.toObject());
        }
    };
    walk(tree);
    return windows;
}

QRect rectOf(const QJsonObject& window)
{
    const QJsonObject rect = window.value(QStringLiteral("rect")).toObject();
    return QRect(rect.value(QStringLiteral("x")).toInt(), rect.value(QStringLiteral("y")).toInt(),
                 rect.value(QStringLiteral("width")).toInt(), rect.value(QStringLiteral("height")).toInt());
}

}  // namespace DesktopInput

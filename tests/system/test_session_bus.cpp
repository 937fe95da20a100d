/*
 * Checks which D-Bus address SessionBus::keepFromStartingOne() leaves in the environment, and that
 * SDL can then open its audio without the process forking. The first test runs once per data row:
 * it builds a temporary runtime folder, sets or clears the variables, makes the call and compares
 * the result. The second makes the same call before preparing a sound output, with a fork counter
 * in place. Environment variables outlive a test, so both tests set up the ones they depend on
 * before the call.
 */
#include "system/SessionBus.h"
#include "system/SdlSoundOutput.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <pthread.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

int forks = 0;
// Registered as the prepare handler, which runs in the parent before the fork; a count made in the
// child would change only the child's copy.
void countFork() { ++forks; }

// A listening socket at path, as a session bus has.
int listenAt(const QByteArray& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The zeroed struct and the size less one keep the path terminated, even if a long one is cut.
    std::strncpy(address.sun_path, path.constData(), sizeof(address.sun_path) - 1);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || ::listen(fd, 1) != 0)
        return -1;
    return fd;
}

}  // namespace

class TestSessionBus : public QObject
{
    Q_OBJECT

private slots:
    void aBusThatRunsIsKept_data()
    {
        QTest::addColumn<QByteArray>("address");  // empty: not set
        QTest::addColumn<QString>("runtime");     // "none": XDG_RUNTIME_DIR not set
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("the desktop's address")
            << QByteArray("unix:path=/run/user/1000/bus") << "empty" << QByteArray("unix:path=/run/user/1000/bus");
        // Expects the variable to stay unset: a listening socket is found, so no address is put
        // in.
        QTest::newRow("the bus socket in the runtime folder") << QByteArray() << "socket" << QByteArray();
        QTest::newRow("a runtime folder without a bus") << QByteArray() << "empty" << QByteArray(SessionBus::NoBus);
        QTest::newRow("a file named bus is no bus") << QByteArray() << "file" << QByteArray(SessionBus::NoBus);
        QTest::newRow("no runtime folder") << QByteArray() << "none" << QByteArray(SessionBus::NoBus);
    }

    void aBusThatRunsIsKept()
    {
        QFETCH(QByteArray, address);
        QFETCH(QString, runtime);
        QFETCH(QByteArray, expected);
        QTemporaryDir dir;
        const QByteArray bus = QFile::encodeName(dir.filePath("bus"));
        int socket = -1;
        if (runtime == "socket")
            QVERIFY((socket = listenAt(bus)) >= 0);
        if (runtime == "file") {
            QFile file(dir.filePath("bus"));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        if (runtime == "none")
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.path()));
        // An address left by the row before would otherwise pass for the desktop's own.
        if (address.isEmpty())
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        else
            qputenv("DBUS_SESSION_BUS_ADDRESS", address);

        SessionBus::keepFromStartingOne();
        QCOMPARE(qgetenv("DBUS_SESSION_BUS_ADDRESS"), expected);
        // qgetenv() gives an empty array for both an unset and an empty variable; this tells them
        // apart.
        QCOMPARE(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"), !expected.isEmpty());
        if (socket >= 0)
            ::close(socket);
    }

    // On an X display with no session bus, libdbus would fork the game to start one when SDL
    // starts its audio; with the address set, nothing is forked.
    void sdlStartsItsAudioWithoutAFork()
    {
        QTemporaryDir dir;
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.path()));
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("DISPLAY", ":99");  // libdbus looks for a bus on it, and starts one there
        qputenv("SDL_AUDIODRIVER", "dummy");
        SessionBus::keepFromStartingOne();
        pthread_atfork(&countFork, nullptr, nullptr);
        {
            SdlSoundOutput sound;
            sound.prepare();
            // Without an open device, a count of zero forks would prove nothing.
            QVERIFY(sound.deviceOpen());
        }
        QCOMPARE(forks, 0);
    }
};

QTEST_GUILESS_MAIN(TestSessionBus)
#include "test_session_bus.moc"

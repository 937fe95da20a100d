#include "system/SoundThread.h"

#include <QMutex>
#include <QSemaphore>
#include <QThread>
#include <QtTest>

#include <memory>

namespace {

// What the output on the sound thread was asked, and on which thread; its making waits for the
// gate, as loading SDL takes its time.
struct Heard
{
    QMutex mutex;
    QList<QByteArray> played;
    int prepared = 0;
    QThread* thread = nullptr;
    QSemaphore gate;

    QList<QByteArray> sounds()
    {
        QMutexLocker lock(&mutex);
        return played;
    }
};

class RecordingOutput final : public SoundOutput
{
public:
    explicit RecordingOutput(Heard& heard)
        : m_heard(heard)
    {
    }
    void prepare() override
    {
        QMutexLocker lock(&m_heard.mutex);
        ++m_heard.prepared;
        m_heard.thread = QThread::currentThread();
    }
    void play(const QByteArray& wave) override
    {
        QMutexLocker lock(&m_heard.mutex);
        m_heard.played << wave;
    }

private:
    Heard& m_heard;
};

SoundThread::Make slowToMake(Heard& heard)
{
    return [&heard]() -> std::unique_ptr<SoundOutput> {
        heard.gate.acquire();
        return std::make_unique<RecordingOutput>(heard);
    };
}

}  // namespace

class TestSoundThread : public QObject
{
    Q_OBJECT

private slots:
    // Sounds asked for while the output is being made: play() returns at once, and once the
    // output is ready the newest of them plays (each new sound cuts off the one before).
    void aSoundAskedBeforeTheOutputIsReadyPlaysOnceItIs()
    {
        Heard heard;
        {
            SoundThread sound(slowToMake(heard));
            sound.prepare();
            sound.play("first");
            sound.play("second");  // the making still waits at the gate: nothing blocks here
            QVERIFY(heard.sounds().isEmpty());
            heard.gate.release();
            QTRY_COMPARE(heard.sounds(), QList<QByteArray>{"second"});
            sound.play("third");
            QTRY_COMPARE(heard.sounds(), (QList<QByteArray>{"second", "third"}));
        }
        QCOMPARE(heard.prepared, 1);
        QVERIFY(heard.thread && heard.thread != QThread::currentThread());
    }

    // The first sound starts the thread when nothing prepared it.
    void theFirstSoundStartsTheThread()
    {
        Heard heard;
        heard.gate.release();
        SoundThread sound(slowToMake(heard));
        sound.play("only");
        QTRY_COMPARE(heard.sounds(), QList<QByteArray>{"only"});
        QCOMPARE(heard.prepared, 1);
    }
};

QTEST_GUILESS_MAIN(TestSoundThread)
#include "test_sound_thread.moc"

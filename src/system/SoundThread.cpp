/*
 * Hands sounds from the calling thread to an output that is made, used and destroyed on a worker
 * thread. The caller leaves the newest sound in a one-place slot under the mutex and posts a
 * queued call, unless one is already pending or the worker has no receiver yet. That call empties
 * the slot and plays what it found.
 */
#include "SoundThread.h"

#include <QMutexLocker>
#include <QObject>
#include <QThread>

class SoundThread::Worker final : public QThread
{
public:
    explicit Worker(SoundThread& owner)
        : m_owner(owner)
    {
    }

protected:
    void run() override
    {
        std::unique_ptr<SoundOutput> output = m_owner.m_make();
        if (output)
            output->prepare();
        // Created inside run() so that it belongs to this thread: calls queued to it run in exec()
        // below.
        QObject receiver;
        {
            QMutexLocker lock(&m_owner.m_mutex);
            m_output = output.get();
            m_owner.m_receiver = &receiver;
            m_owner.m_posted = false;
        }
        // Plays a sound left before the receiver was set, for which play() posted no call.
        m_owner.takeWaiting();
        exec();
        QMutexLocker lock(&m_owner.m_mutex);
        m_owner.m_receiver = nullptr;
        m_output = nullptr;
        lock.unlock();
        output.reset();  // on its own thread, where its timers live
    }

public:
    // Only on the sound thread.
    SoundOutput* m_output = nullptr;

private:
    SoundThread& m_owner;
};

SoundThread::SoundThread(Make make)
    : m_make(std::move(make))
{
}

SoundThread::~SoundThread()
{
    if (!m_thread)
        return;
    m_thread->quit();
    m_thread->wait();
}

void SoundThread::prepare()
{
    if (m_thread)
        return;
    m_thread = std::make_unique<Worker>(*this);
    m_thread->setObjectName(QStringLiteral("sound"));
    m_thread->start();
}

void SoundThread::play(const QByteArray& wave)
{
    prepare();
    QMutexLocker lock(&m_mutex);
    m_waiting = wave;
    if (!m_receiver || m_posted)
        return;  // taken once the thread is ready, or by the hand-over already on its way
    m_posted = true;
    QMetaObject::invokeMethod(
        m_receiver, [this] { takeWaiting(); }, Qt::QueuedConnection);
}

void SoundThread::takeWaiting()
{
    QMutexLocker lock(&m_mutex);
    m_posted = false;
    std::optional<QByteArray> wave = std::move(m_waiting);
    m_waiting.reset();
    SoundOutput* output = m_thread ? m_thread->m_output : nullptr;
    // Released before playing, so that a caller's play() need not wait for the output.
    lock.unlock();
    if (wave && output)
        output->play(*wave);
}

#include "BackgroundWriter.h"

#include <algorithm>

BackgroundWriter::BackgroundWriter(QObject* parent)
    : QObject(parent)
{
}

BackgroundWriter::~BackgroundWriter()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

quint64 BackgroundWriter::write(const QString& path, const QByteArray& bytes)
{
    std::lock_guard lock(m_mutex);
    const quint64 number = ++m_lastNumber;
    const auto waiting = std::find_if(m_pending.begin(), m_pending.end(),
                                      [&path](const Job& job) { return job.path == path; });
    if (waiting != m_pending.end()) {
        // Only the newest bytes matter; the save keeps its place in the order.
        waiting->number = number;
        waiting->bytes = bytes;
    } else {
        m_pending.push_back({number, path, bytes});
    }
    // Started with the first save: a run that never saves has no writer thread.
    if (!m_thread.joinable())
        m_thread = std::thread([this] { run(); });
    m_wake.notify_one();
    return number;
}

void BackgroundWriter::waitUntilWritten()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_pending.empty() && !m_writing; });
}

quint64 BackgroundWriter::lastNumber()
{
    std::lock_guard lock(m_mutex);
    return m_lastNumber;
}

void BackgroundWriter::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_pending.empty(); });
        if (m_pending.empty())
            return;  // stopping, with nothing left to write
        Job job = std::move(m_pending.front());
        m_pending.pop_front();
        m_writing = true;
        lock.unlock();

        const SafeFile::Outcome outcome = SafeFile::replace(job.path, job.bytes);
        // Dropped, with the event, should this object be gone by the time it would run.
        QMetaObject::invokeMethod(
            this,
            [this, number = job.number, path = job.path, outcome] {
                emit written(number, path, outcome.done, outcome.reason);
            },
            Qt::QueuedConnection);

        lock.lock();
        m_writing = false;
        if (m_pending.empty())
            m_idle.notify_all();
    }
}

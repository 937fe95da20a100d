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
    return queue({0, path, bytes, std::nullopt});
}

quint64 BackgroundWriter::append(const QString& path, const QByteArray& lines, const Lines& rule)
{
    return queue({0, path, lines, rule});
}

quint64 BackgroundWriter::queue(Job job)
{
    std::lock_guard lock(m_mutex);
    const quint64 number = ++m_lastNumber;
    job.number = number;
    const auto waiting = job.appended ? m_pending.end()
                                      : std::find_if(m_pending.begin(), m_pending.end(), [&job](const Job& other) {
                                            return !other.appended && other.path == job.path;
                                        });
    if (waiting != m_pending.end()) {
        // Only the newest bytes matter; the save keeps its place in the order, so that it is
        // still on the disk before every save asked after it.
        waiting->number = number;
        waiting->bytes = std::move(job.bytes);
    } else {
        m_pending.push_back(std::move(job));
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

        const SafeFile::Outcome outcome = job.appended ? appendNow(job) : SafeFile::replace(job.path, job.bytes);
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

SafeFile::Outcome BackgroundWriter::appendNow(const Job& job)
{
    const Lines& rule = *job.appended;
    const bool made = !SafeFile::exists(job.path);
    SafeFile::Outcome outcome = SafeFile::append(job.path, job.bytes, rule.header);
    if (!outcome.done)
        return outcome;
    const qint64 added = job.bytes.count('\n');
    if (made)
        m_lineCounts[job.path] = added;
    else if (const auto known = m_lineCounts.find(job.path); known != m_lineCounts.end())
        known->second += added;
    // The first addition to a file of an earlier run reads it once, to learn its count.
    const auto count = m_lineCounts.find(job.path);
    if (count == m_lineCounts.end() || count->second > rule.cutAbove)
        cutBack(job.path, rule);
    // A file that could not be cut back is cut back at a later addition; the lines added are on
    // the disk all the same.
    return outcome;
}

void BackgroundWriter::cutBack(const QString& path, const Lines& rule)
{
    const SafeFile::ReadResult file = SafeFile::read(path, rule.maxBytes);
    if (file.status != SafeFile::ReadStatus::Read || !file.bytes.startsWith(rule.header)) {
        m_lineCounts.erase(path);
        return;
    }
    const QByteArrayView lines = QByteArrayView(file.bytes).sliced(rule.header.size());
    qint64 count = lines.count('\n');
    if (count > rule.cutAbove) {
        // Lines are only ever added at the end, by this thread alone: the newest are the last.
        qsizetype from = 0;
        int ends = 0;
        for (qsizetype i = lines.size() - 1; i >= 0; --i) {
            if (lines[i] == '\n' && ++ends == rule.keep + 1) {
                from = i + 1;
                break;
            }
        }
        if (SafeFile::replace(path, rule.header + lines.sliced(from).toByteArray()).done)
            count = rule.keep;
    }
    m_lineCounts[path] = count;
}

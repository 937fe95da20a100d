#include "BackgroundWriter.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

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
    return queue({0, path, bytes, std::nullopt, {}});
}

quint64 BackgroundWriter::append(const QString& path, const QByteArray& lines, const Lines& rule, const QString& after)
{
    return queue({0, path, lines, rule, after});
}

SafeFile::Outcome BackgroundWriter::writeNow(const QString& path, const QByteArray& bytes)
{
    write(path, bytes);
    waitUntilWritten();
    std::lock_guard lock(m_mutex);
    return m_latest.at(path);
}

QByteArray BackgroundWriter::heldLines(const QString& path)
{
    std::lock_guard lock(m_mutex);
    const auto held = m_held.find(path);
    return held == m_held.end() ? QByteArray() : held->second.lines;
}

void BackgroundWriter::dropHeld(const QString& after)
{
    waitUntilWritten();
    std::lock_guard lock(m_mutex);
    std::erase_if(m_held, [&after](const auto& held) { return held.second.after == after; });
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

        if (job.appended)
            addLines(job);
        else
            replaceNow(job);

        lock.lock();
        m_writing = false;
        if (m_pending.empty())
            m_idle.notify_all();
    }
}

void BackgroundWriter::report(quint64 number, const QString& path, const SafeFile::Outcome& outcome)
{
    // Dropped, with the event, should this object be gone by the time it would run.
    QMetaObject::invokeMethod(
        this, [this, number, path, outcome] { emit written(number, path, outcome.done, outcome.reason); },
        Qt::QueuedConnection);
}

void BackgroundWriter::replaceNow(const Job& job)
{
    const SafeFile::Outcome outcome = SafeFile::replace(job.path, job.bytes);
    std::vector<std::pair<QString, Held>> released;
    {
        std::lock_guard lock(m_mutex);
        m_latest.insert_or_assign(job.path, outcome);
        if (outcome.done) {
            for (auto held = m_held.begin(); held != m_held.end();) {
                if (held->second.after == job.path) {
                    released.emplace_back(held->first, std::move(held->second));
                    held = m_held.erase(held);
                } else {
                    ++held;
                }
            }
        }
    }
    report(job.number, job.path, outcome);
    // The file they follow now holds what they tell of: their turn has come.
    for (const auto& [path, held] : released)
        report(held.number, path, appendNow(path, held.lines, held.rule, held.number));
}

void BackgroundWriter::addLines(const Job& job)
{
    QByteArray lines;
    Lines rule = *job.appended;
    {
        std::lock_guard lock(m_mutex);
        const auto latest = job.after.isEmpty() ? m_latest.end() : m_latest.find(job.after);
        const auto held = m_held.find(job.path);
        if (latest != m_latest.end() && !latest->second.done) {
            Held& waiting = held != m_held.end() ? held->second : m_held[job.path];
            waiting.after = job.after;
            waiting.lines += job.bytes;
            // Lines that need a newer first line keep asking for it when others join them.
            if (waiting.rule.olderHeader.isEmpty() || !job.appended->olderHeader.isEmpty())
                waiting.rule = *job.appended;
            waiting.number = job.number;
            return;  // told once they are added
        }
        if (held != m_held.end()) {
            lines = std::move(held->second.lines);
            if (!held->second.rule.olderHeader.isEmpty() && job.appended->olderHeader.isEmpty())
                rule = held->second.rule;
            m_held.erase(held);
        }
    }
    lines += job.bytes;
    report(job.number, job.path, appendNow(job.path, lines, rule, job.number));
}

SafeFile::Outcome BackgroundWriter::appendNow(const QString& path, const QByteArray& lines, const Lines& rule,
                                              quint64 number)
{
    if (!rule.olderHeader.isEmpty() && SafeFile::exists(path)) {
        const SafeFile::ReadResult file = SafeFile::read(path, rule.maxBytes);
        const qsizetype older = file.status == SafeFile::ReadStatus::Read
                                    ? SafeFile::headerLength(file.bytes, rule.olderHeader)
                                    : 0;
        if (older > 0) {
            QByteArray bytes = rule.header + file.bytes.sliced(older);
            if (!bytes.endsWith('\n'))
                bytes += '\n';  // a last line cut short is closed, as an addition closes it
            bytes += lines;
            SafeFile::Outcome replaced = SafeFile::replace(path, bytes);
            if (!replaced.done)
                return replaced;
            m_lineCounts[path] = bytes.sliced(rule.header.size()).count('\n');
            if (m_lineCounts[path] > rule.cutAbove)
                cutBack(path, rule);
            return replaced;
        }
    }
    bool made = !SafeFile::exists(path);
    SafeFile::Outcome outcome = SafeFile::append(path, lines, rule.header, rule.maxBytes, rule.otherHeader);
    if (outcome.refused) {
        // No file of these lines stands there: it is kept aside, never written through, and the
        // lines start a new file in its place.
        const SafeFile::KeptAside kept = SafeFile::keepAside(path);
        if (!kept.kept)
            return {false,
                    QCoreApplication::translate("BackgroundWriter", "%1, and it could not be kept aside (%2)")
                        .arg(outcome.reason, kept.reason),
                    outcome.error};
        QMetaObject::invokeMethod(
            this,
            [this, number, path, keptAs = kept.file, reason = outcome.reason] {
                emit keptAside(number, path, keptAs, reason);
            },
            Qt::QueuedConnection);
        m_lineCounts.erase(path);
        made = !SafeFile::exists(path);
        outcome = SafeFile::append(path, lines, rule.header, rule.maxBytes, rule.otherHeader);
    }
    if (!outcome.done)
        return outcome;
    const qint64 added = lines.count('\n');
    if (made)
        m_lineCounts[path] = added;
    else if (const auto known = m_lineCounts.find(path); known != m_lineCounts.end())
        known->second += added;
    // The first addition to a file of an earlier run reads it once, to learn its count.
    const auto count = m_lineCounts.find(path);
    if (count == m_lineCounts.end() || count->second > rule.cutAbove)
        cutBack(path, rule);
    // A file that could not be cut back is cut back at a later addition; the lines added are on
    // the disk all the same.
    return outcome;
}

void BackgroundWriter::cutBack(const QString& path, const Lines& rule)
{
    const SafeFile::ReadResult file = SafeFile::read(path, rule.maxBytes);
    QByteArray headerLine = rule.header;
    qsizetype header = file.status == SafeFile::ReadStatus::Read ? SafeFile::headerLength(file.bytes, rule.header) : 0;
    if (header == 0 && file.status == SafeFile::ReadStatus::Read && !rule.otherHeader.isEmpty()) {
        headerLine = rule.otherHeader;
        header = SafeFile::headerLength(file.bytes, rule.otherHeader);
    }
    if (header == 0) {
        m_lineCounts.erase(path);
        return;
    }
    // The header is written back as the game writes it; the lines kept stay as they are.
    const QByteArrayView lines = QByteArrayView(file.bytes).sliced(header);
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
        if (SafeFile::replace(path, headerLine + lines.sliced(from).toByteArray()).done)
            count = rule.keep;
    }
    m_lineCounts[path] = count;
}

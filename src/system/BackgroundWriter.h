#pragma once

#include "SafeFile.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

// Saves files away from the screens' thread, so that a save never holds up a count-up or the next
// game. Saves are carried out one at a time, in the order asked. A replacement is atomic
// (SafeFile::replace); newer bytes for a file whose replacement still waits take its bytes, in its
// place, so they reach the disk sooner than asked, never later. Added lines (SafeFile::append)
// keep their own place, never merged or dropped: lines asked after a replacement of another file
// are on the disk only once that replacement is.
class BackgroundWriter : public QObject
{
    Q_OBJECT
public:
    explicit BackgroundWriter(QObject* parent = nullptr);
    // Writes whatever is still waiting before it goes.
    ~BackgroundWriter() override;

    // Returns the save's number; written() reports it.
    quint64 write(const QString& path, const QByteArray& bytes);

    // How a file of lines grows: made with its header, and cut back to its newest lines now and
    // then, so that most saves only add a line.
    struct Lines
    {
        QByteArray header;    // the file's first line, line end included
        int cutAbove = 0;     // once the file holds more lines than this after its header...
        int keep = 0;         // ...it is replaced by the header and its newest lines, this many
        qint64 maxBytes = 0;  // a larger file is not read to be cut back
    };
    // Adds lines (each with its line end) at the end of path; returns the save's number.
    quint64 append(const QString& path, const QByteArray& lines, const Lines& rule);

    // Blocks until every save asked for has been written or has failed.
    void waitUntilWritten();

    // The number of the latest save asked for; 0 before the first.
    quint64 lastNumber();

signals:
    // On this object's thread, for every save that was carried out.
    void written(quint64 number, const QString& path, bool saved, const QString& reason);

private:
    struct Job
    {
        quint64 number;
        QString path;
        QByteArray bytes;
        std::optional<Lines> appended;  // added lines rather than the whole file
    };

    quint64 queue(Job job);
    void run();
    SafeFile::Outcome appendNow(const Job& job);
    void cutBack(const QString& path, const Lines& rule);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Job> m_pending;
    bool m_writing = false;
    bool m_stopping = false;
    quint64 m_lastNumber = 0;
    std::thread m_thread;
    // The writer's thread alone: how many lines each file it added to holds after its header, as
    // far as it knows; counted again whenever a cut back reads the file.
    std::map<QString, qint64> m_lineCounts;
};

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
// keep their own place, never merged: lines asked after a replacement of another file are on the
// disk only once that replacement is, and lines that follow a file (append's after) only once a
// save of that file has succeeded.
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
        // Another first line a file of these lines may have: such a file is added to and cut
        // back as it is.
        QByteArray otherHeader = {};
        // An older first line: such a file is replaced by header and its lines as they stand,
        // then added to.
        QByteArray olderHeader = {};
    };
    // Adds lines (each with its line end) at the end of path; returns the save's number. What
    // stands at path and is no file of these lines is kept aside (SafeFile::keepAside), told by
    // keptAside(), and the lines start a new file.
    // Lines that follow another file, after (the record whose saves they tell of), are added only
    // while its latest save by this writer succeeded: after a failed one they are held, and added,
    // in their order, right after the next save of after that succeeds. written() tells of them
    // once they are added, under the number of the newest.
    quint64 append(const QString& path, const QByteArray& lines, const Lines& rule, const QString& after = {});

    // Replaces the file at path once every save asked before is over, and waits for it; the
    // outcome is also reported by written().
    SafeFile::Outcome writeNow(const QString& path, const QByteArray& bytes);

    // The lines held for path behind a failed save of the file they follow, as they would be
    // added; empty when none are. Call it once the saves asked for are over.
    QByteArray heldLines(const QString& path);

    // Once every save asked before is over, drops the lines held behind failed saves of after:
    // the saves they waited for will not be made. Lines held when the writer goes are dropped too.
    void dropHeld(const QString& after);

    // Blocks until every save asked for has been written, has failed or is held.
    void waitUntilWritten();

    // The number of the latest save asked for; 0 before the first.
    quint64 lastNumber();

signals:
    // On this object's thread, for every save that was carried out.
    void written(quint64 number, const QString& path, bool saved, const QString& reason);
    // On this object's thread, before written() of the same number: what stood at path, no file of
    // the lines added, is now at keptAs; reason says what it was.
    void keptAside(quint64 number, const QString& path, const QString& keptAs, const QString& reason);

private:
    struct Job
    {
        quint64 number;
        QString path;
        QByteArray bytes;
        std::optional<Lines> appended;  // added lines rather than the whole file
        QString after;                  // the file whose save the added lines wait for
    };
    // Lines waiting for a save of after to succeed.
    struct Held
    {
        QString after;
        QByteArray lines;
        Lines rule;
        quint64 number = 0;  // of the newest
    };

    quint64 queue(Job job);
    void run();
    void replaceNow(const Job& job);
    void addLines(const Job& job);
    SafeFile::Outcome appendNow(const QString& path, const QByteArray& lines, const Lines& rule, quint64 number);
    void cutBack(const QString& path, const Lines& rule);
    void report(quint64 number, const QString& path, const SafeFile::Outcome& outcome);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Job> m_pending;
    bool m_writing = false;
    bool m_stopping = false;
    quint64 m_lastNumber = 0;
    std::thread m_thread;
    // Under m_mutex: the outcome of the latest replacement of each file, and the lines held,
    // by the file they are to be added to.
    std::map<QString, SafeFile::Outcome> m_latest;
    std::map<QString, Held> m_held;
    // The writer's thread alone: how many lines each file it added to holds after its header, as
    // far as it knows; counted again whenever a cut back reads the file.
    std::map<QString, qint64> m_lineCounts;
};

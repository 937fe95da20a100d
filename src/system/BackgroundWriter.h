#pragma once

#include "SafeFile.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

// Saves files away from the screens' thread, so that a save never holds up a count-up or the next
// game. Files are written one at a time, in the order asked; bytes not yet written for a file are
// replaced by newer bytes for it. Each save is atomic (SafeFile::replace).
class BackgroundWriter : public QObject
{
    Q_OBJECT
public:
    explicit BackgroundWriter(QObject* parent = nullptr);
    // Writes whatever is still waiting before it goes.
    ~BackgroundWriter() override;

    // Returns the save's number; written() reports it.
    quint64 write(const QString& path, const QByteArray& bytes);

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
    };

    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Job> m_pending;
    bool m_writing = false;
    bool m_stopping = false;
    quint64 m_lastNumber = 0;
    std::thread m_thread;
};

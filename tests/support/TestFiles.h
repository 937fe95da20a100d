#pragma once

#include <QByteArray>
#include <QString>

// Files of the program's folder as a test writes and reads them.
void writeFile(const QString& path, const QByteArray& bytes);
// The whole file; empty when it cannot be read.
QByteArray readFile(const QString& path);

// A full disk for as long as it lives: no file of this process may grow past limit bytes, and the
// write that would is refused (EFBIG) instead of ending the process.
class DiskFullAfter
{
public:
    explicit DiskFullAfter(long long limit);
    ~DiskFullAfter();
    DiskFullAfter(const DiskFullAfter&) = delete;
    DiskFullAfter& operator=(const DiskFullAfter&) = delete;

private:
    unsigned long long m_softLimit;
    void (*m_previousHandler)(int);
};

// Puts what is no regular file where a player file is expected. kind: "link" (to target), "zero"
// (a link to the endless zero device), "dangling" (a link to nothing), "fifo" or "directory".
void putInPlace(const QString& kind, const QString& path, const QString& target = QString());

// The process works in folder for as long as this lives.
class WorkingFolder
{
public:
    explicit WorkingFolder(const QString& folder);
    ~WorkingFolder();
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    QString m_before;
};

#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

DiskFullAfter::DiskFullAfter(long long limit)
{
    struct rlimit current {};
    getrlimit(RLIMIT_FSIZE, &current);
    m_softLimit = current.rlim_cur;
    m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    current.rlim_cur = rlim_t(limit);
    if (setrlimit(RLIMIT_FSIZE, &current) != 0)
        qFatal("the file size limit could not be set");
}

DiskFullAfter::~DiskFullAfter()
{
    struct rlimit current {};
    getrlimit(RLIMIT_FSIZE, &current);
    current.rlim_cur = rlim_t(m_softLimit);
    setrlimit(RLIMIT_FSIZE, &current);
    std::signal(SIGXFSZ, m_previousHandler);
}

void putInPlace(const QString& kind, const QString& path, const QString& target)
{
    if (kind == "link")
        QVERIFY(QFile::link(target, path));
    else if (kind == "zero")
        QVERIFY(QFile::link("/dev/zero", path));
    else if (kind == "dangling")
        QVERIFY(QFile::link(path + ".gone", path));
    else if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == "directory")
        QVERIFY(QDir().mkdir(path));
    else
        QFAIL(qPrintable("no such kind: " + kind));
}

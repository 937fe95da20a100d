#include "TestFiles.h"

#include "system/NameBytes.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/stat.h>

// Paths as the game makes them: a player's name is its roster bytes, kept as NameBytes.
void writeFile(const QString& path, const QByteArray& bytes)
{
    std::FILE* file = std::fopen(NameBytes::encode(path).constData(), "wb");
    QVERIFY2(file, qPrintable(path));
    const std::size_t written = std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), file);
    QCOMPARE(std::fclose(file), 0);
    QCOMPARE(qsizetype(written), bytes.size());
}

QByteArray readFile(const QString& path)
{
    std::FILE* file = std::fopen(NameBytes::encode(path).constData(), "rb");
    if (!file)
        return QByteArray();
    QByteArray bytes;
    char chunk[4096];
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
        bytes.append(chunk, qsizetype(got));
    std::fclose(file);
    return bytes;
}

DiskFullAfter::DiskFullAfter(long long limit)
{
    struct rlimit current = {};
    getrlimit(RLIMIT_FSIZE, &current);
    m_softLimit = current.rlim_cur;
    m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    current.rlim_cur = rlim_t(limit);
    if (setrlimit(RLIMIT_FSIZE, &current) != 0)
        qFatal("the file size limit could not be set");
}

DiskFullAfter::~DiskFullAfter()
{
    struct rlimit current = {};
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

WorkingFolder::WorkingFolder(const QString& folder)
    : m_before(QDir::currentPath())
{
    if (!QDir::setCurrent(folder))
        qFatal("cannot work in %s", qPrintable(folder));
}

WorkingFolder::~WorkingFolder() { QDir::setCurrent(m_before); }

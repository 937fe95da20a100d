#include "TestFolder.h"

#include "system/ProgramFolder.h"
#include "system/SafeFile.h"

#include <QDir>
#include <QLocale>

TestFolder::TestFolder()
{
    // A sitting that keeps its files, whatever a test before it played.
    SafeFile::setInMemory(false);
    ProgramFolder::setPath(m_folder.path());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

TestFolder::~TestFolder()
{
    SafeFile::setInMemory(false);
    // Undone only while it is still this folder: a test that makes a fresh one first and drops
    // this one after must keep the new one's.
    if (ProgramFolder::path() == m_folder.path())
        ProgramFolder::setPath(QString());
}

QString TestFolder::file(const QString& name) const { return QDir(m_folder.path()).filePath(name); }

#pragma once

#include <QString>
#include <QTemporaryDir>

// A fresh temporary folder that is the program's folder while it lives, with the figures in US
// English as the players' files and screens are checked in. Its sitting keeps its files: one in
// memory (SafeFile::inMemory) ends with it.
class TestFolder
{
public:
    TestFolder();
    ~TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    QString path() const { return m_folder.path(); }
    QString file(const QString& name) const;

private:
    QTemporaryDir m_folder;
};

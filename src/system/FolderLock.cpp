#include "FolderLock.h"

#include <QDir>

FolderLock::FolderLock(const QString& folder)
    : m_lock(QDir(folder).filePath(QLatin1String(FileName)))
{
    // Held for the whole run: age never makes it stale, only the end of the copy that made it.
    m_lock.setStaleLockTime(0);
    if (m_lock.tryLock(0))
        m_outcome = Outcome::Held;
    else if (m_lock.error() == QLockFile::LockFailedError)
        m_outcome = Outcome::HeldByAnother;
    else
        m_outcome = Outcome::NotPossible;
}

#pragma once

#include <QString>

// One copy of the game on a players' folder at a time: the hidden lock file in that folder, held
// for as long as this object lives. Two copies would each save the record they loaded over the
// other's games, and one's start-up clean-up could take the other's save in flight.
//
// The lock is the file's advisory lock (flock), which the system lets go of the moment the copy
// holding it ends, however it ends; the file's contents (the copy's process, program and host)
// only tell who made it. So a running copy's lock never grows stale, and nothing else that stands
// at the file's name keeps a copy from starting: a lock file that no copy holds (left by a copy
// that was killed, even between making the file and writing it) is taken over at once, and what
// the game never makes there (a link, a folder, a special file, a file that cannot be read or
// holds no lock) is moved aside like a damaged record, never followed or emptied. Copies that
// start at the same moment take turns at this through the folder's own advisory lock.
class FolderLock
{
public:
    enum class Outcome {
        Held,           // this copy has the folder
        HeldByAnother,  // another copy of the game runs on it
        NotPossible,    // no lock can be made there (a folder that cannot be written)
    };

    explicit FolderLock(const QString& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    Outcome outcome() const { return m_outcome; }
    bool held() const { return m_outcome == Outcome::Held; }

    // What stood in the lock's place that the game never makes there ("a link"), and the name it
    // has been moved aside to; both empty when there was nothing of the kind.
    QString found() const { return m_found; }
    QString keptAs() const { return m_keptAs; }
    // Why no lock could be made, when one could not: the system's reason, or what stands in the
    // way and could not be moved. Empty otherwise.
    QString reason() const { return m_reason; }

    // Hidden, and no player file: the roster and the records never hold the lock.
    static constexpr const char* FileName = ".vantaro.lock";

private:
    enum class Step { Free, Taken, Retry, Refused, Failed };

    Step clearPlace();
    Step moveAside(const QString& what);
    Step make();

    QString m_path;
    int m_fd = -1;
    Outcome m_outcome = Outcome::NotPossible;
    QString m_found;
    QString m_keptAs;
    QString m_reason;
};

#pragma once

#include <QLockFile>
#include <QString>

// One copy of the game on a players' folder at a time: the toolkit's lock file in that folder,
// held for as long as this object lives. Two copies would each save the record they loaded over
// the other's games, and one's start-up clean-up could take the other's save in flight. A lock
// left by a copy that was killed is taken over at once; a running copy's never grows stale.
class FolderLock
{
public:
    enum class Outcome {
        Held,           // this copy has the folder
        HeldByAnother,  // another copy of the game runs on it
        NotPossible,    // no lock can be made there (a folder that cannot be written)
    };

    explicit FolderLock(const QString& folder);

    Outcome outcome() const { return m_outcome; }
    bool held() const { return m_outcome == Outcome::Held; }

    // Hidden, and no player file: the roster and the records never hold the lock.
    static constexpr const char* FileName = ".vantaro.lock";

private:
    QLockFile m_lock;
    Outcome m_outcome;
};

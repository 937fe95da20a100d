#include "HistoryFile.h"

// A stand-in until the history's format is written: no history yet.
HistoryLoad loadHistory(const QString& playerName)
{
    Q_UNUSED(playerName);
    return {};
}

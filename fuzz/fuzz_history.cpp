// Any bytes as a player's history file: the reader must stop cleanly, whatever it is given, and
// every game it reads must be written back to a line that reads as the same game.
#include "core/HistoryFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const HistoryFile::Parsed parsed = HistoryFile::parse(bytes);
    if (!parsed.known && (!parsed.games.isEmpty() || parsed.skipped != 0))
        __builtin_trap();
    for (const PlayedGame& game : parsed.games) {
        const QByteArray line = HistoryFile::formatLine(game);
        // A game of several cards is a line of format 2, which reads a game of one card too.
        const std::optional<PlayedGame> again = HistoryFile::parseLine(QByteArrayView(line).chopped(1), 2);
        if (!again || !(*again == game))
            __builtin_trap();
    }
    HistoryFile::parseLine(bytes);
    HistoryFile::parseLine(bytes, 2);
    return 0;
}

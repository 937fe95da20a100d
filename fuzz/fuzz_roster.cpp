// Any bytes as the roster player.dat.
#include "players/Roster.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QStringList names = Roster::parse(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (names.size() > qsizetype(size) + 1)
        __builtin_trap();
    return 0;
}

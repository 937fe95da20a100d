// Any bytes as the roster player.dat: every name read is bytes of the file, given back exactly.
#include "players/Roster.h"
#include "system/NameBytes.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList names = Roster::parse(bytes);
    if (names.size() > qsizetype(size) + 1)
        __builtin_trap();
    for (const QString& name : names) {
        const QByteArray back = NameBytes::encode(name);
        if (!bytes.contains(back) || NameBytes::decode(back) != name)
            __builtin_trap();
    }
    return 0;
}

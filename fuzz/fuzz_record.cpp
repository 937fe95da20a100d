// Any bytes as a player's record file: the reader must stop cleanly, whatever it is given.
#include "core/RecordFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    PlayerRecordTable record;
    const int filled = RecordFile::parse(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), record);
    if (filled < 0 || filled > PlayerRecordTable::Cells)
        __builtin_trap();
    if (filled == PlayerRecordTable::Cells) {
        // A whole record written back reads the same.
        PlayerRecordTable again;
        if (RecordFile::parse(RecordFile::format(record), again) != PlayerRecordTable::Cells || !(again == record))
            __builtin_trap();
    }
    return 0;
}

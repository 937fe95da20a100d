// Any bytes as a help topic: the reader must show what it can, never crash or hang.
#include "help/RtfReader.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>

// libFuzzer declares it so: the pointers are its to hand in, not ours to make const.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)  // NOLINT(readability-non-const-parameter)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QTextDocument document;
    RtfReader::read(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), document);
    return 0;
}

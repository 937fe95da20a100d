// Any bytes as a help topic: the reader must show what it can, never crash or hang.
#include "help/RtfReader.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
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

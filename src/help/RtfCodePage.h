#pragma once

#include <QByteArray>
#include <QString>

#include <map>
#include <memory>

class QStringDecoder;

// Turns the bytes of an RTF document's text (\'hh escapes and 8-bit characters) into text by the
// document's code page. Windows-1252, the code page of nearly every help text, is our own table;
// other code pages use the toolkit's converters where it has them and fall back to 1252.
class RtfCodePage
{
public:
    RtfCodePage();
    ~RtfCodePage();
    RtfCodePage(const RtfCodePage&) = delete;
    RtfCodePage& operator=(const RtfCodePage&) = delete;

    static constexpr int Ansi = 1252;

    // The code page of a font's \fcharset, or 0 when the charset means "the document's own".
    static int ofCharset(int charset);

    // Appends the text of bytes in code page to out; undefined bytes give nothing.
    void decode(int codePage, const QByteArray& bytes, QString& out);

    // Windows-1252 for one byte; a null QChar for the bytes it leaves undefined.
    static QChar fromAnsi(unsigned char byte);

private:
    QStringDecoder* decoderFor(int codePage);

    std::map<int, std::unique_ptr<QStringDecoder>> m_decoders;  // null entry: the toolkit lacks it
};

#include "RtfCodePage.h"

#include <QStringDecoder>

namespace {

// 0x80..0x9F of Windows-1252; 0 marks the five bytes the code page leaves undefined. The other
// bytes are Latin-1.
constexpr char16_t AnsiHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

QByteArray converterName(int codePage)
{
    switch (codePage) {
    case 932:
        return "Shift_JIS";
    case 936:
        return "GBK";
    case 949:
        return "windows-949";
    case 950:
        return "Big5";
    case 10000:
        return "macintosh";
    case 65001:
        return "UTF-8";
    default:
        break;
    }
    if (codePage == 874 || (codePage >= 1250 && codePage <= 1258))
        return "windows-" + QByteArray::number(codePage);
    return "cp" + QByteArray::number(codePage);
}

}  // namespace

RtfCodePage::RtfCodePage() = default;
RtfCodePage::~RtfCodePage() = default;

int RtfCodePage::ofCharset(int charset)
{
    switch (charset) {
    case 77:
        return 10000;
    case 128:
        return 932;
    case 129:
        return 949;
    case 134:
        return 936;
    case 136:
        return 950;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    default:
        return 0;  // ANSI, default, symbol and the rest read as the document's code page
    }
}

QChar RtfCodePage::fromAnsi(unsigned char byte)
{
    if (byte >= 0x80 && byte < 0xA0)
        return QChar(AnsiHigh[byte - 0x80]);
    return QChar(char16_t(byte));
}

QStringDecoder* RtfCodePage::decoderFor(int codePage)
{
    auto found = m_decoders.find(codePage);
    if (found != m_decoders.end())
        return found->second.get();
    auto decoder = std::make_unique<QStringDecoder>(converterName(codePage).constData(),
                                                    QStringConverter::Flag::Stateless);
    if (!decoder->isValid())
        decoder.reset();
    return m_decoders.emplace(codePage, std::move(decoder)).first->second.get();
}

void RtfCodePage::decode(int codePage, const QByteArray& bytes, QString& out)
{
    QStringDecoder* decoder = codePage == Ansi ? nullptr : decoderFor(codePage);
    if (!decoder) {
        out.reserve(out.size() + bytes.size());
        for (char b : bytes) {
            const QChar c = fromAnsi(static_cast<unsigned char>(b));
            if (!c.isNull())
                out.append(c);
        }
        return;
    }
    out.append(decoder->decode(bytes));
}

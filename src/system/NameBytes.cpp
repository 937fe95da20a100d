#include "NameBytes.h"

#include <array>

namespace NameBytes {

namespace {

constexpr char16_t EscapeBase = 0xDC00;  // + the byte, 0x80..0xFF

// Whether the character at i stands for a byte: a lone surrogate of the range, not the second half
// of a pair (which a character beyond the first 65,536 is made of).
bool isEscapeAt(const QString& name, qsizetype i)
{
    const char16_t c = name.at(i).unicode();
    return c >= EscapeBase + 0x80 && c <= EscapeBase + 0xFF && !(i > 0 && name.at(i - 1).isHighSurrogate());
}

// The length of the valid UTF-8 sequence at p (1 for ASCII), or 0 when there is none; its code
// point in code. Decoded here, as the toolkit's decoders drop a byte-order mark they start with.
int validSequence(const unsigned char* p, qsizetype left, char32_t& code)
{
    const unsigned char lead = p[0];
    code = lead;
    if (lead < 0x80)
        return 1;
    int length = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        least = 0x80;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        least = 0x800;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        least = 0x10000;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (left < length)
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (p[i] & 0x3F);
    }
    // Overlong forms, surrogates and code points past Unicode are no UTF-8.
    if (code < least || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        return 0;
    return length;
}

// Windows-1252 at 0x80..0x9F; the rest of the upper half is Latin-1. Its five unused places are
// 0x0000: Undefined.
constexpr char16_t Undefined = 0x0000;
constexpr std::array<char16_t, 32> Windows1252 = {0x20AC, 0x0000, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x0000, 0x017D, 0x0000,
                                                  0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x0000, 0x017E, 0x0178};

bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// What shows as nothing, or as a space that cannot be told from another one.
bool isHidden(char32_t c)
{
    if (c == U' ')
        return false;
    const QChar::Category category = QChar::category(c);
    return QChar::isSpace(c) || category == QChar::Other_Control || category == QChar::Other_Format
           || category == QChar::Other_Surrogate;
}

QString escaped(const char* prefix, uint value, int digits)
{
    return QLatin1String(prefix) + QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0'));
}

enum class Bytes { Readable, AsCodes };

QString onScreen(const QString& name, Bytes bytes)
{
    QString shown;
    shown.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (isEscapeAt(name, i)) {
            const char16_t byte = name.at(i).unicode() - EscapeBase;
            const char16_t read = byte < 0xA0 ? Windows1252.at(byte - 0x80) : byte;
            if (bytes == Bytes::Readable && read != Undefined && !isHidden(read))
                shown += QChar(read);
            else
                shown += escaped("\\x", byte, 2);
            continue;
        }
        char32_t c = name.at(i).unicode();
        qsizetype length = 1;
        if (name.at(i).isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(name.at(i), name.at(i + 1));
            length = 2;
        }
        if (c == U'\\')
            shown += QStringLiteral("\\\\");
        else if (isHidden(c))
            shown += c > 0xFFFF ? escaped("\\U", c, 8) : escaped("\\u", c, 4);
        else
            shown += QStringView(name).mid(i, length);
        i += length - 1;
    }
    return shown;
}

}  // namespace

QString decode(const QByteArray& bytes)
{
    QString name;
    name.reserve(bytes.size());
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    qsizetype i = 0;
    while (i < bytes.size()) {
        char32_t code = 0;
        const int length = validSequence(p + i, bytes.size() - i, code);
        if (length == 0) {
            name.append(QChar(char16_t(EscapeBase + p[i])));
            ++i;
        } else {
            if (QChar::requiresSurrogates(code)) {
                name.append(QChar(QChar::highSurrogate(code)));
                name.append(QChar(QChar::lowSurrogate(code)));
            } else {
                name.append(QChar(char16_t(code)));
            }
            i += length;
        }
    }
    return name;
}

QByteArray encode(const QString& name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype run = 0;  // where the characters not yet encoded begin
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (!isEscapeAt(name, i))
            continue;
        bytes += QStringView(name).mid(run, i - run).toUtf8();
        bytes += char(name.at(i).unicode() - EscapeBase);
        run = i + 1;
    }
    bytes += QStringView(name).mid(run).toUtf8();
    return bytes;
}

QString trimBlanks(const QString& name)
{
    qsizetype start = 0;
    qsizetype end = name.size();
    while (start < end && isBlank(name.at(start)))
        ++start;
    while (end > start && isBlank(name.at(end - 1)))
        --end;
    return name.mid(start, end - start);
}

QString display(const QString& name) { return onScreen(name, Bytes::Readable); }

QString displayBytes(const QString& name) { return onScreen(name, Bytes::AsCodes); }

}  // namespace NameBytes

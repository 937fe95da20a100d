#include "help/RtfReader.h"

#include "system/Units.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// The document's text with paragraphs as "\n"; line breaks, tabs and no-break spaces kept.
QString textOf(const QTextDocument& document)
{
    QString text = document.toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

QString colorName(const QBrush& brush) { return brush.color().name(); }

// The formats at the first character of probe, as words: "bold", "px=20", "fg=#ff0000",
// "align=center", "left=60" and so on.
QSet<QString> formatsAt(const QTextDocument& document, const QString& probe)
{
    const int at = int(textOf(document).indexOf(probe));
    if (at < 0)
        return {QStringLiteral("<not found>")};
    QTextCursor cursor(const_cast<QTextDocument*>(&document));
    cursor.setPosition(at + 1);
    const QTextCharFormat chars = cursor.charFormat();
    const QTextBlockFormat block = cursor.blockFormat();

    QSet<QString> words;
    if (chars.fontWeight() >= QFont::Bold)
        words << QStringLiteral("bold");
    if (chars.fontItalic())
        words << QStringLiteral("italic");
    if (chars.fontUnderline())
        words << QStringLiteral("underline");
    if (chars.fontStrikeOut())
        words << QStringLiteral("strike");
    if (chars.hasProperty(QTextFormat::FontPixelSize))
        words << QStringLiteral("px=%1").arg(chars.intProperty(QTextFormat::FontPixelSize));
    if (!chars.fontFamilies().toStringList().isEmpty())
        words << QStringLiteral("family=") + chars.fontFamilies().toStringList().first().replace(u' ', u'_');
    if (chars.hasProperty(QTextFormat::ForegroundBrush))
        words << QStringLiteral("fg=") + colorName(chars.foreground());
    if (chars.hasProperty(QTextFormat::BackgroundBrush))
        words << QStringLiteral("bg=") + colorName(chars.background());
    if (chars.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        words << QStringLiteral("super");
    if (chars.verticalAlignment() == QTextCharFormat::AlignSubScript)
        words << QStringLiteral("sub");

    const Qt::Alignment h = block.alignment() & Qt::AlignHorizontal_Mask;
    if (h == Qt::AlignHCenter)
        words << QStringLiteral("align=center");
    else if (h == Qt::AlignRight)
        words << QStringLiteral("align=right");
    else if (h == Qt::AlignJustify)
        words << QStringLiteral("align=justify");
    else
        words << QStringLiteral("align=left");
    words << QStringLiteral("left=%1").arg(block.leftMargin()) << QStringLiteral("right=%1").arg(block.rightMargin())
          << QStringLiteral("indent=%1").arg(block.textIndent()) << QStringLiteral("before=%1").arg(block.topMargin())
          << QStringLiteral("after=%1").arg(block.bottomMargin());
    for (const QTextOption::Tab& tab : block.tabPositions())
        words << QStringLiteral("tab=%1%2").arg(tab.position).arg(tab.type == QTextOption::RightTab ? "r" : "");
    return words;
}

// Every word of expected is among the formats; a word starting with "!" is not.
void checkFormats(const QSet<QString>& formats, const QString& expected)
{
    for (const QString& word : expected.split(u' ', Qt::SkipEmptyParts)) {
        if (word.startsWith(u'!')) {
            QVERIFY2(!formats.contains(word.mid(1)),
                     qPrintable(word + " in " + QStringList(formats.values()).join(u' ')));
        } else {
            QVERIFY2(formats.contains(word), qPrintable(word + " not in " + QStringList(formats.values()).join(u' ')));
        }
    }
}

const QByteArray Fonts = R"({\fonttbl{\f0\fswiss\fcharset0 Arial;}{\f1\fnil Comic Sans MS;}})";
const QByteArray Colors = R"({\colortbl;\red255\green0\blue0;\red0\green0\blue255;})";

}  // namespace

class RtfReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void formats_data();
    void formats();
    void text_data();
    void text();
    void malformed_data();
    void malformed();
    void deepNestingNeitherRecursesNorLeaks();
    void arbitraryBytesNeverCrash();
    void runsShareOneFragment();
};

void RtfReaderTest::formats_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("probe");
    QTest::addColumn<QString>("expected");

    const QString px12 = QStringLiteral("px=%1").arg(Units::fontPixels(12));
    QTest::newRow("plain default") << QByteArray(R"({\rtf1\ansi Hello world})") << "Hello world"
                                   << "Hello"
                                   << "!bold !italic !underline align=left " + px12;
    QTest::newRow("bold on") << QByteArray(R"({\rtf1 a \b bold\b0  plain})") << "a bold plain"
                             << "bold"
                             << "bold";
    QTest::newRow("bold off") << QByteArray(R"({\rtf1 a \b bold\b0  plain})") << "a bold plain"
                              << "plain"
                              << "!bold";
    QTest::newRow("italic underline strike") << QByteArray(R"({\rtf1 \i\ul\strike x\i0\ulnone\strike0 y})") << "xy"
                                             << "x"
                                             << "italic underline strike";
    QTest::newRow("formats end with the group") << QByteArray(R"({\rtf1 {\b\i in} out})") << "in out"
                                                << "out"
                                                << "!bold !italic";
    QTest::newRow("plain resets characters") << QByteArray(R"({\rtf1\b\i\fs40 a\plain b})") << "ab"
                                             << "b"
                                             << "!bold !italic " + px12;
    QTest::newRow("size in half points") << QByteArray(R"({\rtf1\fs40 big})") << "big"
                                         << "big" << QStringLiteral("px=%1").arg(Units::fontPixels(20));
    QTest::newRow("absurd size clamped") << QByteArray(R"({\rtf1\fs2000000000 huge})") << "huge"
                                         << "huge" << QStringLiteral("px=%1").arg(Units::fontPixels(144));
    QTest::newRow("font from the table") << QByteArray("{\\rtf1" + Fonts + "\\f1 comic \\f0 arial}") << "comic arial"
                                         << "comic"
                                         << "family=Comic_Sans_MS";
    QTest::newRow("default font") << QByteArray("{\\rtf1\\deff1" + Fonts + "text}") << "text"
                                  << "text"
                                  << "family=Comic_Sans_MS";
    QTest::newRow("colour") << QByteArray("{\\rtf1" + Colors + R"(\cf1 red\cf2 blue\cf0 auto})") << "redblueauto"
                            << "red"
                            << "fg=#ff0000";
    QTest::newRow("colour 0 is auto") << QByteArray("{\\rtf1" + Colors + "\\cf1 red\\cf0 auto}") << "redauto"
                                      << "auto"
                                      << "!fg=#ff0000";
    QTest::newRow("colour past the table is auto") << QByteArray("{\\rtf1" + Colors + "\\cf9 far}") << "far"
                                                   << "far"
                                                   << "!fg=#ff0000";
    QTest::newRow("highlight") << QByteArray("{\\rtf1" + Colors + "\\highlight2 marked}") << "marked"
                               << "marked"
                               << "bg=#0000ff";
    QTest::newRow("centred") << QByteArray(R"({\rtf1\pard\qc mid\par\pard\qr end\par\pard\qj full\par\pard left})")
                             << "mid\nend\nfull\nleft"
                             << "mid"
                             << "align=center";
    QTest::newRow("right") << QByteArray(R"({\rtf1\pard\qc mid\par\pard\qr end\par})") << "mid\nend"
                           << "end"
                           << "align=right";
    QTest::newRow("justified") << QByteArray(R"({\rtf1\qj full})") << "full"
                               << "full"
                               << "align=justify";
    QTest::newRow("pard resets the paragraph") << QByteArray(R"({\rtf1\qc\li720 a\par\pard b})") << "a\nb"
                                               << "b"
                                               << "align=left left=0";
    QTest::newRow("paragraph formats at its end apply") << QByteArray(R"({\rtf1 a\qc\par})") << "a"
                                                        << "a"
                                                        << "align=center";
    QTest::newRow("last paragraph mark keeps the paragraph's formats") << QByteArray(R"({\rtf1\qr a\par\pard})") << "a"
                                                                       << "a"
                                                                       << "align=right";
    QTest::newRow("indents and spacing in twips") << QByteArray(R"({\rtf1\li720\ri360\fi-240\sb120\sa240 x})") << "x"
                                                  << "x"
                                                  << "left=60 right=30 indent=-20 before=10 after=20";
    QTest::newRow("tab stops") << QByteArray(R"({\rtf1\tx1200\tqr\tx2400 a\tab b\tab c})") << "a\tb\tc"
                               << "a"
                               << "tab=100 tab=200r";
    QTest::newRow("tab stops of a hanging indent")
        << QByteArray(R"({\rtf1\fi-240\li360\tx360\tx1560 \bullet\tab item\tab more})")
        << QStringLiteral("\u2022\titem\tmore") << "item"
        << "left=30 indent=-20 tab=20 tab=120";
    QTest::newRow("superscript") << QByteArray(R"({\rtf1 x\super 2\nosupersub  y})") << "x2 y"
                                 << "2"
                                 << "super";
    QTest::newRow("subscript ends") << QByteArray(R"({\rtf1 x\sub i\nosupersub  y})") << "xi y"
                                    << " y"
                                    << "!sub";
}

void RtfReaderTest::formats()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QFETCH(QString, probe);
    QFETCH(QString, expected);

    QTextDocument document;
    QVERIFY(RtfReader::read(rtf, document));
    QCOMPARE(textOf(document), text);
    checkFormats(formatsAt(document, probe), expected);
}

void RtfReaderTest::text_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");

    QTest::newRow("paragraphs and line breaks")
        << QByteArray(R"({\rtf1 one\par two\line three\tab four})") << QStringLiteral("one\ntwo\u2028three\tfour");
    QTest::newRow("last paragraph mark leaves no empty line") << QByteArray(R"({\rtf1 a\par b\par})") << "a\nb";
    QTest::newRow("empty paragraphs kept") << QByteArray(R"({\rtf1 a\par\par b})") << "a\n\nb";
    QTest::newRow("line ends in the file are no text") << QByteArray("{\\rtf1 a\r\nb\nc}") << "abc";
    QTest::newRow("backslash before a line end is a paragraph") << QByteArray("{\\rtf1 a\\\nb}") << "a\nb";
    QTest::newRow("escaped symbols") << QByteArray(R"({\rtf1 \\ \{ \}})") << "\\ { }";
    QTest::newRow("no-break space, optional and no-break hyphen")
        << QByteArray(R"({\rtf1 a\~b\-c\_d})") << QStringLiteral("a\u00A0b\u00ADc\u2011d");
    QTest::newRow("dashes, bullet and quotes")
        << QByteArray(R"({\rtf1\emdash\endash\bullet\lquote\rquote\ldblquote\rdblquote})")
        << QStringLiteral("\u2014\u2013\u2022\u2018\u2019\u201C\u201D");
    QTest::newRow("unicode with its fallback") << QByteArray(R"({\rtf1 \u8364?5})") << QStringLiteral("\u20AC5");
    QTest::newRow("unicode above 32767 written negative")
        << QByteArray(R"({\rtf1 \u-30050?})") << QStringLiteral("\u8A9E");
    QTest::newRow("uc0 has no fallback") << QByteArray(R"({\rtf1\uc0\u233 x})") << QStringLiteral("\u00E9x");
    QTest::newRow("uc2 skips two") << QByteArray(R"({\rtf1\uc2\u233 abc})") << QStringLiteral("\u00E9c");
    QTest::newRow("fallback as a hex escape") << QByteArray(R"({\rtf1 \u233\'e9x})") << QStringLiteral("\u00E9x");
    QTest::newRow("uc ends with its group") << QByteArray(R"({\rtf1{\uc2 x}\u233 ab})") << QStringLiteral("x\u00E9b");
    QTest::newRow("surrogate pair") << QByteArray(R"({\rtf1 \u-10179?\u-8704?})") << QStringLiteral("\U0001F600");
    QTest::newRow("1252 hex escapes") << QByteArray(R"({\rtf1\ansi \'e9t\'e9 \'80 \'93q\'94 \'85})")
                                      << QStringLiteral("\u00E9t\u00E9 \u20AC \u201Cq\u201D \u2026");
    QTest::newRow("1252 undefined byte") << QByteArray(R"({\rtf1 a\'81b})") << "ab";
    QTest::newRow("8-bit text read as 1252")
        << QByteArray("{\\rtf1 caf\xe9 \x80}") << QStringLiteral("caf\u00E9 \u20AC");
    QTest::newRow("another code page") << QByteArray(R"({\rtf1\ansi\ansicpg1251 \'cf\'f0\'e8})")
                                       << QStringLiteral("\u041F\u0440\u0438");
    QTest::newRow("code page of a font") << QByteArray(
        R"({\rtf1{\fonttbl{\f0 Arial;}{\f1\fcharset204 Arial Cyr;}}a\f1\'cf})")
                                         << QStringLiteral("a\u041F");
    QTest::newRow("unknown code page falls back to 1252")
        << QByteArray(R"({\rtf1\ansicpg54321 \'e9})") << QStringLiteral("\u00E9");
    QTest::newRow("header tables are no text") << QByteArray("{\\rtf1" + Fonts + Colors + "text}") << "text";
    QTest::newRow("skipped destinations")
        << QByteArray(R"({\rtf1{\info{\title T}{\author A}}{\stylesheet{\s0 Normal;}})"
                      R"({\*\generator X;}{\pict\pngblip 89504e47}{\*\unknown zzz}text})")
        << "text";
    QTest::newRow("field shows its result")
        << QByteArray(R"({\rtf1{\field{\*\fldinst HYPERLINK "x"}{\fldrslt shown}}})") << "shown";
    QTest::newRow("list text shown, list definition not")
        << QByteArray(R"({\rtf1{\pntext\bullet\tab}{\*\pn\pnlvlblt{\pntxtb\bullet}}item})")
        << QStringLiteral("\u2022\titem");
    QTest::newRow("hidden text") << QByteArray(R"({\rtf1 a{\v hidden}b})") << "ab";
    QTest::newRow("binary data skipped") << QByteArray(R"({\rtf1 a{\pict\bin3 {{{}b})") << "ab";
    QTest::newRow("unknown words are not shown")
        << QByteArray(R"({\rtf1 one \foo two \bar12 three\zzz-5  four})") << "one two three four";
    QTest::newRow("a word longer than any known") << QByteArray("{\\rtf1 a\\" + QByteArray(200, 'b') + " c}") << "ac";
    QTest::newRow("text after the document is not read") << QByteArray(R"({\rtf1 a}b)") << "a";
}

void RtfReaderTest::text()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);

    QTextDocument document;
    QVERIFY(RtfReader::read(rtf, document));
    QCOMPARE(textOf(document), text);
}

void RtfReaderTest::malformed_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isRtf");

    QTest::newRow("empty") << QByteArray() << "" << false;
    QTest::newRow("plain text") << QByteArray("just words") << "just words" << false;
    QTest::newRow("extra closing braces") << QByteArray(R"({\rtf1 a}}}})") << "a" << true;
    QTest::newRow("stray closing brace inside") << QByteArray("{\\rtf1 {a}}b}") << "a" << true;
    QTest::newRow("missing closing braces") << QByteArray(R"({\rtf1 {\b a)") << "a" << true;
    QTest::newRow("cut off in a control word") << QByteArray(R"({\rtf1 ab\b)") << "ab" << true;
    QTest::newRow("cut off in a parameter") << QByteArray(R"({\rtf1 ab\fs4)") << "ab" << true;
    QTest::newRow("cut off after a minus") << QByteArray(R"({\rtf1 ab\li-)") << "ab" << true;
    QTest::newRow("cut off after a backslash") << QByteArray("{\\rtf1 ab\\") << "ab" << true;
    QTest::newRow("cut off in a hex escape") << QByteArray(R"({\rtf1 ab\')") << "ab" << true;
    QTest::newRow("cut off after one hex digit") << QByteArray(R"({\rtf1 ab\'e)") << "ab" << true;
    QTest::newRow("not hex") << QByteArray(R"({\rtf1 a\'zzb})") << "azzb" << true;
    QTest::newRow("bin past the end") << QByteArray(R"({\rtf1 a\bin999999 xyz})") << "a" << true;
    QTest::newRow("bin of the largest length") << QByteArray(R"({\rtf1 a\bin99999999999999999999 xyz})") << "a" << true;
    QTest::newRow("bin negative") << QByteArray(R"({\rtf1 a\bin-5 x})") << "ax" << true;
    QTest::newRow("parameter with very many digits")
        << QByteArray("{\\rtf1\\fs" + QByteArray(5000, '9') + " x}") << "x" << true;
    QTest::newRow("unicode out of range")
        << QByteArray(R"({\rtf1 \u99999?a\u-40000?b\u0?c\u-2147483648?d\u2147483647?e})") << "abcde" << true;
    QTest::newRow("lone surrogates") << QByteArray(R"({\rtf1 \u-10179?a\u-8704?b})") << "ab" << true;
    QTest::newRow("unicode control characters")
        << QByteArray(R"({\rtf1 a\u0?\u7?\u13?\u8233?\u65532?b})") << "ab" << true;
    QTest::newRow("control bytes in text") << QByteArray("{\\rtf1 a\x01\x7f\x1b\x00"
                                                         "b}",
                                                         14)
                                           << "ab" << true;
    QTest::newRow("colour table damaged")
        << QByteArray(R"({\rtf1{\colortbl\red999\green-4;;}\cf1 x\cf-3 y})") << "xy" << true;
    QTest::newRow("font table never closed") << QByteArray(R"({\rtf1{\fonttbl{\f0 Arial;}{\f1 Cut)") << "" << true;
    QTest::newRow("fallback count absurd") << QByteArray(R"({\rtf1\uc2000000000\u233 abcdefghijklmnopqrstuvwxyz})")
                                           << QStringLiteral("\u00E9qrstuvwxyz") << true;
}

void RtfReaderTest::malformed()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QFETCH(bool, isRtf);

    QTextDocument document;
    QCOMPARE(RtfReader::read(rtf, document), isRtf);
    QCOMPARE(textOf(document), text);
}

void RtfReaderTest::deepNestingNeitherRecursesNorLeaks()
{
    const int depth = 100000;
    const QByteArray rtf = "{\\rtf1 " + QByteArray(depth, '{') + "\\b deep" + QByteArray(depth, '}') + " end}";
    QTextDocument document;
    QVERIFY(RtfReader::read(rtf, document));
    QCOMPARE(textOf(document), QStringLiteral("deep end"));
    checkFormats(formatsAt(document, QStringLiteral("deep")), QStringLiteral("bold"));
    checkFormats(formatsAt(document, QStringLiteral(" end")), QStringLiteral("!bold"));

    // Never closed at all.
    QVERIFY(RtfReader::read("{\\rtf1 " + QByteArray(depth, '{') + "x", document));
    QCOMPARE(textOf(document), QStringLiteral("x"));
}

void RtfReaderTest::arbitraryBytesNeverCrash()
{
    QRandomGenerator random(7);

    // A binary file renamed: no RTF document, nothing shown that is not text.
    QByteArray binary(65536, '\0');
    for (char& c : binary)
        c = char(random.bounded(256));
    QTextDocument document;
    QVERIFY(!RtfReader::read(binary, document));
    for (QChar c : textOf(document))
        QVERIFY(c == u'\n' || c == u'\t' || c.unicode() >= 0x20);

    // Damaged documents: bytes changed, cut and repeated at random.
    const QByteArray sample = R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0 Comic Sans MS;}})"
                              R"({\colortbl;\red0\green0\blue192;}\pard\qc\b\cf1\fs32 Title\par)"
                              R"(\pard\sa120\b0\cf0\fs20 caf\'e9 \u8364? {\*\x y}\tab\bin2 ab)"
                              R"({\pict\bin4 abcd}\line\uc2\u-30050 ??z\par})";
    for (int round = 0; round < 2000; ++round) {
        QByteArray damaged = sample;
        const int changes = 1 + random.bounded(8);
        for (int i = 0; i < changes; ++i) {
            const int at = random.bounded(int(damaged.size()));
            switch (random.bounded(3)) {
            case 0:
                damaged[at] = char(random.bounded(256));
                break;
            case 1:
                damaged.truncate(at);
                break;
            default:
                damaged.insert(at, damaged.mid(at, random.bounded(40)));
                break;
            }
            if (damaged.isEmpty())
                break;
        }
        RtfReader::read(damaged, document);
    }
}

void RtfReaderTest::runsShareOneFragment()
{
    QTextDocument document;
    QVERIFY(RtfReader::read(R"({\rtf1 abc\b\b0{} def{\i}ghi\plain})", document));
    QCOMPARE(textOf(document), QStringLiteral("abc defghi"));
    int fragments = 0;
    for (auto it = document.firstBlock().begin(); !it.atEnd(); ++it)
        ++fragments;
    QCOMPARE(fragments, 1);
}

QTEST_MAIN(RtfReaderTest)
#include "test_rtf_reader.moc"

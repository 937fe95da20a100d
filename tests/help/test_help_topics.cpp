#include "help/HelpTopic.h"

#include "TestSeams.h"

#include "game/Odds.h"
#include "game/PayTable.h"
#include "system/Numbers.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <memory>

// The twelve topics as they ship, read the way the viewer reads them.
class HelpTopicsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void readsAsAHelpPage_data();
    void readsAsAHelpPage();
    void gamesTopicHoldsBothPayTablesInFull_data();
    void gamesTopicHoldsBothPayTablesInFull();
    void gamesTopicTellsTheExactChances();
    void translatedChancesAgreeWithTheScreen_data();
    void translatedChancesAgreeWithTheScreen();

private:
    QTextDocument* load(const QString& file);

    std::unique_ptr<TestProgram> m_program;
    QTextDocument m_document;
};

void HelpTopicsTest::init()
{
    m_program = std::make_unique<TestProgram>();
    const QDir topics(QStringLiteral(VANTARO_HELP_TOPICS));
    for (const QString& file : topics.entryList({QStringLiteral("*.rtf")}, QDir::Files))
        QVERIFY(QFile::copy(topics.filePath(file), m_program->file(file)));
}

void HelpTopicsTest::cleanup() { m_program.reset(); }

QTextDocument* HelpTopicsTest::load(const QString& file)
{
    if (!HelpTopic::load(file, m_document))
        return nullptr;
    return &m_document;
}

void HelpTopicsTest::readsAsAHelpPage_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("mentions");

    QTest::newRow("opening") << "set1.rtf"
                             << "Welcome to Vantaro" << QStringList{"Select a Player", "$0.25", "Classic Keno"};
    QTest::newRow("players") << "setpl.rtf"
                             << "Players" << QStringList{"Create New Player", "Double-click", "EXIT"};
    QTest::newRow("money") << "setmo.rtf"
                           << "Money and the ATM"
                           << QStringList{"$20", "$50", "$100", "$0.25", "Check Account Balance"};
    QTest::newRow("speed") << "setsp.rtf"
                           << "Speed" << QStringList{"Slowest", "Slower", "Medium", "Faster", "Fastest"};
    QTest::newRow("bet") << "setbet.rtf"
                         << "Bet" << QStringList{"1 to 8 coins", "4000 credits"};
    QTest::newRow("games") << "setnum.rtf"
                           << "The Games" << QStringList{"Classic Keno", "Keno Wild", "20th ball is wild"};
    QTest::newRow("statistics") << "setst.rtf"
                                << "Statistics" << QStringList{"Clear Stats", "Percent of Wins", "TOT"};
    QTest::newRow("new card") << "setnc.rtf"
                              << "New Card" << QStringList{"NEW", "ten"};
    QTest::newRow("edit card") << "setec.rtf"
                               << "Edit Card" << QStringList{"EDIT", "HIT"};
    QTest::newRow("auto play") << "setauto.rtf"
                               << "Auto Play" << QStringList{"F10", "Maximum Number of Plays"};
    QTest::newRow("overview") << "setgo.rtf"
                              << "Overview" << QStringList{"PLAY", "Winner Paid", "Quit Game"};
    QTest::newRow("about") << "seta.rtf"
                           << "About Vantaro" << QStringList{"Version 1.1", "Quorvan"};
}

void HelpTopicsTest::readsAsAHelpPage()
{
    QFETCH(QString, file);
    QFETCH(QString, title);
    QFETCH(QStringList, mentions);

    const QTextDocument* page = load(file);
    QVERIFY2(page, qPrintable(file + " does not read as RTF"));
    const QString text = page->toPlainText();

    // A centred bold title, then more than one paragraph of text.
    const QTextBlock first = page->firstBlock();
    QCOMPARE(first.text(), title);
    QCOMPARE(first.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(first.begin().fragment().charFormat().fontWeight(), int(QFont::Bold));
    QVERIFY(page->blockCount() > 3);

    // Nothing of the markup shows.
    static const QRegularExpression markup(QStringLiteral(R"([\\{}]|\?\?|\bpnt|\bfs\d)"));
    QVERIFY2(!markup.match(text).hasMatch(), qPrintable(markup.match(text).captured()));
    for (QChar c : text)
        QVERIFY2(c == u'\n' || c == u'\t' || c.unicode() >= 0x20, qPrintable(file));

    for (const QString& mention : mentions)
        QVERIFY2(text.contains(mention), qPrintable(mention));
}

void HelpTopicsTest::gamesTopicHoldsBothPayTablesInFull_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<bool>("classic");

    QTest::newRow("Classic") << "Classic Keno pays" << true;
    QTest::newRow("Wild") << "Keno Wild pays" << false;
}

void HelpTopicsTest::gamesTopicHoldsBothPayTablesInFull()
{
    QFETCH(QString, heading);
    QFETCH(bool, classic);
    const GameVariant& variant = GameVariants::all()[classic ? 0 : 1];

    const QTextDocument* page = load(QStringLiteral("setnum.rtf"));
    QVERIFY(page);
    QTextBlock block = page->firstBlock();
    while (block.isValid() && block.text() != heading)
        block = block.next();
    QVERIFY(block.isValid());
    while (block.isValid() && !block.text().startsWith(QStringLiteral("Spots\t")))
        block = block.next();
    QVERIFY(block.isValid());

    // One row per number of spots: the spots, then the pay per coin for 2..10 hits.
    for (int spots = 2; spots <= 10; ++spots) {
        block = block.next();
        QVERIFY(block.isValid());
        const QStringList cells = block.text().split(u'\t');
        QCOMPARE(cells.size(), 10);
        QCOMPARE(cells.at(0), QString::number(spots));
        for (int hits = 2; hits <= 10; ++hits) {
            QString expected;
            if (hits <= spots) {
                const qint64 pay = PayTable::win(variant, spots, hits, 1);
                expected = pay > 0 ? QString::number(pay) : QStringLiteral("\u2013");
            }
            QCOMPARE(cells.at(hits - 1), expected);
        }
    }
}

// The chances in the help come from the same rule as the game's, so they cannot drift apart.
void HelpTopicsTest::gamesTopicTellsTheExactChances()
{
    const QTextDocument* page = load(QStringLiteral("setnum.rtf"));
    QVERIFY(page);
    QTextBlock block = page->firstBlock();
    while (block.isValid() && block.text() != QStringLiteral("Your chances"))
        block = block.next();
    while (block.isValid() && !block.text().startsWith(QStringLiteral("Spots\t")))
        block = block.next();
    QVERIFY(block.isValid());
    QCOMPARE(block.text(), QStringLiteral("Spots\tClassic returns\twins\tWild returns\twins"));

    const auto oneIn = [](const Odds::Fraction& chance) {
        return QStringLiteral("1 in ") + QString::number(double(chance.denominator) / double(chance.numerator), 'f', 2);
    };
    int generous = 0;
    for (int spots = 2; spots <= 10; ++spots) {
        block = block.next();
        QVERIFY(block.isValid());
        QStringList expected{QString::number(spots)};
        for (const GameVariant& variant : GameVariants::all()) {
            const Odds::Fraction ret = Odds::returnToPlayer(variant, spots);
            expected << Odds::percentText(ret) << oneIn(Odds::ofAnyWin(variant, spots));
            generous += ret.value() > 1.0;
        }
        QCOMPARE(block.text().split(u'\t'), expected);
    }
    QCOMPARE(generous, 3);
    QVERIFY(block.next().text().startsWith(QStringLiteral("Three tables give back more than they take")));
}

void HelpTopicsTest::translatedChancesAgreeWithTheScreen_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << "de";
    QTest::newRow("Spanish") << "es";
}

// The help's table of chances in a language writes each figure as the game screen's tips do in
// that language (a space before the percent sign reads as the screen's no-break one).
void HelpTopicsTest::translatedChancesAgreeWithTheScreen()
{
    QFETCH(QString, language);
    const QString name = QStringLiteral("setnum_%1.rtf").arg(language);
    QVERIFY(QFile::copy(QDir(QStringLiteral(VANTARO_HELP_TOPICS)).filePath(language + QStringLiteral("/setnum.rtf")),
                        m_program->file(name)));
    const QTextDocument* page = load(name);
    QVERIFY(page);
    QTextBlock block = page->firstBlock();
    // The table's first row: two spots, then the return and chance of a win of each game.
    while (block.isValid()
           && !(block.text().startsWith(QStringLiteral("2\t")) && block.text().split(u'\t').size() == 5
                && block.text().split(u'\t').at(1).endsWith(u'%')))
        block = block.next();
    QVERIFY(block.isValid());

    const QLocale before;
    QLocale::setDefault(QLocale(language));
    const auto asShown = [](QString text) { return text.replace(QChar(0x00A0), u' '); };
    QStringList shown, written;
    for (int spots = 2; spots <= 10 && block.isValid(); ++spots, block = block.next()) {
        const QStringList cells = block.text().split(u'\t');
        QCOMPARE(cells.size(), 5);
        QCOMPARE(cells.at(0), QString::number(spots));
        for (int v = 0; v < 2; ++v) {
            const GameVariant& variant = GameVariants::all()[std::size_t(v)];
            const Odds::Fraction win = Odds::ofAnyWin(variant, spots);
            shown << asShown(Odds::percentText(Odds::returnToPlayer(variant, spots)))
                  << Numbers::decimal(double(win.denominator) / double(win.numerator), 2);
            written << asShown(cells.at(1 + 2 * v)) << cells.at(2 + 2 * v).section(u' ', -1);
        }
    }
    QLocale::setDefault(before);
    QCOMPARE(shown.size(), 9 * 4);
    QCOMPARE(written, shown);
}

QTEST_MAIN(HelpTopicsTest)
#include "test_help_topics.moc"

#include "ScreenWords.h"

#include "support/ScreenControls.h"
#include "support/TestSeams.h"

#include "app/Startup.h"
#include "app/frmSplash.h"
#include "app/frmStart.h"
#include "autoplay/frmAuto.h"
#include "bank/frmBankBal.h"
#include "bank/frmCashMachine.h"
#include "game/GameVariant.h"
#include "game/frmCard.h"
#include "help/frmhelp.h"
#include "history/KeptGames.h"
#include "history/frmRecall.h"
#include "players/frmPlayer.h"
#include "resources/Pictures.h"
#include "stats/frmOddsChart.h"
#include "stats/frmStats.h"
#include "system/Money.h"
#include "system/Translations.h"
#include "widgets/Controls.h"
#include "widgets/MessageBoxes.h"
#include "widgets/PictureBox.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>
#include <QTextEdit>

#include <map>

namespace {

const QDir Source(QStringLiteral(VANTARO_SOURCE_DIR));

// Every screen as the tests open it, and the screens a Yes/No box can open over, with it.
const char* const Screens[] = {"splash",    "start",        "players",         "players, adding",
                               "teller",    "teller, cash", "balance",         "card",
                               "auto play", "statistics",   "statistics, all", "chart",
                               "help",      "recall",       "recall, board",   "recall, credits"};
const char* const Boxes[] = {"start, save question", "card, save question", "statistics, clear stats question"};

// The controls of window that take an access key, shown: buttons (a box's too), frames' titles,
// captions that name a buddy.
QList<std::pair<QString, QString>> accessKeyed(const QWidget& window)
{
    QList<std::pair<QString, QString>> keyed;  // the control's name and caption
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window) || widget->window() != &window)
            continue;
        QString caption;
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            caption = button->text();
        else if (const auto* frame = qobject_cast<const QGroupBox*>(widget))
            caption = frame->title();
        else if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->buddy())
            caption = label->text();
        if (ScreenWords::accessKey(caption) != 0)
            keyed.append({widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                         : widget->objectName(),
                          caption});
    }
    return keyed;
}

// What a screen shows in words: its title, captions, buttons, tips, the words painted into its
// pictures and the text of its pages.
QStringList wordsOf(const QWidget& window)
{
    QStringList words{window.windowTitle()};
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window))
            continue;
        words << widget->toolTip();
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            words << Controls::wholeText(label);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            words << button->text().remove(QLatin1Char('&'));
        else if (const auto* frame = qobject_cast<const QGroupBox*>(widget))
            words << frame->title().remove(QLatin1Char('&'));
        else if (const auto* picture = qobject_cast<const PictureBox*>(widget))
            words << Pictures::lettering(picture->pictureId());
        else if (const auto* page = qobject_cast<const QTextEdit*>(widget))
            words << page->toPlainText();
    }
    words.removeAll(QString());
    return words;
}

}  // namespace

// Every screen in the desktop's language, as the program starts under it (LANG): its title in
// that language, and every caption and button showing its whole text at its fixed size. Run under
// the C locale, German and Spanish: in English nothing is loaded and the same holds.
class TestTranslatedScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestProgram> program;
    std::unique_ptr<frmStart> start;
    std::unique_ptr<frmCard> card;
    WindowMessageBoxes boxes;

    // The screen of the row, and the Yes/No box the row opens over it, if any.
    std::pair<QWidget*, QMessageBox*> openWithBox(const QString& name)
    {
        if (!name.endsWith(QLatin1String(" question")))
            return {open(name), nullptr};
        QWidget* screen = open(name.section(QLatin1Char(','), 0, 0));
        boxes.ask(screen, QStringLiteral("?"), QStringLiteral("?"), {});
        return {screen, screen->findChild<QMessageBox*>()};
    }

    static std::unique_ptr<QWidget> ownedIfNew(QWidget* shown, const TestTranslatedScreens& test)
    {
        return std::unique_ptr<QWidget>(shown != test.start.get() && shown != test.card.get() ? shown : nullptr);
    }

    // The screen of that name (the row's), opened over the start screen or the game screen as the program
    // opens it.
    QWidget* open(const QString& name)
    {
        ProgramState& state = program->state;
        if (name == QLatin1String("splash"))
            return new frmSplash;
        if (name == QLatin1String("start"))
            return start.get();
        if (name.startsWith(QLatin1String("players"))) {
            auto* screen = new frmPlayer(state, start.get());
            if (name.endsWith(QLatin1String("adding")))
                control<QPushButton>(*screen, QStringLiteral("cmdCreatePlayer"))->click();
            return screen;
        }
        if (name.startsWith(QLatin1String("teller"))) {
            auto* screen = new frmCashMachine(state, start.get());
            if (name.endsWith(QLatin1String("cash")))
                control<QPushButton>(*screen, QStringLiteral("cmdone"))->click();
            return screen;
        }
        if (name == QLatin1String("balance"))
            return new frmBankBal(state, start.get());
        if (name == QLatin1String("card"))
            return card.get();
        if (name == QLatin1String("auto play"))
            return new frmAuto(state, card->round(), *card);
        if (name == QLatin1String("statistics"))
            return new frmStats(state, 5);
        if (name == QLatin1String("statistics, all")) {
            auto* screen = new frmStats(state, 5);
            control<QPushButton>(*screen, QStringLiteral("Command9"))->click();
            return screen;
        }
        if (name == QLatin1String("chart"))
            return new frmOddsChart(start.get(), state.session().record(), {}, 5);
        if (name == QLatin1String("help"))
            return new frmhelp(start.get());
        if (name.startsWith(QLatin1String("recall"))) {
            PlayedGame like;
            like.time = QDateTime(QDate(2027, 1, 2), QTime(15, 1));
            like.variant = QStringLiteral("Keno Wild");
            like.bet = 8;
            like.picks = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
            like.wildBall = true;
            like.hits = 10;
            like.win = 10000;
            like.creditsAfter = 123456;
            like.autoPlay = true;
            auto* screen = new frmRecall(card.get(), KeptGames::threeEras(like), CreditsBook{});
            if (name.endsWith(QLatin1String("board")))
                control<QPushButton>(*screen, QStringLiteral("cmdBoard"))->click();
            else if (name.endsWith(QLatin1String("credits")))
                control<QPushButton>(*screen, QStringLiteral("cmdCredits"))->click();
            return screen;
        }
        qFatal("no screen %s", qPrintable(name));
    }

    // Where a control's text is drawn, in the screen: a caption's lines as its alignment places
    // them, a button's caption in the middle of its face.
    static QRect textPlace(const QWidget& screen, const QWidget* control)
    {
        QRect place = control->rect();
        if (const auto* button = qobject_cast<const QPushButton*>(control)) {
            const QSize size = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
            place = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size.boundedTo(place.size()), place);
        } else if (const auto* label = qobject_cast<const QLabel*>(control)) {
            const QRect room = label->contentsRect();
            const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
            const QSize size =
                label->fontMetrics().boundingRect(room, flags | int(label->alignment()), label->text()).size();
            place = QStyle::alignedRect(Qt::LeftToRight, label->alignment(), size.boundedTo(room.size()), room);
        }
        return place.translated(control->mapTo(&screen, QPoint(0, 0)));
    }

    // The captions and buttons that are shown, with what is wrong with each: a text that does not
    // fit its place, runs out of the screen or over another text (a shadow lies under its own).
    static QStringList unfit(const QWidget& screen)
    {
        QStringList faults;
        const QRect inside = screen.rect();
        QList<std::pair<QRect, QString>> placed;
        for (const QWidget* control : screen.findChildren<QWidget*>()) {
            if (!control->isVisibleTo(&screen)
                || !(qobject_cast<const QLabel*>(control) || qobject_cast<const QPushButton*>(control)))
                continue;
            const auto* label = qobject_cast<const QLabel*>(control);
            const QString text = label ? Controls::wholeText(label) : static_cast<const QPushButton*>(control)->text();
            if (text.isEmpty())
                continue;
            if (!Controls::showsWhole(control))
                faults << QStringLiteral("%1 \"%2\" does not fit").arg(control->objectName(), text);
            const QRect place = textPlace(screen, control);
            if (!inside.contains(place))
                faults << QStringLiteral("%1 \"%2\" runs out of the screen").arg(control->objectName(), text);
            for (const auto& [other, otherText] : std::as_const(placed)) {
                // Two texts side by side keep a pixel or two between them.
                if (other.adjusted(-2, 0, 2, 0).intersects(place) && otherText != text)
                    faults << QStringLiteral("\"%1\" runs over \"%2\"").arg(text, otherText);
            }
            placed.append({place, text});
        }
        return faults;
    }

    static QString expected(const QString& english, const QString& german, const QString& spanish)
    {
        const QString language = Translations::language();
        return language == QLatin1String("de") ? german : language == QLatin1String("es") ? spanish : english;
    }

private slots:
    void initTestCase()
    {
        // The language as the program chooses it, from the catalogs as the build makes them.
        Translations::install(QLocale::system(), QStringLiteral(VANTARO_TRANSLATIONS_DIR));
        const QString all = qEnvironmentVariable("LC_ALL");
        const QString desktop = all.isEmpty() ? qEnvironmentVariable("LANG") : all;
        const QString wanted = desktop.left(3) == QLatin1String("de_") || desktop.left(3) == QLatin1String("es_")
                                   ? desktop.left(2)
                                   : QString();
        QCOMPARE(Translations::language(), wanted);
    }

    void init()
    {
        program = std::make_unique<TestProgram>();
        program->state.session().setPlayer(QStringLiteral("Ann"));
        program->state.session().setCell(1, 33, 400);
        // The figures as the program writes them in the language chosen (the test folder set US English).
        Money::chooseLocale();
        start = startUp(program->state);
        card = std::make_unique<frmCard>(program->state);
        card->round().setVariant(*GameVariants::byTitle(QStringLiteral("Classic Keno")));
        card->round().setCredits(400);
        for (int n = 1; n <= 5; ++n)
            card->round().toggle(n);
    }

    void cleanup()
    {
        card.reset();
        start.reset();
        program.reset();
    }

    // The title of each screen in the language, not left in English (the translators' words are
    // the catalog's to say), and every text of it fitting its place.
    void screen_data()
    {
        QTest::addColumn<QString>("titled");  // the control that shows the title; empty: the window's
        QTest::addColumn<QString>("english");
        const std::pair<const char*, const char*> titles[] = {
            {"", "Now Loading......................."},
            {"", " Vantaro by Quorvan"},
            {"cmdSelectNewPlayer", "&Select A Player"},
            {"cmdCreatePlayer", "&Add New Player"},
            {"lblTitle", "Welcome to The Bank of Quorvan's Vantaro!"},
            {"lbldone", "<---- Cancel"},
            {"lblTitle", "Your Current Bank Balance For Quorvan's Vantaro!"},
            {"lblCoinsPlayed", "Bet"},
            {"lbltop", "Auto Play"},
            {"lblStatTitle", "Displaying Stats for 5 Numbers Played"},
            {"lblStatTitle", "Displaying Stats for All Numbers Played"},
            {"", "Your Hits Against the Odds"},
            {"cmdExit", "&Exit"},
            {"lblTitle", "Game Recall"},
            {"lblSpan", "Count the draws of"},
            {"cmdDone", "Done"},
        };
        static_assert(std::size(titles) == std::size(Screens));
        for (std::size_t i = 0; i < std::size(Screens); ++i)
            QTest::newRow(Screens[i]) << QString::fromLatin1(titles[i].first) << QString::fromUtf8(titles[i].second);
    }

    void screen()
    {
        QFETCH(QString, titled);
        QFETCH(QString, english);
        QWidget* shown = open(QString::fromUtf8(QTest::currentDataTag()));
        const std::unique_ptr<QWidget> owned = ownedIfNew(shown, *this);
        QString title = shown->windowTitle();
        if (!titled.isEmpty()) {
            const auto* label = shown->findChild<QLabel*>(titled);
            title = label ? Controls::wholeText(label) : control<QPushButton>(*shown, titled)->text();
        } else if (title.isEmpty()) {
            title = shown->findChild<QLabel*>()->text();  // the splash has no window title: its first line
        }
        if (Translations::language().isEmpty())
            QCOMPARE(title, english);
        else
            QVERIFY2(!title.isEmpty() && title != english, qPrintable(title));
        const QStringList faults = unfit(*shown);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Alt and a letter presses one control of a window: two controls shown together, a box's
    // buttons with the screen it asks over, never share one.
    void accessKeys_data()
    {
        QTest::addColumn<QString>("unused");
        for (const char* name : Screens)
            QTest::newRow(name) << QString();
        for (const char* name : Boxes)
            QTest::newRow(name) << QString();
    }

    void accessKeys()
    {
        const auto [shown, box] = openWithBox(QString::fromUtf8(QTest::currentDataTag()));
        const std::unique_ptr<QWidget> owned = ownedIfNew(shown, *this);
        QList<std::pair<QString, QString>> keyed = accessKeyed(*shown);
        if (box) {
            QVERIFY(!box->buttons().isEmpty());
            keyed += accessKeyed(*box);
        }
        std::map<int, QStringList> byKey;
        for (const auto& [name, caption] : std::as_const(keyed))
            byKey[ScreenWords::accessKey(caption)] << QStringLiteral("%1 \"%2\"").arg(name, caption);
        QStringList shared;
        for (const auto& [key, controls] : byKey) {
            if (controls.size() > 1)
                shared << QStringLiteral("Alt+%1: %2")
                              .arg(QKeySequence(key).toString(), controls.join(QStringLiteral(", ")));
        }
        if (box)
            box->done(QMessageBox::No);
        if (Translations::language().isEmpty() && QTest::currentDataTag() == QLatin1String("help"))
            QEXPECT_FAIL(
                "", "the help's English captions \"&Overview\" and \"Ab&out\" are the game's own, kept as they are",
                Continue);
        QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QLatin1Char('\n'))));
    }

    // The glossary's check on its own, on a glossary made for it.
    void englishLeft_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("terms");  // the English terms found left
        QTest::newRow("a term left") << "de"
                                     << "Der HIT zählt" << QStringList{"HIT"};
        QTest::newRow("translated") << "de"
                                    << "Der TREFFER zählt" << QStringList();
        QTest::newRow("in a name the same everywhere") << "de"
                                                       << "Ein Spiel Keno Wild" << QStringList();
        QTest::newRow("beside that name") << "es"
                                          << "Keno Wild: la bola Wild" << QStringList{"Wild"};
        QTest::newRow("inside a longer word") << "de"
                                              << "Wildwest und HITS" << QStringList();
        QTest::newRow("in another case") << "de"
                                         << "wild, Hit" << QStringList();
        QTest::newRow("the same in that language") << "de"
                                                   << "Drücken Sie OK" << QStringList();
        QTest::newRow("the other language's") << "es"
                                              << "Pulsa OK" << QStringList{"OK"};
        QTest::newRow("no word for that language") << "de"
                                                   << "Tippen Sie Quick Pick" << QStringList();
        QTest::newRow("two words") << "es"
                                   << "La pay table, el cartón" << QStringList{"pay table"};
    }

    void englishLeft()
    {
        QFETCH(QString, language);
        QFETCH(QString, text);
        QFETCH(QStringList, terms);
        const QList<ScreenWords::Term> glossary = ScreenWords::glossary(
            QStringLiteral("| English | Deutsch | Español | Where it shows |\n"
                           "|---|---|---|---|\n"
                           "| HIT | TREFFER | ACIERTO | card |\n"
                           "| Wild | Joker | Comodín | card |\n"
                           "| Keno Wild | Keno Wild | Keno Wild | start screen |\n"
                           "| OK | OK | Aceptar | boxes |\n"
                           "| pay table | Gewinnplan | tabla de premios | card |\n"
                           "| Quick Pick |  | selección rápida | help |\n"));
        QCOMPARE(glossary.size(), 6);
        const QStringList faults = ScreenWords::englishLeft(glossary, language, {text});
        QCOMPARE(faults.size(), terms.size());
        for (qsizetype i = 0; i < terms.size(); ++i)
            QVERIFY2(faults[i].startsWith(u'"' + terms[i] + u'"'), qPrintable(faults[i]));
    }

    // No word shows in English where the glossary has the language's own, in any text of a
    // screen, its pictures' words and every page of the help.
    // Why the glossary's words are not looked for here, if they are not.
    static QString noGlossaryCheck()
    {
        if (Translations::language().isEmpty())
            return QStringLiteral("English is the glossary's own language");
        if (!QFile::exists(Source.filePath(QStringLiteral("translations/glossary.md"))))
            return QStringLiteral("translations/glossary.md is not there yet");
        return {};
    }

    void glossaryWords_data()
    {
        QTest::addColumn<QString>("unused");
        if (!noGlossaryCheck().isEmpty()) {
            QTest::newRow("every screen") << QString();
            return;
        }
        for (const char* name : Screens)
            QTest::newRow(name) << QString();
    }

    void glossaryWords()
    {
        if (const QString why = noGlossaryCheck(); !why.isEmpty())
            QSKIP(qPrintable(why));
        const QString language = Translations::language();
        QFile file(Source.filePath(QStringLiteral("translations/glossary.md")));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QList<ScreenWords::Term> glossary = ScreenWords::glossary(QString::fromUtf8(file.readAll()));
        QVERIFY(!glossary.isEmpty());
        const bool help = QTest::currentDataTag() == QLatin1String("help");
        if (help) {
            // The topics as they ship, in the program's folder, where the viewer finds them.
            const QDir topics(Source.filePath(QStringLiteral("src/help/topics")));
            for (const QString& folder : {QStringLiteral("."), QStringLiteral("de"), QStringLiteral("es")}) {
                QVERIFY(QDir(program->folder()).mkpath(folder));
                const QDir from(topics.filePath(folder));
                for (const QString& topic : from.entryList({QStringLiteral("*.rtf")}, QDir::Files))
                    QVERIFY(QFile::copy(from.filePath(topic), program->file(folder + u'/' + topic)));
            }
        }
        QWidget* shown = open(QString::fromUtf8(QTest::currentDataTag()));
        const std::unique_ptr<QWidget> owned = ownedIfNew(shown, *this);
        QStringList words = wordsOf(*shown);
        if (help) {
            for (QPushButton* topic : shown->findChildren<QPushButton*>()) {
                if (topic->objectName() != QLatin1String("cmdExit")) {
                    topic->click();
                    words << shown->findChild<QTextEdit*>()->toPlainText();
                }
            }
        }
        const QStringList faults = ScreenWords::englishLeft(glossary, language, words);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The figures in the language's own form: money with the dollar sign where the language puts
    // its currency, decimal comma, the language's grouping and percent sign.
    void figures_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");  // and Spanish, where they agree
        QTest::addColumn<QString>("spanish");
        QTest::newRow("cash") << "balance"
                              << "lblCurrentCash"
                              << "$100.00"
                              << "100,00\u00a0$"
                              << "100,00\u00a0$";
        QTest::newRow("loans") << "balance"
                               << "lblLoans"
                               << "($1,234,567.50)"
                               << "-1.234.567,50\u00a0$"
                               << "-1.234.567,50\u00a0$";
        QTest::newRow("balance") << "balance"
                                 << "lblCurrentBal"
                                 << "($1,234,467.50)"
                                 << "-1.234.467,50\u00a0$"
                                 << "-1.234.467,50\u00a0$";
        QTest::newRow("share of games") << "statistics"
                                        << "slblnumber(33)"
                                        << "0.00%"
                                        << "0,00\u00a0%"
                                        << "0,00\u00a0%";
        QTest::newRow("dollars") << "statistics"
                                 << "slblnumber(105)"
                                 << "$0.00"
                                 << "0,00\u00a0$"
                                 << "0,00\u00a0$";
    }

    void figures()
    {
        QFETCH(QString, screen);
        QFETCH(QString, name);
        QFETCH(QString, english);
        QFETCH(QString, german);
        QFETCH(QString, spanish);
        program->state.session().setCredits(400);
        program->state.session().setCell(PlayerRecordTable::LoansColumn, PlayerRecordTable::StatsRow,
                                         4938270);  // $1,234,567.50
        QWidget* shown = open(screen);
        const std::unique_ptr<QWidget> owned = ownedIfNew(shown, *this);
        QCOMPARE(Controls::wholeText(control<QLabel>(*shown, name)), expected(english, german, spanish));
    }

    // What the board expects of each number over the last ten games, 2.5 draws, with the
    // language's decimal sign.
    void boardExpectation()
    {
        const std::unique_ptr<QWidget> recall(open(QStringLiteral("recall, board")));
        control<QPushButton>(*recall, QStringLiteral("cmdLast10"))->click();
        const QString expectation = Controls::wholeText(control<QLabel>(*recall, QStringLiteral("lblExpected")));
        const QString figure = Translations::language().isEmpty() ? QStringLiteral("2.5") : QStringLiteral("2,5");
        QVERIFY2(expectation.contains(figure), qPrintable(expectation));
    }

    // The chances beside the pay table: a decimal comma and the language's percent sign in German
    // and Spanish, the game's own form in English.
    void chances()
    {
        const QString tip = control<QLabel>(*card, QStringLiteral("lblHits"))->toolTip();
        const QRegularExpression form(Translations::language().isEmpty() ? QStringLiteral("\\d\\.\\d\\d %")
                                                                         : QStringLiteral("\\d,\\d\\d\u00a0%"));
        QVERIFY2(tip.contains(form), qPrintable(tip));
        QVERIFY2(Translations::language().isEmpty() || !tip.contains(QRegularExpression(QStringLiteral("\\d\\.\\d"))),
                 qPrintable(tip));
    }
};

QTEST_MAIN(TestTranslatedScreens)
#include "test_translated_screens.moc"

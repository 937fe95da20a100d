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
#include "stats/frmOddsChart.h"
#include "stats/frmStats.h"
#include "system/Translations.h"
#include "widgets/Controls.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTest>

// Every screen in the desktop's language, as the program starts under it (LANG): its title in
// that language, and every caption and button showing its whole text at its fixed size. Run under
// the C locale, German and Spanish: in English nothing is loaded and the same holds.
class TestTranslatedScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestProgram> program;
    std::unique_ptr<frmStart> start;
    std::unique_ptr<frmCard> card;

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
            return new frmAuto(state, *card);
        if (name == QLatin1String("statistics"))
            return new frmStats(state, 5);
        if (name == QLatin1String("statistics, all")) {
            auto* screen = new frmStats(state, 5);
            control<QPushButton>(*screen, QStringLiteral("Command9"))->click();
            return screen;
        }
        if (name == QLatin1String("chart"))
            return new frmOddsChart(start.get(), state.PlayerRecord, {}, 5);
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
        program->state.CurrentPlayer = QStringLiteral("Ann");
        program->state.PlayerRecord(1, 33) = 400;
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

    void screen_data()
    {
        QTest::addColumn<QString>("titled");  // the control that shows the title; empty: the window's
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("spanish");
        QTest::newRow("splash") << QString() << "Now Loading......................."
                                << "Wird geladen......................."
                                << "Cargando.......................";
        QTest::newRow("start") << QString() << " Vantaro by Quorvan"
                               << " Vantaro von Quorvan"
                               << " Vantaro de Quorvan";
        QTest::newRow("players") << "cmdSelectNewPlayer"
                                 << "&Select A Player"
                                 << "&Spieler wählen"
                                 << "&Elegir jugador";
        QTest::newRow("players, adding") << "cmdCreatePlayer"
                                         << "&Add New Player"
                                         << "Spieler &hinzufügen"
                                         << "&Añadir jugador nuevo";
        QTest::newRow("teller") << "lblTitle"
                                << "Welcome to The Bank of Quorvan's Vantaro!"
                                << "Willkommen bei der Bank von Quorvans Vantaro!"
                                << "¡Bienvenido al Banco Vantaro de Quorvan!";
        QTest::newRow("teller, cash") << "lbldone"
                                      << "<---- Cancel"
                                      << "<---- Abbrechen"
                                      << "<---- Cancelar";
        QTest::newRow("balance") << "lblTitle"
                                 << "Your Current Bank Balance For Quorvan's Vantaro!"
                                 << "Ihr aktueller Kontostand bei Quorvans Vantaro!"
                                 << "¡Tu saldo actual en el Banco Vantaro de Quorvan!";
        QTest::newRow("card") << "lblCoinsPlayed"
                              << "Bet"
                              << "Einsatz"
                              << "Apuesta";
        QTest::newRow("auto play") << "lbltop"
                                   << "Auto Play"
                                   << "Autoplay"
                                   << "Juego automático";
        QTest::newRow("statistics") << "lblStatTitle"
                                    << "Displaying Stats for 5 Numbers Played"
                                    << "Statistik (gewählte Zahlen: 5)"
                                    << "Estadísticas (números elegidos: 5)";
        QTest::newRow("statistics, all") << "lblStatTitle"
                                         << "Displaying Stats for All Numbers Played"
                                         << "Statistik (gewählte Zahlen: alle)"
                                         << "Estadísticas (números elegidos: todos)";
        QTest::newRow("chart") << QString() << "Your Hits Against the Odds"
                               << "Ihre Treffer und die Wahrscheinlichkeit"
                               << "Tus aciertos frente a las probabilidades";
        QTest::newRow("help") << "cmdExit"
                              << "&Exit"
                              << "&Zurück"
                              << "&Salir";
        QTest::newRow("recall") << "lblTitle"
                                << "Game Recall"
                                << "Spielverlauf"
                                << "Repaso de juegos";
        QTest::newRow("recall, board") << "lblSpan"
                                       << "Count the draws of"
                                       << "Ziehungen zählen über"
                                       << "Contar los sorteos de";
        QTest::newRow("recall, credits") << "cmdDone"
                                         << "Done"
                                         << "Fertig"
                                         << "Listo";
    }

    void screen()
    {
        QFETCH(QString, titled);
        QFETCH(QString, english);
        QFETCH(QString, german);
        QFETCH(QString, spanish);
        QWidget* shown = open(QString::fromUtf8(QTest::currentDataTag()));
        std::unique_ptr<QWidget> owned(shown != start.get() && shown != card.get() ? shown : nullptr);
        QString title = shown->windowTitle();
        if (!titled.isEmpty()) {
            const auto* label = shown->findChild<QLabel*>(titled);
            title = label ? Controls::wholeText(label) : control<QPushButton>(*shown, titled)->text();
        } else if (title.isEmpty()) {
            title = shown->findChild<QLabel*>()->text();  // the splash has no window title: its first line
        }
        QCOMPARE(title, expected(english, german, spanish));
        const QStringList faults = unfit(*shown);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestTranslatedScreens)
#include "test_translated_screens.moc"

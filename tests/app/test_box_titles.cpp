// A window manager shows a box's title whole: every box is at least as wide as its title needs in a
// title bar, in every language of the game. The catalogs do not say which of their texts are box
// titles, so every text of one line is tried as one: each title is among them.

#include "Catalog.h"

#include "widgets/MessageBoxes.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QMessageBox>
#include <QScreen>
#include <QTest>

#include <algorithm>

namespace {

const QDir Source(QStringLiteral(VANTARO_SOURCE_DIR));

// The title bar a title must fit: the desktop's title font in bold, beside the window's icon and
// its minimise, maximise and close buttons, 24 pixels each, and 12 pixels at either end. Openbox,
// whose narrow boxes cut the titles short, needs less: 8-point bold beside 16-pixel buttons.
int titleBarNeeds(const QString& title)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + 4 * 24 + 2 * 12;
}

// The one-line texts of a language: the English sources, or a catalog's translations.
QStringList oneLineTexts(const QString& language)
{
    const bool english = language == QLatin1String("en");
    const QList<CatalogMessage> messages = catalogMessages(
        Source.filePath(QStringLiteral("translations/vantaro_%1.ts").arg(english ? QStringLiteral("de") : language)));
    QStringList texts;
    for (const CatalogMessage& message : messages) {
        const QString& text = english ? message.source : message.translation;
        if (!text.trimmed().isEmpty() && !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
            texts << text;
    }
    texts.removeDuplicates();
    return texts;
}

}  // namespace

class TestBoxTitles : public QObject
{
    Q_OBJECT

private slots:
    void everyTitleShowsWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        QTest::newRow("German") << "de";
        QTest::newRow("Spanish") << "es";
    }
    void everyTitleShowsWhole()
    {
        QFETCH(QString, language);
        const QStringList titles = oneLineTexts(language);
        // The titles of the narrow boxes that were cut short are among those tried.
        QVERIFY(titles.contains(language == QLatin1String("de")
                                    ? QStringLiteral("Neuer Spieler in die Liste aufgenommen")
                                : language == QLatin1String("en") ? QStringLiteral(" Result of Auto Play")
                                                                  : QStringLiteral(" Resultado del juego automático")));
        QWidget owner;
        owner.resize(400, 300);
        owner.show();
        WindowMessageBoxes boxes;
        const int widest = owner.screen()->availableGeometry().width();
        QStringList cut;
        for (const QString& title : titles) {
            const MessageBoxes::Box shown = boxes.inform(&owner, title, QStringLiteral("OK."), {});
            const auto* box = owner.findChild<QMessageBox*>();
            QVERIFY(box && box->isVisible());
            const int needs = std::min(titleBarNeeds(title), widest);
            if (box->width() < needs)
                cut << QStringLiteral("\"%1\" in %2 of %3")
                           .arg(title, QString::number(box->width()), QString::number(needs));
            boxes.withdraw(shown);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QVERIFY2(cut.isEmpty(),
                 qPrintable(QStringLiteral("too narrow for its title: ") + cut.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestBoxTitles)
#include "test_box_titles.moc"

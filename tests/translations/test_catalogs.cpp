#include "Catalog.h"
#include "ScreenWords.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <map>

namespace {

const QDir Source(QStringLiteral(VANTARO_SOURCE_DIR));

// The shipped catalogs' languages: vantaro_<language>.ts.
QStringList languages()
{
    QStringList found;
    const QDir folder(Source.filePath(QStringLiteral("translations")));
    for (const QString& name : folder.entryList({QStringLiteral("vantaro_*.ts")}, QDir::Files))
        found << name.mid(8).chopped(3);
    return found;
}

QStringList placeholders(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("%(\\d+)"));
    QStringList found;
    for (const QRegularExpressionMatch& m : marker.globalMatch(text))
        found << m.captured();
    found.sort();
    found.removeDuplicates();
    return found;
}

// The access keys of a caption: each & that is not the first of a doubled one.
int accessKeys(const QString& text)
{
    int keys = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&'))
            ++i;
        else
            ++keys;
    }
    return keys;
}

}  // namespace

// What a translator hands in: every text of a shipped catalog translated, with each placeholder
// and access key the English text has; and for each language the whole set of help topics.
class TestCatalogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(languages().contains(QStringLiteral("de")), qPrintable(languages().join(u' ')));
        QVERIFY(languages().contains(QStringLiteral("es")));
    }

    void translation_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("forms");
        for (const QString& language : languages()) {
            const QList<CatalogMessage> messages = catalogMessages(
                Source.filePath(QStringLiteral("translations/vantaro_%1.ts").arg(language)));
            QVERIFY(!messages.isEmpty());
            for (const CatalogMessage& m : messages)
                QTest::addRow("%s %s: %s", qPrintable(language), qPrintable(m.context), qPrintable(m.source))
                    << m.source << m.translation << m.type << m.forms;
        }
    }

    void translation()
    {
        QFETCH(QString, source);
        QFETCH(QString, translation);
        QFETCH(QString, type);
        QFETCH(QStringList, forms);
        QCOMPARE(type, QString());
        QVERIFY(!translation.isEmpty());
        // A text in the numbers of a count: each of the language's forms as whole as the first.
        for (const QString& form : std::as_const(forms)) {
            QVERIFY(!form.isEmpty());
            QCOMPARE(placeholders(form), placeholders(translation));
        }
        QCOMPARE(placeholders(translation), placeholders(source));
        QCOMPARE(accessKeys(translation), accessKeys(source));
        // The lines of a box stay as many: they are broken with CR.
        QCOMPARE(translation.count(QLatin1Char('\r')), source.count(QLatin1Char('\r')));
    }

    // The texts of one context are one screen's, or a part of one: no two of them share an access
    // key, in English and in every language.
    void accessKeysPerContext_data()
    {
        QTest::addColumn<QStringList>("captions");
        for (const QString& language : languages()) {
            const QList<CatalogMessage> messages = catalogMessages(
                Source.filePath(QStringLiteral("translations/vantaro_%1.ts").arg(language)));
            std::map<QString, std::pair<QStringList, QStringList>> byContext;  // English, translated
            for (const CatalogMessage& m : messages) {
                if (ScreenWords::accessKey(m.source) != 0)
                    byContext[m.context].first << m.source;
                if (ScreenWords::accessKey(m.translation) != 0)
                    byContext[m.context].second << m.translation;
            }
            for (const auto& [context, captions] : byContext) {
                if (language == languages().first())
                    QTest::addRow("en %s", qPrintable(context)) << captions.first;
                QTest::addRow("%s %s", qPrintable(language), qPrintable(context)) << captions.second;
            }
        }
    }

    void accessKeysPerContext()
    {
        QFETCH(QStringList, captions);
        std::map<int, QStringList> byKey;
        for (const QString& caption : std::as_const(captions))
            byKey[ScreenWords::accessKey(caption)] << caption;
        QStringList shared;
        for (const auto& [key, alike] : byKey) {
            if (alike.size() > 1)
                shared
                    << QStringLiteral("Alt+%1: %2").arg(QKeySequence(key).toString(), alike.join(QStringLiteral(", ")));
        }
        if (QTest::currentDataTag() == QLatin1String("en frmhelp"))
            QEXPECT_FAIL(
                "", "the help's English captions \"&Overview\" and \"Ab&out\" are the game's own, kept as they are",
                Continue);
        QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QLatin1Char('\n'))));
    }

    void helpTopics_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : languages())
            QTest::newRow(qPrintable(language)) << language;
    }

    // The help viewer falls back to the English topic where a language lacks one; a shipped
    // language lacks none.
    void helpTopics()
    {
        QFETCH(QString, language);
        const QDir english(Source.filePath(QStringLiteral("src/help/topics")));
        const QStringList topics = english.entryList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Name);
        QCOMPARE(topics.size(), 12);
        QCOMPARE(QDir(english.filePath(language)).entryList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Name),
                 topics);
    }
};

QTEST_MAIN(TestCatalogs)
#include "test_catalogs.moc"

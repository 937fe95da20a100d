#include "ScreenWords.h"

#include <QRegularExpression>

#include <algorithm>

namespace ScreenWords {

namespace {

// term standing as a whole word: no letter or digit just before or after it.
QRegularExpression wholeWord(const QString& term)
{
    return QRegularExpression(
        QStringLiteral("(?<![\\p{L}\\p{N}])%1(?![\\p{L}\\p{N}])").arg(QRegularExpression::escape(term)),
        QRegularExpression::UseUnicodePropertiesOption);
}

}  // namespace

QString Term::in(const QString& language) const
{
    return language == QLatin1String("de") ? german : language == QLatin1String("es") ? spanish : english;
}

QList<Term> glossary(const QString& markdown)
{
    QList<Term> terms;
    bool header = true;
    for (const QString& line : markdown.split(QLatin1Char('\n'))) {
        const QString row = line.trimmed();
        if (!row.startsWith(QLatin1Char('|')))
            continue;
        QStringList cells = row.mid(1).split(QLatin1Char('|'));
        for (QString& cell : cells)
            cell = cell.trimmed();
        if (header || cells.value(0).startsWith(QLatin1String("---"))) {
            header = false;
            continue;
        }
        if (cells.size() >= 3 && !cells[0].isEmpty())
            terms.append({cells[0], cells[1], cells[2]});
    }
    return terms;
}

QStringList englishLeft(const QList<Term>& terms, const QString& language, const QStringList& texts)
{
    // The longest names first, so that a name inside another goes with it.
    QList<Term> same;
    for (const Term& term : terms) {
        if (term.german == term.english && term.spanish == term.english)
            same.append(term);
    }
    std::sort(same.begin(), same.end(),
              [](const Term& a, const Term& b) { return a.english.size() > b.english.size(); });
    QStringList faults;
    for (const QString& text : texts) {
        QString rest = text;
        for (const Term& name : std::as_const(same))
            rest.replace(wholeWord(name.english), QStringLiteral(" "));
        for (const Term& term : terms) {
            // A row without the language's word says nothing of it.
            const QString own = term.in(language);
            if (own.isEmpty() || own == term.english)
                continue;
            // Where it stands, with a few words either side.
            if (const QRegularExpressionMatch left = wholeWord(term.english).match(rest); left.hasMatch()) {
                const qsizetype from = std::max<qsizetype>(0, left.capturedStart() - 30);
                const QString around = rest.mid(from, left.capturedLength() + 60).simplified();
                faults << QStringLiteral("\"%1\" (%2) stays English in \"...%3...\"").arg(term.english, own, around);
            }
        }
    }
    return faults;
}

}  // namespace ScreenWords

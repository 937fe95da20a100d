#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>

// What the translated screens are checked for beyond their fit: the access keys a window's
// controls share, and the English words a glossary has a translation for.
namespace ScreenWords {

// The key that presses a caption's control with Alt ("&Todos": T), as the toolkit reads it;
// 0 when the caption has none.
inline int accessKey(const QString& caption)
{
    const QKeySequence key = QKeySequence::mnemonic(caption);
    return key.isEmpty() ? 0 : int(key[0].key());
}

// A row of the glossary: the term in English, German and Spanish.
struct Term
{
    QString english;
    QString german;
    QString spanish;
    QString in(const QString& language) const;
};

// The rows of a glossary's Markdown table, | English | Deutsch | Español | Where it shows |,
// without its header and rule.
QList<Term> glossary(const QString& markdown);

// The texts of a screen in language ("de", "es") that hold an English term the glossary
// translates into it, as a whole word (in its own case), once the terms that are the same in
// every language (the games' names) are taken out; each with the term.
QStringList englishLeft(const QList<Term>& terms, const QString& language, const QStringList& texts);

}  // namespace ScreenWords

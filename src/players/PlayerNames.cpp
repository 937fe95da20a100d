#include "PlayerNames.h"

#include "core/HistoryFile.h"
#include "core/RecordFile.h"
#include "system/NameBytes.h"
#include "system/SafeFile.h"

#include <QCoreApplication>

namespace PlayerNames {

namespace {

// A file name has at most 255 bytes, and the program derives longer ones from the names of a
// player's files (a save's temporary file, the kept copies of a damaged one).
constexpr qsizetype MaxPlayerFileNameBytes = 255 - SafeFile::LongestSuffixBytes;

bool isRefused(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char('"')
           || c.category() == QChar::Other_Control;
}

}  // namespace

Verdict judge(const QString& name)
{
    const QString stored = NameBytes::trimBlanks(name);
    for (QChar c : stored) {
        if (isRefused(c))
            return Verdict::BadCharacter;
    }
    for (const QString& file : {RecordFile::fileName(stored), HistoryFile::fileName(stored)}) {
        if (NameBytes::encode(file).size() > MaxPlayerFileNameBytes)
            return Verdict::TooLong;
    }
    return Verdict::Accepted;
}

QString refusalTitle() { return QCoreApplication::translate("PlayerNames", "Player Name Not Accepted"); }

QString refusalText(Verdict verdict)
{
    if (verdict == Verdict::TooLong)
        return QCoreApplication::translate("PlayerNames", "That name is too long to be a player name.\r"
                                                          "Please choose a shorter name.");
    return QCoreApplication::translate("PlayerNames", "That name cannot be used as a player name.\r"
                                                      "A player name cannot contain %1.")
        .arg(QCoreApplication::translate("PlayerNames", RefusedCharacters));
}

}  // namespace PlayerNames

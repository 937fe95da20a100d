#include "HelpTopic.h"

#include "RtfReader.h"

#include "system/ProgramFolder.h"
#include "system/ScreenFont.h"
#include "system/Translations.h"


#include <QCoreApplication>
#include <QFile>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace HelpTopic {

namespace {

bool showNotice(const QString& line, QTextDocument& document)
{
    document.clear();
    QTextCharFormat format;
    format.setFont(ScreenFont::font(12));
    QTextCursor(&document).insertText(line, format);
    return false;
}

}  // namespace

QString file(const QString& fileName)
{
    const QString language = Translations::language();
    if (!language.isEmpty()) {
        QString translated = ProgramFolder::topicFile(language + QLatin1Char('/') + fileName);
        if (QFile::exists(translated))
            return translated;
    }
    return ProgramFolder::topicFile(fileName);
}

bool load(const QString& fileName, QTextDocument& document)
{
    QFile file(HelpTopic::file(fileName));
    if (!file.exists())
        return showNotice(QCoreApplication::translate("HelpTopic", "The help topic %1 is missing.").arg(fileName),
                          document);

    const QString unreadable =
        QCoreApplication::translate("HelpTopic", "The help topic %1 cannot be read.").arg(fileName);
    const QString tooLarge =
        QCoreApplication::translate("HelpTopic", "The help topic %1 is too large to show.").arg(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return showNotice(unreadable, document);
    if (file.size() > MaxBytes)
        return showNotice(tooLarge, document);
    const QByteArray rtf = file.read(MaxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return showNotice(unreadable, document);
    if (rtf.size() > MaxBytes)
        return showNotice(tooLarge, document);
    // A topic that yields no text at all is as good as unreadable: no empty page.
    if (!RtfReader::read(rtf, document) || document.toPlainText().trimmed().isEmpty())
        return showNotice(unreadable, document);
    return true;
}

}  // namespace HelpTopic

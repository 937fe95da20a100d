#include "HelpTopic.h"

#include "RtfReader.h"

#include "system/ProgramFolder.h"
#include "system/ScreenFont.h"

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

} // namespace

bool load(const QString& fileName, QTextDocument& document)
{
    QFile file(ProgramFolder::topicFile(fileName));
    if (!file.exists())
        return showNotice(QStringLiteral("The help topic %1 is missing.").arg(fileName), document);

    const QString unreadable = QStringLiteral("The help topic %1 cannot be read.").arg(fileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxBytes)
        return showNotice(unreadable, document);
    const QByteArray rtf = file.read(MaxBytes + 1);
    if (file.error() != QFileDevice::NoError || rtf.size() > MaxBytes)
        return showNotice(unreadable, document);
    if (!RtfReader::read(rtf, document))
        return showNotice(unreadable, document);
    return true;
}

} // namespace HelpTopic

#include "Catalog.h"

#include <QFile>
#include <QXmlStreamReader>

#include <QtGlobal>

namespace {

// The text of the element the reader stands on; lupdate writes a control character as
// <byte value="xd"/>. A translation in the numbers of a count is its first form (numerusform),
// each form also in forms.
QString textOf(QXmlStreamReader& xml, QStringList* forms = nullptr)
{
    QString text;
    QString form;
    QStringList found;
    bool inForm = false;
    for (int depth = 0; !xml.atEnd();) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        QString& into = inForm ? form : text;
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (xml.name() == QLatin1String("byte"))
                into += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
            else if (xml.name() == QLatin1String("numerusform"))
                inForm = true;
        } else if (token == QXmlStreamReader::EndElement) {
            if (depth-- == 0)
                break;
            if (xml.name() == QLatin1String("numerusform")) {
                found << form;
                form.clear();
                inForm = false;
            }
        } else if (xml.isCharacters()) {
            into += xml.text();
        }
    }
    if (forms)
        *forms = found;
    return found.isEmpty() ? text : found.first();
}

}  // namespace

QList<CatalogMessage> catalogMessages(const QString& file)
{
    QFile catalog(file);
    if (!catalog.open(QIODevice::ReadOnly))
        qFatal("%s cannot be read", qPrintable(file));
    QXmlStreamReader xml(&catalog);
    QList<CatalogMessage> messages;
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            messages.append({context, {}, {}, {}, {}});
        } else if (xml.name() == QLatin1String("source")) {
            messages.last().source = textOf(xml);
        } else if (xml.name() == QLatin1String("translation")) {
            messages.last().type = xml.attributes().value(QLatin1String("type")).toString();
            messages.last().translation = textOf(xml, &messages.last().forms);
        }
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(file), qPrintable(xml.errorString()));
    return messages;
}

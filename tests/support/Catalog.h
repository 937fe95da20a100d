#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One message of a catalog (translations/vantaro_<language>.ts) as lupdate writes it.
struct CatalogMessage
{
    QString context;
    QString source;
    QString translation;
    QString type;       // of the translation: empty when finished
    QStringList forms;  // of a translation in the numbers of a count
};

// Every message of the catalog file, in its order; a file that cannot be read or parsed ends
// the test.
QList<CatalogMessage> catalogMessages(const QString& file);

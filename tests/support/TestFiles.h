#pragma once

#include <QByteArray>
#include <QString>

// Files of the program's folder as a test writes and reads them.
void writeFile(const QString& path, const QByteArray& bytes);
// The whole file; empty when it cannot be read.
QByteArray readFile(const QString& path);

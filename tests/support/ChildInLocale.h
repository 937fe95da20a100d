#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// Runs this test program again with the single argument `mode` and a locale of its own: every
// LANG, LANGUAGE and LC_* variable of the environment taken away, then `locale` set (Qt reads the
// locale once per process, so a test of another one needs a process of its own). Returns the
// lines the child printed, or nothing when it did not end normally with status 0.
std::optional<QStringList> linesOfChildInLocale(const char* mode, const QHash<QString, QString>& locale);

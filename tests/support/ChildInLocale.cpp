#include "ChildInLocale.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

std::optional<QStringList> linesOfChildInLocale(const char* mode, const QHash<QString, QString>& locale)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : environment.keys()) {
        if (name == QLatin1String("LANG") || name == QLatin1String("LANGUAGE") || name.startsWith(QLatin1String("LC_")))
            environment.remove(name);
    }
    for (auto variable = locale.cbegin(); variable != locale.cend(); ++variable)
        environment.insert(variable.key(), variable.value());
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode)});
    if (!child.waitForFinished() || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'));
}

#pragma once

#include <QApplication>
#include <QObject>
#include <QWidget>
#include <QString>
#include <QtGlobal>

// A control of a screen found by the name it has in the forms ("credits", "Image1(17)"), as the
// screens keep their controls to themselves. A name that is not there ends the test at once.
template<typename Control>
Control* control(const QObject& screen, const QString& name)
{
    auto* found = screen.findChild<Control*>(name);
    if (!found)
        qFatal("%s has no control named %s", screen.metaObject()->className(), qPrintable(name));
    return found;
}

// The name of one of an array of controls: "Image1(17)".
inline QString indexed(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// The shown window of that kind, where a screen opened one of its own; null when none is shown.
template<typename Window>
Window* shownWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible())
            return window;
    }
    return nullptr;
}

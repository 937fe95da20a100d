#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QTimer>

#include <functional>

// Runs quit (a click on Quit, say) in the program's own event loop, as the program meets it, and
// returns what the loop ended with: the code the program quit with, or -1 where it did not quit.
inline int runUntilQuit(QObject& context, std::function<void()> quit)
{
    QTimer::singleShot(0, &context, [quit = std::move(quit)] {
        quit();
        // Reached only where quit did not end the loop: the loop takes it after what it is doing.
        QTimer::singleShot(0, [] { QCoreApplication::exit(-1); });
    });
    return QCoreApplication::exec();
}

// The yardstick for start-up and memory: a QApplication and one shown QWidget, nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bench minimal window"));
    window.show();
    return app.exec();
}

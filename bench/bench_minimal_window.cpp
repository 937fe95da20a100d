// The yardsticks for start-up and memory: a QApplication and one shown window of the start screen's
// client size (532 x 353), bare, or with one label of text in the screen font.
//
//   bench_minimal_window            titled "bench bare window"
//   bench_minimal_window --label    titled "bench label window"
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const bool label = argc > 1 && std::strcmp(argv[1], "--label") == 0;
    QWidget window;
    window.setFixedSize(532, 353);
    if (label) {
        // The game asks for this family and lets Comic Neue stand in for it, as here.
        QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
        QFont font(QStringLiteral("Comic Sans MS"));
        font.setPixelSize(18);  // 10.8 pt at 20 twips a point, 12 twips a pixel
        font.setBold(true);
        auto* text = new QLabel(QStringLiteral("1. Select a Player"), &window);
        text->setFont(font);
        text->move(280, 67);
        text->adjustSize();
    }
    window.setWindowTitle(label ? QStringLiteral("bench label window") : QStringLiteral("bench bare window"));
    window.show();
    return app.exec();
}

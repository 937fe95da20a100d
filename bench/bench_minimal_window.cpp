// The yardsticks: a QApplication and one shown window, of the start screen's client size
// (532 x 353), bare, or with one label of text in the screen font (start-up and memory); or of the
// game screen's client size (593 x 479) with one push button whose text changes at each click on it
// and each key pressed on it (the time an input takes to show).
//
//   bench_minimal_window            titled "bench bare window"
//   bench_minimal_window --label    titled "bench label window"
//   bench_minimal_window --button   titled "bench button window"; the button at 200,220 193 x 40
#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <cstring>

namespace {

// Every key pressed on the button changes its text, as every click does.
class CountingButton final : public QPushButton
{
public:
    explicit CountingButton(QWidget* parent)
        : QPushButton(QStringLiteral("Pressed 0 times"), parent)
    {
        connect(this, &QPushButton::clicked, this, &CountingButton::count);
    }

protected:
    void keyPressEvent(QKeyEvent*) override { count(); }
    void keyReleaseEvent(QKeyEvent*) override {}

private:
    void count() { setText(QStringLiteral("Pressed %1 times").arg(++m_count)); }
    int m_count = 0;
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const char* mode = argc > 1 ? argv[1] : "";
    const bool label = std::strcmp(mode, "--label") == 0;
    const bool button = std::strcmp(mode, "--button") == 0;
    QWidget window;
    if (button) {
        window.setFixedSize(593, 479);
        auto* press = new CountingButton(&window);
        press->setGeometry(200, 220, 193, 40);
        press->setFocus();
        window.setWindowTitle(QStringLiteral("bench button window"));
    } else {
        window.setFixedSize(532, 353);
        window.setWindowTitle(label ? QStringLiteral("bench label window") : QStringLiteral("bench bare window"));
    }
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
    window.show();
    return QApplication::exec();
}

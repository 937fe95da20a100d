#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <utility>

class QLabel;
class QObject;
class QPushButton;
class QWidget;

// Builders for the controls of the screens, placed and sized in twips.
namespace Controls {

struct TextLook
{
    double points = 10.2;
    QColor color = Qt::black;
    bool bold = false;
    bool italic = false;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = false;
};

// A transparent label. A width or height of 0 lets the label size itself to its text.
QLabel* label(QWidget* parent, const QString& text, int left, int top, int width, int height, const TextLook& look);

// Sets a label's text; a self-sizing label fits itself to the new text. Text that is wider than
// its label (or than a self-sizing label may grow) is shown whole in a smaller size of the same
// font at the same place; one that would need less than the smallest readable size is cut short
// with "…" in the label's own size and said whole in a tooltip.
void setCaption(QLabel* label, const QString& text);

// Whether a label or a push button shows its whole text at its place: not cut short, not wider
// than its room, a wrapped label with no line below its bottom, a button's caption within its
// frame. What the fitting could not fit shows false.
bool showsWhole(const QWidget* control);

// The text a caption stands for, whole even while it is shown cut short.
QString wholeText(const QLabel* label);

// The font a caption was designed with, whatever size it is shown in now.
QFont designFont(const QLabel* label);

// A self-sizing label grows no wider than this (twips from its left edge).
void limitWidth(QLabel* label, int widthTwips);

// A label with a tooltip of its own takes the pointer instead of letting it through.
void takePointer(QLabel* label);

void setTextColor(QLabel* label, const QColor& color);
QColor textColor(const QLabel* label);

// A push button with an access-key caption; a face colour of Qt::transparent keeps the palette's.
// The button with the keyboard focus wears a frame, a white line around a black one, that shows on
// the black screens and on the yellow faces alike; Space and Return press it, on every screen.
// A caption wider than the button's frame is shown in a smaller size of its font, as a label's.
QPushButton* button(QWidget* parent, const QString& caption, int left, int top, int width, int height, double points,
                    bool bold, const QColor& face = Qt::transparent);

// A form's client area, in twips, filled with its back colour.
void shapeForm(QWidget* form, int width, int height, const QColor& background);

// Each control gets its name from the forms as its object name, by which it is found.
void nameControls(std::initializer_list<std::pair<QObject*, const char*>> named);

// An array of the forms' controls, each named by its place in the array: "Image1(%1)" names the
// control at 17 "Image1(17)", or "Image1(18)" where the first place is numbered 1. Places left
// empty keep their numbers.
template<typename Array>
void nameIndexed(const Array& controls, const char* pattern, std::size_t firstNumber = 0)
{
    for (std::size_t i = 0; i < std::size(controls); ++i) {
        if (controls[i])
            controls[i]->setObjectName(QString::fromLatin1(pattern).arg(i + firstNumber));
    }
}

}  // namespace Controls

#include "Controls.h"

#include "Caption.h"
#include "system/ScreenFont.h"
#include "system/Units.h"

#include <QLabel>
#include <QPushButton>

namespace Controls {

namespace {
constexpr const char* AutoSizeProperty = "vantaroAutoSize";
}

QLabel* label(QWidget* parent, const QString& text, int left, int top, int width, int height,
              const TextLook& look)
{
    auto* l = new Caption(text, parent);
    l->setFont(ScreenFont::font(look.points, look.bold, look.italic));
    l->setAlignment(look.alignment);
    l->setWordWrap(look.wordWrap);
    l->setAutoFillBackground(false);
    l->setTextFormat(Qt::PlainText);
    // Labels take no clicks; a click falls through to the control beneath.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    setTextColor(l, look.color);
    l->move(Units::px(left), Units::px(top));
    if (width > 0 && height > 0) {
        l->resize(Units::px(width), Units::px(height));
    } else {
        // Sized to its text; setCaption keeps it so.
        l->setProperty(AutoSizeProperty, true);
        l->adjustSize();
    }
    return l;
}

void setCaption(QLabel* label, const QString& text)
{
    if (label->text() == text)
        return;
    label->setText(text);
    if (label->property(AutoSizeProperty).toBool())
        label->adjustSize();
}

void setTextColor(QLabel* label, const QColor& color)
{
    QPalette palette = label->palette();
    if (palette.color(QPalette::WindowText) == color)
        return;
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

QColor textColor(const QLabel* label)
{
    return label->palette().color(QPalette::WindowText);
}

QPushButton* button(QWidget* parent, const QString& caption, int left, int top, int width,
                    int height, double points, bool bold, const QColor& face)
{
    auto* b = new QPushButton(caption, parent);
    b->setFont(ScreenFont::font(points, bold));
    b->setGeometry(Units::rect(left, top, width, height));
    if (face != Qt::transparent) {
        b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: black;"
                                        " border: 2px outset #c0c0c0; }"
                                        "QPushButton:pressed { border-style: inset; }"
                                        "QPushButton:disabled { color: #808080; }")
                             .arg(face.name()));
    }
    return b;
}

void shapeForm(QWidget* form, int width, int height, const QColor& background)
{
    form->setFixedSize(Units::px(width), Units::px(height));
    QPalette palette = form->palette();
    palette.setColor(QPalette::Window, background);
    form->setPalette(palette);
    form->setAutoFillBackground(true);
}

} // namespace Controls

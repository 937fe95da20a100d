#include "Controls.h"

#include "Caption.h"
#include "system/ScreenFont.h"
#include "system/Units.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVariant>

#include <limits>

namespace Controls {

namespace {

constexpr const char* AutoSizeProperty = "vantaroAutoSize";
constexpr const char* ClickThroughProperty = "vantaroClickThrough";
constexpr const char* DesignFontProperty = "vantaroDesignFont";
constexpr const char* WholeTextProperty = "vantaroWholeText";
constexpr const char* WidestProperty = "vantaroWidest";

// Below this a text is no longer read at a glance, so a longer one is cut short instead.
constexpr int SmallestPixels = 8;

// The room the label's text has across, as QLabel lays it out.
int room(const QLabel* label)
{
    if (label->property(AutoSizeProperty).toBool()) {
        const int widest = label->property(WidestProperty).toInt();
        if (widest <= 0)
            return std::numeric_limits<int>::max();
        const QMargins margins = label->contentsMargins();
        return widest - margins.left() - margins.right();
    }
    int indent = label->indent();
    if (indent < 0)
        indent = label->frameWidth() > 0 ? label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    const bool indented = label->alignment() & (Qt::AlignLeft | Qt::AlignRight);
    return label->contentsRect().width() - (indented ? indent : 0);
}

// The room a push button's caption has inside its frame: the keyboard's frame is the widest.
constexpr int ButtonFrame = 3;

// The keyboard's frame: a white line around a black one, ButtonFrame wide in all. Either stands out
// where the other would not: the white on the black screens, the black on the yellow and grey
// faces. Painted over whatever the style sheet draws for the button's state (checked, say); a
// button held down keeps its pressed look inside the white line.
class FramedButton final : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPushButton::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(this);
        painter.setBrush(Qt::NoBrush);
        const QRectF edge = QRectF(rect());
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(edge.adjusted(0.5, 0.5, -0.5, -0.5));
        if (isDown())
            return;
        painter.setPen(QPen(Qt::black, ButtonFrame - 1));
        painter.drawRect(edge.adjusted(2, 2, -2, -2));
    }
};

int buttonRoom(const QPushButton* button) { return button->width() - 2 * ButtonFrame; }

int captionWidth(const QPushButton* button, const QFont& font)
{
    return QFontMetrics(font).size(Qt::TextShowMnemonic, button->text()).width();
}

void fitButton(QPushButton* button)
{
    QFont font = button->font();
    const int smallest = std::min(font.pixelSize(), SmallestPixels);
    while (font.pixelSize() > smallest && captionWidth(button, font) > buttonRoom(button))
        font.setPixelSize(font.pixelSize() - 1);
    if (button->font() != font)
        button->setFont(font);
}

void fit(QLabel* label)
{
    if (!label->property(DesignFontProperty).isValid())
        label->setProperty(DesignFontProperty, label->font());
    const QFont design = designFont(label);
    const QString whole = wholeText(label);
    QFont font = design;
    QString shown = whole;
    bool cut = false;
    if (!label->wordWrap() && !whole.isEmpty()) {
        const int across = room(label);
        const int smallest = std::min(font.pixelSize(), SmallestPixels);
        while (font.pixelSize() > smallest && QFontMetrics(font).horizontalAdvance(whole) > across)
            font.setPixelSize(font.pixelSize() - 1);
        cut = QFontMetrics(font).horizontalAdvance(whole) > across;
        if (cut) {
            // What cannot be shown whole is cut short in the label's own size, to stay readable.
            font = design;
            shown = QFontMetrics(font).elidedText(whole, Qt::ElideRight, across);
        }
    }
    if (label->font() != font)
        label->setFont(font);
    if (label->text() != shown)
        label->setText(shown);
    label->setToolTip(cut ? whole : QString());
    label->setAccessibleName(cut ? whole : QString());
    // A tooltip needs the pointer; a caption that is not cut lets clicks through again.
    if (label->property(ClickThroughProperty).toBool())
        label->setAttribute(Qt::WA_TransparentForMouseEvents, !cut);
    if (label->property(AutoSizeProperty).toBool())
        label->adjustSize();
}

}  // namespace

QLabel* label(QWidget* parent, const QString& text, int left, int top, int width, int height, const TextLook& look)
{
    auto* l = new Caption(text, parent);
    l->setFont(ScreenFont::font(look.points, look.bold, look.italic));
    l->setAlignment(look.alignment);
    l->setWordWrap(look.wordWrap);
    l->setAutoFillBackground(false);
    l->setTextFormat(Qt::PlainText);
    // Labels take no clicks; a click falls through to the control beneath.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->setProperty(ClickThroughProperty, true);
    setTextColor(l, look.color);
    l->move(Units::px(left), Units::px(top));
    if (width > 0 && height > 0) {
        l->resize(Units::px(width), Units::px(height));
    } else {
        // Sized to its text; setCaption keeps it so.
        l->setProperty(AutoSizeProperty, true);
    }
    setCaption(l, text);
    return l;
}

void setCaption(QLabel* label, const QString& text)
{
    label->setProperty(WholeTextProperty, text);
    fit(label);
}

bool showsWhole(const QWidget* control)
{
    if (const auto* button = qobject_cast<const QPushButton*>(control))
        return captionWidth(button, button->font()) <= buttonRoom(button);
    const auto* label = qobject_cast<const QLabel*>(control);
    if (!label)
        return true;
    if (label->wordWrap())
        return label->heightForWidth(label->contentsRect().width()) <= label->contentsRect().height();
    return label->text() == wholeText(label)
           && QFontMetrics(label->font()).horizontalAdvance(label->text()) <= room(label);
}

QString wholeText(const QLabel* label)
{
    const QVariant whole = label->property(WholeTextProperty);
    return whole.isValid() ? whole.toString() : label->text();
}

QFont designFont(const QLabel* label)
{
    const QVariant design = label->property(DesignFontProperty);
    return design.isValid() ? design.value<QFont>() : label->font();
}

void limitWidth(QLabel* label, int widthTwips)
{
    label->setProperty(WidestProperty, Units::px(widthTwips));
    fit(label);
}

void takePointer(QLabel* label)
{
    label->setProperty(ClickThroughProperty, false);
    label->setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

void setTextColor(QLabel* label, const QColor& color)
{
    QPalette palette = label->palette();
    if (palette.color(QPalette::WindowText) == color)
        return;
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

QColor textColor(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

QPushButton* button(QWidget* parent, const QString& caption, int left, int top, int width, int height, double points,
                    bool bold, const QColor& face)
{
    auto* b = new FramedButton(caption, parent);
    b->setFont(ScreenFont::font(points, bold));
    b->setGeometry(Units::rect(left, top, width, height));
    // A push button takes Return only where it may be a dialog's default: on every screen here.
    b->setAutoDefault(true);
    // The keyboard's button wears its frame (FramedButton); a grey face turns pale yellow inside
    // it as well.
    const bool plainFace = face == Qt::transparent;
    b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: black;"
                                    " border: 2px outset #c0c0c0; }"
                                    "QPushButton:pressed { border-style: inset; }"
                                    "QPushButton:focus { border: 3px solid black; background-color: %2; }"
                                    "QPushButton:focus:pressed { border-style: inset; }"
                                    "QPushButton:disabled { color: #808080; }")
                         .arg(plainFace ? QStringLiteral("palette(button)") : face.name(),
                              plainFace ? QStringLiteral("#ffff99") : face.name()));
    fitButton(b);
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

void nameControls(std::initializer_list<std::pair<QObject*, const char*>> named)
{
    for (const auto& [control, name] : named)
        control->setObjectName(QLatin1String(name));
}

}  // namespace Controls

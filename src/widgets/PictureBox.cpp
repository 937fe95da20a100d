#include "PictureBox.h"

#include "resources/Pictures.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// To a screen reader a picture control is a button that can be pressed.
class PictureBoxAccessible final : public QAccessibleWidget
{
public:
    explicit PictureBoxAccessible(PictureBox* box)
        : QAccessibleWidget(box, QAccessible::Button)
    {
        addControllingSignal(QStringLiteral("clicked()"));
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (box()->isLocked())
            state.disabled = true;
        return state;
    }

    QStringList actionNames() const override { return pressable() ? QStringList{pressAction()} : QStringList{}; }

    void doAction(const QString& action) override
    {
        if (action == pressAction() && pressable())
            box()->click();
    }

private:
    PictureBox* box() const { return static_cast<PictureBox*>(widget()); }
    bool pressable() const { return box()->isEnabled() && !box()->isLocked(); }
};

QAccessibleInterface* accessibleFor(const QString& className, QObject* object)
{
    if (className == QLatin1String("PictureBox") && object && object->isWidgetType())
        return new PictureBoxAccessible(static_cast<PictureBox*>(object));
    return nullptr;
}

}  // namespace

PictureBox::PictureBox(QWidget* parent, bool stretch)
    : QWidget(parent)
    , m_stretch(stretch)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::TabFocus);
    static const bool accessible = (QAccessible::installFactory(accessibleFor), true);
    Q_UNUSED(accessible);
}

void PictureBox::setPressedLook(const QString& raised, const QString& pressed)
{
    m_raised = raised;
    m_pressed = pressed;
}

void PictureBox::click()
{
    if (isEnabled() && !m_locked)
        emit clicked();
}

void PictureBox::setLocked(bool locked)
{
    if (m_locked == locked)
        return;
    m_locked = locked;
    m_down = false;
    m_keyDown = false;
    if (locked) {
        m_unlockedFocus = focusPolicy();
        setFocusPolicy(Qt::NoFocus);
        if (hasFocus())
            clearFocus();
    } else {
        setFocusPolicy(m_unlockedFocus);
    }
    QAccessible::State changed;
    changed.disabled = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void PictureBox::setPicture(const QString& pictureId)
{
    if (pictureId == m_pictureId)
        return;
    m_pictureId = pictureId;
    update();
}

void PictureBox::setCornerMarks(const Corners& marks)
{
    if (marks == m_corners)
        return;
    m_corners = marks;
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    if (m_pictureId.isEmpty())
        return;
    const QPixmap picture = Pictures::pixmap(m_pictureId, devicePixelRatioF());
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, m_stretch);
    if (m_stretch)
        painter.drawPixmap(rect(), picture);
    else
        painter.drawPixmap(0, 0, picture);
    // A fifth of the side, framed in black so that it stands apart on every face.
    const qreal side = qMax(4.0, width() / 5.0);
    const std::array<QPointF, 4> places = {QPointF(1, 1), QPointF(width() - side - 1, 1),
                                           QPointF(width() - side - 1, height() - side - 1),
                                           QPointF(1, height() - side - 1)};
    for (std::size_t corner = 0; corner < m_corners.size(); ++corner) {
        if (!m_corners[corner].isValid())
            continue;
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(m_corners[corner]);
        painter.drawRect(QRectF(places[corner], QSizeF(side, side)));
    }
    if (hasFocus()) {
        // Black outside, white inside: plain on the blue and red tiles and on the grey screens.
        // On a black screen the black is lost, and the white beside a yellow plate's light edge
        // is all but lost too: a thin black line inside it keeps it apart from the plate.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::black, 2));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
        painter.setPen(QPen(Qt::white, 2));
        painter.drawRect(QRectF(rect()).adjusted(3, 3, -3, -3));
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(QRectF(rect()).adjusted(4.5, 4.5, -4.5, -4.5));
    }
}

void PictureBox::keyPressEvent(QKeyEvent* event)
{
    if (m_locked) {
        event->ignore();
        return;
    }
    const bool returnKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (returnKey && m_pressedByReturn) {
        // Return clicks at once, as it does a push button. The pressed look would be gone before
        // it is drawn: it is not set, so the control is not repainted for nothing.
        if (!event->isAutoRepeat() && !m_down && !m_keyDown) {
            emit mouseDown();
            emit mouseUp();
            click();
        }
        return;
    }
    if (event->key() != Qt::Key_Space) {
        event->ignore();
        return;
    }
    // Space presses the control as the mouse button does: pressed look while down, click on release.
    if (!event->isAutoRepeat() && !m_down) {
        m_keyDown = true;
        pressDown();
    }
}

void PictureBox::keyReleaseEvent(QKeyEvent* event)
{
    if (m_locked || event->key() != Qt::Key_Space) {
        event->ignore();
        return;
    }
    if (event->isAutoRepeat() || !m_keyDown)
        return;
    m_keyDown = false;
    letGo();
    click();
}

void PictureBox::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
    emit focused();
}

void PictureBox::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // A Space held down when the focus leaves presses nothing.
    if (m_keyDown) {
        m_keyDown = false;
        letGo();
    }
    update();
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    if (m_locked) {
        event->ignore();  // on to the screen
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    m_down = true;
    pressDown();
}

void PictureBox::pressDown()
{
    if (!m_pressed.isEmpty())
        setPicture(m_pressed);
    emit mouseDown();
}

void PictureBox::letGo()
{
    if (!m_raised.isEmpty())
        setPicture(m_raised);
    emit mouseUp();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_locked) {
        event->ignore();
        return;
    }
    if (event->button() != Qt::LeftButton || !m_down)
        return;
    m_down = false;
    letGo();
    // A click is a release over the control, as with a button.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

#include "PictureBox.h"

#include "resources/Pictures.h"

#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget* parent, bool stretch)
    : QWidget(parent)
    , m_stretch(stretch)
{
    setAttribute(Qt::WA_NoSystemBackground);
}

void PictureBox::setPicture(const QString& pictureId)
{
    if (pictureId == m_pictureId)
        return;
    m_pictureId = pictureId;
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
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = true;
    emit mouseDown();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    emit mouseUp();
    // A click is a release over the control, as with a button.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

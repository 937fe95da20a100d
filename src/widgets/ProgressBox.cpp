#include "ProgressBox.h"

#include <QPainter>

ProgressBox::ProgressBox(QWidget* parent, const QColor& background, const QColor& foreground)
    : QWidget(parent)
    , m_background(background)
    , m_foreground(foreground)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ProgressBox::clear()
{
    if (m_canvas.size() != size())
        m_canvas = QImage(size(), QImage::Format_RGB32);
    m_canvas.fill(m_background);
}

void ProgressBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_canvas);
}

void ProgressBox::resizeEvent(QResizeEvent*) { clear(); }

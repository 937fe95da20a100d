/*
 * Focus changes only schedule a repaint; the frame appears when a derived class's painting calls
 * paintFocusFrame.
 */
#include "FiguresView.h"

#include "Palette.h"

#include <QPainter>

FiguresView::FiguresView(QWidget* parent, const QString& accessibleName)
    : QWidget(parent)
{
    // Qt erases nothing beforehand, so the painting must cover every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(accessibleName);
}

void FiguresView::paintFocusFrame(QPainter& painter) const
{
    if (!hasFocus())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Palette::Yellow, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // A 1-pixel outline reaches one past its size: for a widget 100 wide, 99 keeps the right edge
    // on column 99.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.restore();
}

void FiguresView::focusInEvent(QFocusEvent* event)
{
    update();
    QWidget::focusInEvent(event);
}

void FiguresView::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}

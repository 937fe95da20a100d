#include "LinedRule.h"

#include <QPainter>

LinedRule::LinedRule(QWidget* parent, const QColor& lines)
    : QWidget(parent)
    , m_lines(lines)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LinedRule::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Every other pixel row, so even a rule a few pixels high shows lines, not a bar.
    for (int y = 0; y < height(); y += 2)
        painter.fillRect(0, y, width(), 1, m_lines);
}

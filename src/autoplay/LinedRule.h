#pragma once

#include <QColor>
#include <QWidget>

// A thin rule filled with horizontal lines of one colour, the rest showing the form behind it.
class LinedRule : public QWidget
{
public:
    LinedRule(QWidget* parent, const QColor& lines);

    QColor lineColor() const { return m_lines; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_lines;
};

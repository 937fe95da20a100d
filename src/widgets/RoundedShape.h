#pragma once

#include <QColor>
#include <QWidget>

// A filled shape drawn behind the controls: a rounded rectangle, or a plain one.
class RoundedShape : public QWidget
{
public:
    RoundedShape(QWidget* parent, const QColor& fill, const QColor& border, int borderWidth, bool rounded = true);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_fill;
    QColor m_border;
    int m_borderWidth;
    bool m_rounded;
};

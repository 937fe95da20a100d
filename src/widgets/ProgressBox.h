#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

// A picture box with persistent drawing: what is drawn on its canvas stays until it is cleared,
// and the box repaints from the canvas.
class ProgressBox : public QWidget
{
public:
    ProgressBox(QWidget* parent, const QColor& background, const QColor& foreground);

    QColor background() const { return m_background; }
    QColor foreground() const { return m_foreground; }

    // The canvas at the box's pixel size; cleared to the background.
    QImage& canvas() { return m_canvas; }
    const QImage& canvas() const { return m_canvas; }
    void clear();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QColor m_background;
    QColor m_foreground;
    QImage m_canvas;
};

#pragma once

#include <QWidget>

class QPainter;

// A widget that paints figures (a chart, a board) on black: Tab reaches it, so that a screen
// reader says its name and reads its description, and it wears a dotted yellow frame while it
// has the keyboard focus.
class FiguresView : public QWidget
{
    Q_OBJECT
public:
    FiguresView(QWidget* parent, const QString& accessibleName);

protected:
    // The frame of the focus, painted last over the figures.
    void paintFocusFrame(QPainter& painter) const;

    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

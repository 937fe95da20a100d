#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <array>

// A picture control: shows one built-in picture, remembers which, and reports mouse down, up and
// click. Stretched, the picture fills the control; otherwise it is drawn at its own size. It is
// reached with Tab, wears a frame while it has the keyboard focus, and Space or Return presses it.
class PictureBox : public QWidget
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr, bool stretch = false);

    void setPicture(const QString& pictureId);
    QString pictureId() const { return m_pictureId; }

    // The pictures shown while the mouse button is down on the control and after its release.
    void setPressedLook(const QString& raised, const QString& pressed);

    // A click from the keyboard or a screen reader: as a click of the mouse.
    void click();

    // Whether Return (and Enter) press the control; where they do not, they go on to its screen.
    void setPressedByReturn(bool pressed) { m_pressedByReturn = pressed; }

    // A locked control takes no click, key or focus and passes the mouse on to its screen, as a
    // disabled one does, but keeps its looks: locking repaints nothing, where disabling repaints
    // the control.
    void setLocked(bool locked);
    bool isLocked() const { return m_locked; }

    // Small squares over the picture's corners, clockwise from the top left; an invalid colour
    // marks no corner.
    using Corners = std::array<QColor, 4>;
    void setCornerMarks(const Corners& marks);
    const Corners& cornerMarks() const { return m_corners; }

signals:
    void focused();
    void mouseDown();
    void mouseUp();
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The pressed look and mouseDown; the raised look and mouseUp.
    void pressDown();
    void letGo();

    QString m_pictureId;
    Corners m_corners{};
    QString m_raised;
    QString m_pressed;
    bool m_stretch;
    bool m_down = false;
    bool m_keyDown = false;
    bool m_pressedByReturn = true;
    bool m_locked = false;
    Qt::FocusPolicy m_unlockedFocus = Qt::TabFocus;
};

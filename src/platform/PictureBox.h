#pragma once

#include <QString>
#include <QWidget>

// A picture control: shows one built-in picture, remembers which, and reports mouse down, up and
// click. Stretched, the picture fills the control; otherwise it is drawn at its own size.
class PictureBox : public QWidget
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr, bool stretch = false);

    void setPicture(const QString& pictureId);
    QString pictureId() const { return m_pictureId; }

signals:
    void mouseDown();
    void mouseUp();
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString m_pictureId;
    bool m_stretch;
    bool m_pressed = false;
};

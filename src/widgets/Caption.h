#pragma once

#include <QLabel>
#include <QPixmap>

// A label of plain text drawn through a picture of itself. A caption that blinks, its text staying
// while its colour changes, keeps the pictures of both colours and then only copies them; any
// other caption keeps none, so the many captions that never blink hold no pictures.
class Caption : public QLabel
{
public:
    Caption(const QString& text, QWidget* parent);

    // How many pictures of itself the caption keeps: two while it blinks, otherwise none.
    int keptPictures() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Look
    {
        QString text;
        QRgb colour = 0;
        QSize size;
        qreal ratio = 0;
        bool enabled = true;
        QFont font;

        bool operator==(const Look&) const = default;
        // The same words in the same place, shown in another colour or state: a blink.
        bool blinksInto(const Look& other) const;
    };

    Look currentLook() const;
    QPixmap render(const Look& look) const;

    Look m_painted;
    Look m_keptLooks[2];
    QPixmap m_kept[2];
    int m_latest = 0;
};

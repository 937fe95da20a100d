#pragma once

#include <QLabel>
#include <QPixmap>

// A label of plain text drawn through a picture of itself. A caption whose colour changes while
// its words stay, as in a blink, keeps the pictures of its last two colours and then only copies
// them; new words let them go. The many captions shown in one colour keep none.
class Caption : public QLabel
{
public:
    Caption(const QString& text, QWidget* parent);

    // How many pictures of itself the caption keeps: two while it blinks, none in one colour.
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

#pragma once

#include <QLabel>
#include <QPixmap>

// A label of plain text that keeps its last two renderings: a caption that blinks between two
// colours is shaped and drawn once per colour and then only copied.
class Caption : public QLabel
{
public:
    Caption(const QString& text, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Rendering
    {
        QString text;
        QRgb colour = 0;
        QSize size;
        qreal ratio = 0;
        bool enabled = true;
        QFont font;
        QPixmap picture;
    };

    bool matches(const Rendering& rendering) const;
    Rendering render() const;

    Rendering m_renderings[2];
    int m_latest = 0;
};

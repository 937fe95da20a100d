#include "Caption.h"

#include <QPainter>
#include <QStyle>

Caption::Caption(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
}

bool Caption::Look::blinksInto(const Look& other) const
{
    return text == other.text && size == other.size && ratio == other.ratio && font == other.font
           && (colour != other.colour || enabled != other.enabled);
}

int Caption::keptPictures() const { return int(!m_kept[0].isNull()) + int(!m_kept[1].isNull()); }

Caption::Look Caption::currentLook() const
{
    return {text(), palette().color(foregroundRole()).rgba(), size(), devicePixelRatioF(), isEnabled(), font()};
}

QPixmap Caption::render(const Look& look) const
{
    QPixmap picture(look.size * look.ratio);
    picture.setDevicePixelRatio(look.ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setFont(look.font);
    int flags = int(QStyle::visualAlignment(layoutDirection(), alignment()));
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    style()->drawItemText(&painter, contentsRect(), flags, palette(), look.enabled, look.text, foregroundRole());
    return picture;
}

void Caption::paintEvent(QPaintEvent*)
{
    if (text().isEmpty() || size().isEmpty())
        return;
    const Look look = currentLook();
    QPixmap picture;
    for (int i = 0; i < 2; ++i) {
        if (!m_kept[i].isNull() && m_keptLooks[i] == look) {
            picture = m_kept[i];
            m_latest = i;
        }
    }
    if (picture.isNull()) {
        picture = render(look);
        if (m_painted.blinksInto(look)) {
            m_latest = 1 - m_latest;
            m_keptLooks[m_latest] = look;
            m_kept[m_latest] = picture;
        } else if (!(m_painted == look)) {
            // New words or a new place: what was kept shows no more.
            m_kept[0] = m_kept[1] = QPixmap();
        }
    }
    m_painted = look;
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture);
}

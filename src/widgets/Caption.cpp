#include "Caption.h"

#include <QPainter>
#include <QStyle>

Caption::Caption(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
}

bool Caption::matches(const Rendering& rendering) const
{
    return !rendering.picture.isNull() && rendering.text == text()
           && rendering.colour == palette().color(foregroundRole()).rgba() && rendering.size == size()
           && rendering.ratio == devicePixelRatioF() && rendering.enabled == isEnabled()
           && rendering.font == font();
}

Caption::Rendering Caption::render() const
{
    Rendering rendering{text(), palette().color(foregroundRole()).rgba(), size(), devicePixelRatioF(),
                        isEnabled(), font(), QPixmap(size() * devicePixelRatioF())};
    rendering.picture.setDevicePixelRatio(rendering.ratio);
    rendering.picture.fill(Qt::transparent);
    QPainter painter(&rendering.picture);
    painter.setFont(font());
    int flags = int(QStyle::visualAlignment(layoutDirection(), alignment()));
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), text(), foregroundRole());
    return rendering;
}

void Caption::paintEvent(QPaintEvent*)
{
    if (text().isEmpty() || size().isEmpty())
        return;
    int shown = -1;
    for (int i = 0; i < 2; ++i) {
        if (matches(m_renderings[i]))
            shown = i;
    }
    if (shown < 0) {
        shown = 1 - m_latest;
        m_renderings[shown] = render();
    }
    m_latest = shown;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_renderings[shown].picture);
}

#include "Pictures.h"

namespace Pictures {

QPixmap pixmap(const QString&, qreal)
{
    return {};
}

QSize size(const QString&)
{
    return {};
}

} // namespace Pictures

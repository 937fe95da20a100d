#include "Cursors.h"

namespace Cursors {

QCursor hand()
{
    return QCursor(Qt::PointingHandCursor);
}

} // namespace Cursors

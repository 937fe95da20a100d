#include "Sounds.h"

namespace Sounds {

QByteArray wave(const QString&, const QString&)
{
    return {};
}

} // namespace Sounds

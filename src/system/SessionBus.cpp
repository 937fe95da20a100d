/*
 * Looks at the variable first, then at the socket file, and writes the address only when both are
 * missing; it does not try a connection.
 */
#include "SessionBus.h"

#include <QtGlobal>

#include <sys/stat.h>

namespace SessionBus {

void keepFromStartingOne()
{
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        struct stat bus
        {
        };
        if (::stat((runtime + "/bus").constData(), &bus) == 0 && S_ISSOCK(bus.st_mode))
            return;
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", NoBus);
}

}  // namespace SessionBus

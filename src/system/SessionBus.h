#pragma once

#include <QByteArray>

// Where no D-Bus session bus runs, the first connection to one (SDL makes one when it starts any
// of its parts, its audio included; Qt's accessibility may make another) has libdbus fork the
// whole game to start a bus with dbus-launch. SDL 2.26 has no setting of its own to keep from
// connecting, but libdbus takes the session bus's address from DBUS_SESSION_BUS_ADDRESS: the
// address "disabled:" names no transport, so a connection to it fails at once, with no process
// started.
namespace SessionBus {

// The address that keeps libdbus from starting a bus.
inline constexpr char NoBus[] = "disabled:";

// Sets DBUS_SESSION_BUS_ADDRESS to NoBus unless a session bus can be reached: its address is set
// already (the user's or the desktop's own, kept), or its socket is in $XDG_RUNTIME_DIR/bus,
// where libdbus looks next. Before any thread starts: it changes the environment.
void keepFromStartingOne();

}  // namespace SessionBus

#pragma once

#include <QByteArray>
#include <QString>

// A player's name is the bytes its roster line holds, and its record file is named from those
// very bytes: an older roster, or one edited by hand, may hold names in an 8-bit code page that
// are no UTF-8. The game keeps such a name as a string that gives its bytes back exactly: what is
// valid UTF-8 stands as its characters, every other byte as a lone surrogate U+DC80..U+DCFF
// (which valid UTF-8 never decodes to). Two different byte strings are never the same name.
namespace NameBytes {

QString decode(const QByteArray& bytes);
// decode's bytes again; the path of a player file is made of them. A name typed on the player
// screen is written as UTF-8.
QByteArray encode(const QString& name);

// For the screen: the bytes that are no UTF-8 read in Windows-1252, the code page of the rosters
// of old.
QString display(const QString& name);

}  // namespace NameBytes

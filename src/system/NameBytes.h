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

// The name as its files are named and its boxes say it: without the blanks (spaces, tabs) at
// either end, which the roster format does not count. Every other character is the name's, a
// space of another kind too: "Ann" and "Ann" with a no-break space after it are two players.
QString trimBlanks(const QString& name);

// For the screen, where two names of different bytes must not look alike: the bytes that are no
// UTF-8 read in Windows-1252, the code page of the rosters of old; what would not show, or would
// pass for something else, as its code: a byte that Windows-1252 leaves undefined or reads as an
// invisible character as \x81, a space other than the blank, a control or a format character as
// \u00a0, and a backslash itself as \\.
QString display(const QString& name);
// The same with every byte that is no UTF-8 as its code, \xe9: for a name whose Windows-1252
// reading looks like another name in UTF-8.
QString displayBytes(const QString& name);

}  // namespace NameBytes

#pragma once

#include <QByteArray>

class QTextDocument;

// Our own reader of the RTF that word processors write for help texts: text, character and
// paragraph formats, fonts, colours, special characters and Unicode; tables of styles,
// pictures, document information and every destination we do not show are skipped.
//
// It never fails on bad input: whatever the bytes, it shows what text it can find and returns.
// Groups are kept on an explicit stack, so no nesting depth can exhaust the call stack.
namespace RtfReader {

// Replaces the content of document with the document in rtf. Returns false when the bytes do not
// begin as an RTF document ("{\rtf"); their readable text is still put into the document.
bool read(const QByteArray& rtf, QTextDocument& document);

// Deeper groups than this share the formats of the deepest one.
inline constexpr int MaxGroupDepth = 1000;

}  // namespace RtfReader

// Stands in for the Windows ANSI code page (1252) conversions of stored 8-bit text.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace CodePage1252 {
QString Decode(QByteArrayView bytes);
// Characters outside the code page become '?'.
QByteArray Encode(QStringView text);
// The code page byte of one character, or -1 when it has none.
int ByteOf(QChar c);
} // namespace CodePage1252

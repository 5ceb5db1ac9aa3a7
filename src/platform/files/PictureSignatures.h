// The marks by which the picture formats that objects keep of themselves are told apart.
#pragma once

#include <QtGlobal>

namespace PictureSignatures {

// The first word of a metafile with a placeable header before its own.
inline constexpr quint32 kPlaceableKey = 0x9AC6CDD7;
// An enhanced metafile's header record: its type, and the signature " EMF" at its offset.
inline constexpr quint32 kEmfHeaderRecord = 1;
inline constexpr qsizetype kEmfSignatureOffset = 40;
inline constexpr quint32 kEmfSignature = 0x464D4520;
// "BM", which a bitmap file puts before the device-independent bitmap.
inline constexpr quint16 kBitmapFileMagic = 0x4D42;

} // namespace PictureSignatures

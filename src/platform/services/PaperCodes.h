// The framework's paper codes, as documents store them, and the paper each known code names.
#pragma once

#include <QtGlobal>

#include <optional>

namespace PaperCode {
inline constexpr quint16 kA4 = 9;
// Codes with this bit carry their own width and length.
inline constexpr quint16 kUserDefinedBit = 0x100;
// The code of a size that the user gave.
inline constexpr quint16 kUserDefined = 256;

inline bool IsUserDefined(quint16 code) { return (code & kUserDefinedBit) != 0; }

// A paper's width and length in tenths of a millimetre, as its code names them.
struct Size {
    qint16 width;
    qint16 length;
};

// The paper of a known code; none for a user-defined code or a code that names no paper.
std::optional<Size> SizeOf(quint16 code);
} // namespace PaperCode

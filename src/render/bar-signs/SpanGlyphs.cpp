/*
 * Builds a barré sign's text from its span kind; a kind outside the barré range gives an empty
 * string.
 */
#include "render/bar-signs/SpanGlyphs.h"

#include "model/bars/BarSpan.h"

#include <array>

QString SpanGlyphs::BarreText(int kind)
{
    // Frets 1 to 19.
    static constexpr std::array<const char*, 10> kUnits = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
    const int fret = kind - SpanKind::FirstBarre + 1;
    if (fret < 1 || fret > SpanKind::LastBarre - SpanKind::FirstBarre + 1)
        return {};
    // Fret 14 gives X and IV, "C XIV"; fret 10 takes the empty unit, "C X".
    return QStringLiteral("C ") + (fret >= 10 ? QStringLiteral("X") : QString()) + QLatin1String(kUnits[size_t(fret % 10)]);
}

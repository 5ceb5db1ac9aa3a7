#include "platform/gui/fonts/MusicFontTesting.h"

// Shapes the drawing relies on: where heads, stems and rhythm signs stand in their glyphs.
namespace {

using namespace MusicFontTesting;

TEST(MusicFontGlyphs, NoteheadsHaveZeroSideBearingsAndAreCentredOnTheBaseline)
{
    const QString pelagrino = QStringLiteral("Pelagrino");
    for (const quint8 head : {145, 161, 248, 255, 232, 224, 240}) {
        SCOPED_TRACE(int(head));
        const Glyph glyph = GlyphOf(pelagrino, head);
        EXPECT_NEAR(glyph.Ink().left(), 0, kTolerance);
        EXPECT_NEAR(glyph.Ink().right(), glyph.advance, kTolerance);
        EXPECT_NEAR(glyph.Ink().top() + glyph.Ink().bottom(), 0, kTolerance);
    }
}

TEST(MusicFontGlyphs, StemGlyphsShareTheirHeadsAdvanceWithTheInkAtTheHeadsEdge)
{
    enum class Side { Right, Left, Centre };
    // A head, its stems and where a stem begins: measured just beyond that, below any flag.
    struct Stem
    {
        quint8 head;
        quint8 first;
        quint8 last;
        Side side;
        qreal start;
    };
    const Stem stems[] = {
        {145, 163, 167, Side::Right, 60}, {161, 146, 146, Side::Left, 60},  {145, 147, 151, Side::Left, 60},
        {255, 233, 233, Side::Right, 52}, {248, 234, 238, Side::Right, 52}, {255, 249, 249, Side::Left, 52},
        {248, 250, 254, Side::Left, 52},  {224, 225, 225, Side::Centre, 250}, {240, 226, 230, Side::Centre, 250},
        {224, 241, 241, Side::Centre, 250}, {240, 242, 246, Side::Centre, 250},
    };
    const QString pelagrino = QStringLiteral("Pelagrino");
    for (const Stem& stem : stems) {
        const Glyph head = GlyphOf(pelagrino, stem.head);
        for (int code = stem.first; code <= stem.last; ++code) {
            SCOPED_TRACE(code);
            const Glyph glyph = GlyphOf(pelagrino, quint8(code));
            EXPECT_NEAR(glyph.advance, head.advance, kTolerance);
            const bool up = glyph.Ink().bottom() > -glyph.Ink().top();  // a rectangle's bottom is its highest y
            const QRectF ink = up ? glyph.InkBetween(stem.start + 5, stem.start + 40)
                                  : glyph.InkBetween(-stem.start - 40, -stem.start - 5);
            EXPECT_LT(ink.width(), 100);
            if (stem.side == Side::Right)
                EXPECT_NEAR(ink.right(), head.advance, kTolerance);
            else if (stem.side == Side::Left)
                EXPECT_NEAR(ink.left(), 0, kTolerance);
            else
                EXPECT_NEAR(ink.center().x(), head.advance / 2, kTolerance);
        }
    }
}

TEST(MusicFontGlyphs, TablatureRhythmSignsStandOnACentredStem640UnitsTall)
{
    // Drawn stems are 640 units long and go through the sign's x; the glyphs must match them.
    QList<std::pair<QString, quint8>> signs;
    for (const int code : {193, 194, 195, 196, 197, 198, 219, 220, 221, 222, 187, 188, 189, 190, 202, 203, 204,
                           205, 206, 210, 211, 212, 213, 214, 185})
        signs.append({QStringLiteral("Pelagrino"), quint8(code)});
    for (const QString& family : MusicFonts::TablatureFamilies()) {
        for (int code = 242; code <= 247; ++code)
            signs.append({family, quint8(code)});
        for (int code = 250; code <= 255; ++code)
            signs.append({family, quint8(code)});
    }
    for (const auto& [family, code] : signs) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(family).arg(code).toStdString());
        const Glyph glyph = GlyphOf(family, code);
        // Flags reach right from the stem, never left of it: the stem is the left end of the ink.
        const QRectF stem = glyph.InkBetween(0, 40);
        EXPECT_NEAR(stem.left(), glyph.advance / 2 - 22, kTolerance);
        EXPECT_NEAR(glyph.Ink().top(), 0, kTolerance);  // a rectangle's top is its lowest y
        EXPECT_NEAR(glyph.Ink().bottom(), 640, kTolerance);
    }
    // The plain stem that "Velmaro Tobri" draws beams from.
    const Glyph tobriStem = GlyphOf(QStringLiteral("Velmaro Tobri"), 242);
    EXPECT_NEAR(tobriStem.Ink().width(), 44, kTolerance);
    EXPECT_NEAR(tobriStem.Ink().height(), 640, kTolerance);
}

}  // namespace

namespace {

TEST(MusicFontGlyphs, SignsFillTheHeightsTheDrawingScalesThemTo)
{
    struct Extent
    {
        const char* family;
        quint8 code;
        qreal low;
        qreal high;
        const char* why;
    };
    const Extent extents[] = {
        {"Pelagrino", '|', -1000, 1000, "a brace is drawn at half the group's height as its em"},
        {"Pelagrino", '?', 0, 700, "the final flourish is drawn at the staff height / 0.7"},
        {"Velmaro Lumastrel", 183, 0, 700, "the final flourish of a tablature font likewise"},
        {"Velmaro Sethun", 184, 0, 700, "the wide flourish likewise"},
        {"Pelagrino", '*', 0, 800, "meters are drawn at 2.5 pitches: within the staff's middle two spaces"},
        {"Velmaro Tobri", 144, 0, 800, "likewise in a tablature font"},
    };
    for (const Extent& extent : extents) {
        SCOPED_TRACE(QStringLiteral("%1 %2: %3").arg(extent.family).arg(extent.code).arg(extent.why).toStdString());
        const QRectF ink = GlyphOf(QLatin1String(extent.family), extent.code).Ink();
        EXPECT_GE(ink.top(), extent.low - kTolerance);
        EXPECT_LE(ink.bottom(), extent.high + kTolerance);
        EXPECT_GT(ink.height(), 0.9 * (extent.high - extent.low));
    }
    // The brace is stretched to the width the drawing asks through the average character width.
    EXPECT_NEAR(GlyphOf(QStringLiteral("Pelagrino"), '|').advance, 500, kTolerance);
}

TEST(MusicFontGlyphs, AccidentalsAreCentredAboveTheirBaselineAsTheDrawingPlacesThem)
{
    // The drawing stands an accidental 0.45 staff space below its note.
    struct Accidental
    {
        quint8 code;
        qreal space;
    };
    for (const Accidental& accidental : {Accidental{'2', 500}, Accidental{'4', 500}, Accidental{'5', 500},
                                         Accidental{'I', 437.5}, Accidental{'N', 437.5}, Accidental{'J', 437.5}}) {
        SCOPED_TRACE(int(accidental.code));
        const QRectF ink = GlyphOf(QStringLiteral("Pelagrino"), accidental.code).Ink();
        EXPECT_NEAR(ink.center().y(), 0.45 * accidental.space, 10);
    }
}

TEST(MusicFontGlyphs, GermanCapitalsStandAsTallAsK)
{
    // The German sixth course's capitals are letters of the capital height, not the French bass
    // signs (a small "a" with slashes, or a digit) that the codes of "A" to "J" show.
    for (const QString& family : MusicFonts::TablatureFamilies()) {
        const QRectF k = GlyphOf(family, 'K').Ink();
        for (const int code : {203, 204, 205, 206, 207, 208, 209, 210, 211, int('L'), int('M'), int('N')}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(family).arg(code).toStdString());
            const QRectF ink = GlyphOf(family, quint8(code)).Ink();
            EXPECT_NEAR(ink.bottom(), k.bottom(), 0.05 * kUnitsPerEm);
            EXPECT_NEAR(ink.top(), k.top(), 0.05 * kUnitsPerEm);
        }
        EXPECT_LT(GlyphOf(family, 'A').Ink().bottom(), k.bottom() - 0.05 * kUnitsPerEm) << "A stays the bass sign /a";
    }
}

}  // namespace

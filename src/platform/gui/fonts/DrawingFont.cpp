/*
 * Builds Qt fonts from LogFont descriptions and reports GDI-style metrics for them, rounded to
 * whole logical units. The constructors only record the description and whether its family is a
 * music font. The first call that needs the real font runs Realise, which settles size and
 * stretch, and later calls reuse what Data has kept. Text passes through GlyphMapping before it is
 * measured, so a music font's codes are measured as the glyphs that get drawn.
 */
#include "platform/gui/fonts/DrawingFont.h"

#include "platform/gui/fonts/GlyphMapping.h"
#include "platform/gui/fonts/MusicFonts.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QRawFont>
#include <array>
#include <cmath>
#include <optional>

namespace {
// Em of a font made with height 0 (GDI leaves this size to the device).
constexpr int kDefaultEm = 16;
constexpr int kMaxStretch = 4000;
// The largest em a font is made with; a height from outside may ask for anything.
constexpr int kMaxEm = 0xFFFF;

} // namespace

// Shared by the copies of a Font, so a metric worked out through one copy serves them all. The
// caches are never reset, which holds because the description does not change after construction.
struct Font::Data {
    LogFont description;
    bool music = false;

    // Realised on first use: making Qt fonts needs the application's font database.
    std::optional<QFont> qtFont;
    std::optional<QFontMetricsF> metrics;
    std::optional<TextMetrics> textMetrics;
    std::array<std::optional<AbcWidths>, 256> abc;
    std::optional<QString> outlineFaceName;

    void Realise();
};

void Font::Data::Realise()
{
    if (qtFont)
        return;
    QFont font;
    if (!description.faceName.isEmpty())
        font.setFamilies({description.faceName});
    font.setWeight(description.weight > 0 ? QFont::Weight(std::min(description.weight, 1000)) : QFont::Normal);
    font.setItalic(description.italic);
    font.setUnderline(description.underline);
    font.setStrikeOut(description.strikeOut);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Without merging, a code the music font lacks is not filled in with a glyph from another
    // font.
    if (music)
        font.setStyleStrategy(QFont::NoFontMerging);

    double em = kDefaultEm;
    if (description.height < 0) {
        // The conversion to double comes before the sign change, so even the lowest int cannot
        // overflow; the clamp below then limits the size.
        em = -double(description.height);
    } else if (description.height > 0) {
        // A cell height: find the em whose ascent + descent is that height.
        const int cellHeight = std::min(description.height, kMaxEm);
        font.setPixelSize(cellHeight);
        const QFontMetricsF cell(font);
        // Font height grows about in proportion to the em: a cell height of 20 whose trial font
        // measures 25 gives 20 * 20 / 25 = 16.
        em = cell.height() > 0 ? double(cellHeight) * cellHeight / cell.height() : cellHeight;
    }
    font.setPixelSize(int(std::lround(std::clamp(em, 1.0, double(kMaxEm)))));
    if (description.width > 0) {
        const qreal natural = QFontMetricsF(font).averageCharWidth();
        // Stretch is a percentage of the natural width at the final size, so the pixel size must
        // be set first: width 6 against a natural 8 gives 75.
        if (natural > 0)
            font.setStretch(std::clamp(int(std::lround(100.0 * description.width / natural)), 1, kMaxStretch));
    }
    qtFont = font;
    // Set together with qtFont, so callers may use both once Realise returns.
    metrics.emplace(font);
}

Font::Font() : m_data(std::make_shared<Data>())
{
}

Font::Font(const LogFont& description) : m_data(std::make_shared<Data>())
{
    m_data->description = description;
    m_data->music = MusicFonts::IsMusicFamily(description.faceName);
}

const LogFont& Font::Description() const
{
    return m_data->description;
}

bool Font::IsMusicFont() const
{
    return m_data->music;
}

const QFont& Font::QtFont() const
{
    m_data->Realise();
    return *m_data->qtFont;
}

QString Font::Characters(QStringView text) const
{
    return GlyphMapping::CharactersFor(text, m_data->music);
}

TextMetrics Font::Metrics() const
{
    Data& d = *m_data;
    if (!d.textMetrics) {
        d.Realise();
        const QFontMetricsF& m = *d.metrics;
        TextMetrics t;
        t.ascent = int(std::lround(m.ascent()));
        t.descent = int(std::lround(m.descent()));
        // Summed from the rounded parts so that the three always agree: 12.4 and 3.4 give 12 + 3 =
        // 15, not the 16 of a rounded 15.8.
        t.height = t.ascent + t.descent;
        t.internalLeading = std::max(0, t.height - d.qtFont->pixelSize());
        t.externalLeading = std::max(0, int(std::lround(m.leading())));
        t.aveCharWidth = int(std::lround(m.averageCharWidth()));
        t.maxCharWidth = int(std::lround(m.maxWidth()));
        t.weight = d.description.weight > 0 ? d.description.weight : QFont::Normal;
        t.italic = d.description.italic;
        d.textMetrics = t;
    }
    return *d.textMetrics;
}

TextExtent Font::Extent(QStringView text) const
{
    m_data->Realise();
    return {int(std::lround(m_data->metrics->horizontalAdvance(Characters(text)))), Metrics().height};
}

AbcWidths Font::CharAbcWidths(int code) const
{
    Data& d = *m_data;
    // Only the low byte counts, as in CharacterForCode, so 0x141 shares the slot of 0x41.
    std::optional<AbcWidths>& cached = d.abc[size_t(code & 0xFF)];
    if (!cached) {
        d.Realise();
        const QChar c = GlyphMapping::CharacterForCode(code, d.music);
        const QFontMetricsF& m = *d.metrics;
        AbcWidths w;
        w.a = int(std::lround(m.leftBearing(c)));
        w.c = int(std::lround(m.rightBearing(c)));
        // The width is what remains of the rounded advance, so Advance() returns exactly that:
        // advance 10, a 1 and c -1 give b 10.
        w.b = int(std::lround(m.horizontalAdvance(c))) - w.a - w.c;
        cached = w;
    }
    return *cached;
}

QString Font::OutlineFaceName() const
{
    Data& d = *m_data;
    if (!d.outlineFaceName) {
        d.Realise();
        QString name = MusicFonts::FullName(QRawFont::fromFont(*d.qtFont));
        if (name.isEmpty()) {
            const QFontInfo info(*d.qtFont);
            name = info.styleName().isEmpty() ? info.family() : info.family() + u' ' + info.styleName();
        }
        d.outlineFaceName = name;
    }
    return *d.outlineFaceName;
}

// Stands in for GDI fonts: the LOGFONT description, the font object made from it
// (CreateFontIndirect) and the metrics a device context reports for it.
#pragma once

#include <QFont>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <memory>

// What a font is made from. Heights are in logical units: a negative height is the character
// height (the em), a positive one the cell height (ascent + descent), 0 a default.
struct LogFont {
    int height = 0;
    int width = 0;       // average character width, 0 = the face's own proportions
    int escapement = 0;  // baseline angle in tenths of a degree, counterclockwise
    int orientation = 0;
    int weight = 0;      // 0 = normal, 400 normal, 700 bold
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    uint8_t charSet = 0;
    uint8_t outPrecision = 0;
    uint8_t clipPrecision = 0;
    uint8_t quality = 0;
    uint8_t pitchAndFamily = 0;
    QString faceName;

    bool operator==(const LogFont&) const = default;
};

// Metrics in the logical units of the font's height (GetTextMetrics).
struct TextMetrics {
    int height = 0;  // ascent + descent
    int ascent = 0;
    int descent = 0;
    int internalLeading = 0;
    int externalLeading = 0;
    int aveCharWidth = 0;
    int maxCharWidth = 0;
    int weight = 0;
    bool italic = false;
};

// Widths of one character (GetCharABCWidths): a the space before the black box, b its width,
// c the space after it; a and c are negative where the glyph overhangs.
struct AbcWidths {
    int a = 0;
    int b = 0;
    int c = 0;
    int Advance() const { return a + b + c; }
    bool operator==(const AbcWidths&) const = default;
};

struct TextExtent {
    int cx = 0;
    int cy = 0;
    bool operator==(const TextExtent&) const = default;
};

// A font object. Copies share the object (as a font handle does); every font measures in the
// logical units its height was given in, whatever the device, so all device contexts agree.
class Font {
public:
    // The stock system font.
    Font();
    explicit Font(const LogFont& description);

    const LogFont& Description() const;
    // Drawn by single-byte codes through the music-font mapping.
    bool IsMusicFont() const;
    // The same object (the same creation), not merely an equal description.
    bool IsSameObject(const Font& other) const { return m_data == other.m_data; }

    TextMetrics Metrics() const;
    // Characters of the text are codes in a music font (see GlyphMapping).
    TextExtent Extent(QStringView text) const;
    AbcWidths CharAbcWidths(int code) const;
    // The face's full name, as the outline metrics report it (name 4 of the font's name table).
    QString OutlineFaceName() const;

    // The Qt font at the logical em size, and the text as it is handed to it.
    const QFont& QtFont() const;
    QString Characters(QStringView text) const;

private:
    struct Data;
    std::shared_ptr<Data> m_data;
};

// Stands in for the music fonts installed in Windows: our own seven fonts, embedded as resources.
#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

class QFont;
class QRawFont;

// The music fonts "Velmaro Lumastrel", "Velmaro Tobri", "Velmaro Quenzel", "Velmaro Morvale",
// "Velmaro Sethun", "Pelagrino" and "Continuo". Every sign is a single-byte code; the fonts carry
// code c at U+F000 + c (and at the Latin-1 and Windows-1252 code points of the byte), so the drawing
// maps a byte with GlyphChar and uses the fonts with QFont::NoFontMerging.
class MusicFonts
{
public:
    // First code point of the block that holds the codes 0..255 of every music font.
    static constexpr char16_t kCodeBase = 0xF000;
    // Marks the full name (name ID 4) of a font that has the extended tablature glyphs.
    static constexpr const char* kLuteTablatureMark = "Lute Tablature";
    static constexpr quint16 kFullNameId = 4;

    // Registers the seven fonts with the application's font database and lets the text fonts the
    // documents name ("Times New Roman", "Arial", "Courier New") resolve to their metric-compatible
    // free counterparts. Call once a QGuiApplication exists; later calls do nothing. Returns false
    // when a font could not be registered (the reason goes to the debug log).
    static bool Load();

    // The seven family names, tablature fonts first.
    static QStringList Families();
    // The five tablature families.
    static QStringList TablatureFamilies();
    static bool IsMusicFamily(const QString& family);

    // The character that shows code `code` of a music font.
    static QChar GlyphChar(quint8 code) { return QChar(char16_t(kCodeBase + code)); }
    // The text that shows a string of codes of a music font.
    static QString GlyphText(const QByteArray& codes);

    // True when family `family` is a music font with a glyph for `code` (read from the font itself).
    static bool HasCode(const QString& family, quint8 code);
    // The font file of a music family as embedded in the resources; empty for other families.
    static QByteArray FontData(const QString& family);

    // Name `nameId` of a font's name table (0 copyright, 1 family, 4 full name, 13 licence);
    // empty when the font has none.
    static QString NameRecord(const QRawFont& font, quint16 nameId);
    static QString FullName(const QRawFont& font) { return NameRecord(font, kFullNameId); }
    // True when the full name of the font that `font` resolves to contains "Lute Tablature".
    static bool IsLuteTablatureFont(const QFont& font);
};

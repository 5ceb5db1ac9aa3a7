/*
 * Checks the embedded music fonts from two sides. Lookups by family name go through Qt's font
 * database and need the fonts registered, which the fixture does once before the first test.
 * Checks of glyphs, name records and metrics use RawFont, which builds a font straight from the
 * family's bytes at 1000 pixels per em, so that values come out in font units. One test damages a
 * copy of such bytes to see that the name table is still read within its limits.
 */
#include "platform/strings/CodePage1252.h"
#include "platform/gui/fonts/MusicFontManifest.h"
#include "platform/gui/fonts/MusicFonts.h"
#include "platform/gui/fonts/MusicFontTesting.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QSet>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

using namespace MusicFontTesting;

// Offset of xAvgCharWidth in the OS/2 table.
constexpr int kAverageWidthOffset = 2;

class MusicFontsTest : public ::testing::Test
{
protected:
    // Registration lasts for the whole process, so one call serves all tests of the suite.
    static void SetUpTestSuite() { ASSERT_TRUE(MusicFonts::Load()); }
};

TEST_F(MusicFontsTest, EveryFamilyIsRegisteredUnderItsExactName)
{
    for (const QString& family : MusicFonts::Families()) {
        SCOPED_TRACE(family.toStdString());
        EXPECT_TRUE(QFontDatabase::families().contains(family));
        // QFont accepts an unknown name and quietly falls back to another family. QFontInfo tells
        // which font was really chosen, so the name has to be compared as well as the match.
        const QFontInfo info{QFont(family)};
        EXPECT_EQ(info.family(), family);
        EXPECT_TRUE(info.exactMatch());
        EXPECT_EQ(RawFont(family).familyName(), family);
    }
    EXPECT_EQ(MusicFonts::Families().size(), 7);
    EXPECT_EQ(MusicFonts::TablatureFamilies(),
              (QStringList{"Velmaro Lumastrel", "Velmaro Tobri", "Velmaro Quenzel", "Velmaro Morvale",
                           "Velmaro Sethun"}));
    // The suite has already loaded the fonts, so this is a repeated call, and it has to succeed
    // too.
    EXPECT_TRUE(MusicFonts::Load());
}

TEST_F(MusicFontsTest, TextFontsResolveToMetricCompatibleFonts)
{
    // QFontInfo reports the font after substitution. The Liberation families have the same advance
    // widths as the fonts they replace, so lines of text keep their breaks.
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Times New Roman"))).family(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Arial"))).family(), QStringLiteral("Liberation Sans"));
}

TEST_F(MusicFontsTest, EveryCodeOfTheManifestIsInItsFontWithAnOutline)
{
    QString error;
    const QList<MusicFontGlyph> manifest = MusicFontManifest::Read(&error);
    // An empty manifest would skip the loop below, so the test stops here and shows the reader's
    // error.
    ASSERT_FALSE(manifest.isEmpty()) << error.toStdString();
    QSet<QString> families;
    for (const MusicFontGlyph& glyph : manifest) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(glyph.family).arg(glyph.code).arg(glyph.meaning).toStdString());
        families.insert(glyph.family);
        ASSERT_TRUE(MusicFonts::HasCode(glyph.family, glyph.code));
        const QRawFont font = RawFont(glyph.family);
        // Any byte decoding reaches the same glyph: Latin-1 and Windows-1252 as well as U+F000 + c.
        const auto indexOf = [&font](const QString& text) { return font.glyphIndexesForString(text).value(0); };
        // For code 145 the three strings are U+F091, U+0091 and U+2018, the last being what
        // Windows-1252 makes of byte 0x91. A string without glyphs gives index 0, the font's
        // missing glyph.
        const quint32 index = indexOf(QString(MusicFonts::GlyphChar(glyph.code)));
        EXPECT_EQ(indexOf(QString(QChar(glyph.code))), index);
        EXPECT_EQ(indexOf(CodePage1252::Decode(QByteArray(1, char(glyph.code)))), index);
        // A blank has an advance but no outline.
        if (glyph.code != ' ') {
            EXPECT_FALSE(GlyphOf(glyph.family, glyph.code).path.isEmpty());
        }
    }
    EXPECT_EQ(families.size(), 7);
}

TEST_F(MusicFontsTest, HasCodeAnswersFromTheFontItself)
{
    EXPECT_TRUE(MusicFonts::HasCode(QStringLiteral("Pelagrino"), 145));
    EXPECT_FALSE(MusicFonts::HasCode(QStringLiteral("Pelagrino"), 1));
    EXPECT_FALSE(MusicFonts::HasCode(QStringLiteral("Arial"), 'A'));
    // The blank also ends the hex escape: without it, "\x91a" would be read as a single number.
    // The three bytes 0x91, 0x20 and 0x61 each become U+F000 plus the byte.
    EXPECT_EQ(MusicFonts::GlyphText(QByteArray("\x91 a", 3)), QStringLiteral("\uF091\uF020\uF061"));
}

TEST_F(MusicFontsTest, NamesMarkTheTablatureFontsAndCarryTheLicence)
{
    for (const QString& family : MusicFonts::Families()) {
        SCOPED_TRACE(family.toStdString());
        const QRawFont font = RawFont(family);
        const bool tablature = MusicFonts::TablatureFamilies().contains(family);
        EXPECT_EQ(MusicFonts::FullName(font), tablature ? family + " Lute Tablature" : family);
        EXPECT_EQ(MusicFonts::IsLuteTablatureFont(QFont(family)), tablature);
        EXPECT_TRUE(MusicFonts::NameRecord(font, 13).contains(QLatin1String("SIL Open Font License, Version 1.1")));
        EXPECT_TRUE(MusicFonts::NameRecord(font, 0).contains(QLatin1String("The Velmaro authors")));
    }
    EXPECT_FALSE(MusicFonts::IsLuteTablatureFont(QFont(QStringLiteral("Arial"))));
}

TEST_F(MusicFontsTest, DamagedNameTablesAreReadWithinTheirBounds)
{
    QByteArray data = MusicFonts::FontData(QStringLiteral("Continuo"));
    // The first "name" in the file is taken as the tag in the table directory. A directory entry
    // holds tag, checksum, offset and length, four bytes each, so the table's offset stands 8
    // bytes after the tag.
    const qsizetype name = data.indexOf("name");
    ASSERT_GT(name, 0);
    // Within the name table the record count is at byte 2 and the offset of the strings at byte 4,
    // both big-endian. These are the two fields overwritten below.
    const quint32 offset = qFromBigEndian<quint32>(data.constData() + name + 8);
    // A record count far beyond the table and a string offset past its end.
    qToBigEndian<quint16>(0xFFFF, data.data() + offset + 2);
    const QRawFont countDamaged(data, kUnitsPerEm);
    EXPECT_NO_FATAL_FAILURE(MusicFonts::FullName(countDamaged));
    qToBigEndian<quint16>(0xFFF0, data.data() + offset + 4);
    // The damaged count is still in place. With the strings said to start 65520 bytes into the
    // table, no record's text lies inside it, and the name has to come back empty.
    EXPECT_TRUE(MusicFonts::FullName(QRawFont(data, kUnitsPerEm)).isEmpty());
}

TEST_F(MusicFontsTest, VerticalMetricsAndAverageWidthAreThoseTheDrawingReads)
{
    struct Expected
    {
        const char* family;
        qreal ascent;
        qreal descent;
    };
    const Expected cases[] = {
        // Cell height 1873 units: the drawn tablature stems are 0.3415 of it, 640 units.
        {"Pelagrino", 1373, 500},
        {"Continuo", 750, 250},
        // The tablature line pitch is the ascent, 0.7 em.
        {"Velmaro Lumastrel", 700, 300},
        {"Velmaro Tobri", 700, 300},
        {"Velmaro Quenzel", 700, 300},
        {"Velmaro Morvale", 700, 300},
        {"Velmaro Sethun", 700, 300},
    };
    for (const Expected& expected : cases) {
        SCOPED_TRACE(expected.family);
        const QRawFont font = RawFont(QLatin1String(expected.family));
        EXPECT_DOUBLE_EQ(font.ascent(), expected.ascent);
        EXPECT_DOUBLE_EQ(font.descent(), expected.descent);
        EXPECT_DOUBLE_EQ(font.leading(), 0);
        const QByteArray os2 = font.fontTable("OS/2");
        // The average width takes bytes 2 and 3 of the table, so it must hold at least four bytes
        // before it is read.
        ASSERT_GE(os2.size(), kAverageWidthOffset + 2);
        EXPECT_EQ(qFromBigEndian<qint16>(os2.constData() + kAverageWidthOffset), 500);
    }
    // At the edit font's usual 167 units the tablature pitch rounds to 117.
    EXPECT_NEAR(QRawFont(MusicFonts::FontData("Velmaro Lumastrel"), 167).ascent(), 116.9, 0.01);
}

}  // namespace

/*
 * Checks which values a document takes from its surroundings and at what moment. The constructor
 * reads the paper from the application's printer and the tablature colour from the profile, while
 * OnNewDocument reads the fonts from the profile and resets the remaining settings. Both sources
 * are shared by the whole process, so they must be set before the document is constructed or
 * renewed, and the fixture puts the printer back afterwards.
 */
#include "model/document/MusicFontCharset.h"
#include "model/document/VelmaroDoc.h"
#include "platform/services/PrinterSettings.h"
#include "platform/services/Profile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Points the profile at a fresh INI file for the lifetime of the fixture.
class DocumentProfileTest : public ::testing::Test {
protected:
    void SetUp() override { Profile::UseFile(m_dir.filePath("profile.ini")); }
    // ApplicationPrinter returns a reference to shared settings, so a paper set by one test would
    // otherwise reach the next one.
    void TearDown() override { ApplicationPrinter() = PrinterSettings::VirtualDefault(); }

    QTemporaryDir m_dir;
};

TEST_F(DocumentProfileTest, ConstructionTakesThePrinterPaperAndTheTablatureColour)
{
    // Built before any setting is written, so it shows the defaults. The measures are tenths of a
    // millimetre: 2100 by 2970 is A4, 210 by 297 mm.
    CVelmaroDoc plain;
    EXPECT_EQ(plain.paperSize, PaperCode::kA4);
    EXPECT_EQ(plain.paperWidth, 2100);
    EXPECT_EQ(plain.paperLength, 2970);
    EXPECT_EQ(plain.tablatureColor, 255u);

    ApplicationPrinter().paperSize = PaperCode::kUserDefined;
    ApplicationPrinter().paperWidth = 2300;
    ApplicationPrinter().paperLength = 3100;
    Profile::Instance().WriteInt("Settings v3.0", "TablatureColor", 0x00FF00);
    CVelmaroDoc doc;
    EXPECT_EQ(doc.paperSize, PaperCode::kUserDefined);
    EXPECT_EQ(doc.paperWidth, 2300);
    EXPECT_EQ(doc.paperLength, 3100);
    EXPECT_EQ(doc.tablatureColor, 0x00FF00u);
}

TEST_F(DocumentProfileTest, NewDocumentTakesItsFontsFromTheProfile)
{
    Profile& profile = Profile::Instance();
    profile.WriteString("Defaults", "TitleFontName", "Junicode");
    profile.WriteInt("Defaults", "TitleFontPH", 30);
    profile.WriteString("Defaults", "TabFontName", "Velmaro Sethun and a name far too long for the face");
    profile.WriteInt("Defaults", "TabFontWeight", 700);
    profile.WriteInt("Defaults", "NoteFontPH", 15);
    // The character set is global and is read while the fonts are made, so it is set before
    // OnNewDocument and put back right after it.
    SetMusicFontCharset(kAnsiCharset);

    CVelmaroDoc doc;
    // A leftover height that OnNewDocument has to clear; the loop below expects 0 for each font.
    doc.titleFont.height = 99;
    ASSERT_TRUE(doc.OnNewDocument());
    SetMusicFontCharset(kSymbolCharset);

    struct Case {
        const char* name;
        // A reference into doc, so the cases see the fonts as OnNewDocument left them and must not
        // outlive the document.
        const DocumentFont& font;
        QString face;
        int size;
    };
    const Case cases[] = {
        {"title", doc.titleFont, "Junicode", 30},
        {"subtitle", doc.subtitleFont, "Times New Roman", 16},
        {"composer", doc.composerFont, "Times New Roman", 14},
        {"lyrics", doc.lyricsFont, "Times New Roman", 12},
        {"staff", doc.staffFont, "Times New Roman", 14},
        {"bar", doc.barFont, "Times New Roman", 8},
        {"tablature", doc.tablatureFont, "Velmaro Sethun and a name far t", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.font.faceName, c.face);
        EXPECT_EQ(c.font.size, c.size);
        EXPECT_EQ(c.font.height, 0);
    }
    EXPECT_EQ(doc.tablatureFont.weight, 700);
    EXPECT_EQ(doc.tablatureFont.charSet, kAnsiCharset);
    // No title weight was written to the profile, so it stays 0, unlike the tablature weight of
    // 700.
    EXPECT_EQ(doc.titleFont.weight, 0);
    EXPECT_EQ(doc.notationFontSize, 15);
}

TEST_F(DocumentProfileTest, NewDocumentSettings)
{
    // These four settings are moved off their defaults first, so the checks below prove a reset
    // and not merely an untouched object.
    CVelmaroDoc doc;
    doc.pageNumberString = "p. #";
    doc.prefaceChapters = {"one", "two"};
    doc.toc.generate = 1;
    doc.alternativeLetters[3] = 1;
    ASSERT_TRUE(doc.OnNewDocument());

    EXPECT_EQ(doc.version, 22);
    EXPECT_EQ(doc.pageNumberString, "-#-");
    EXPECT_EQ(doc.topMargin, -1);
    EXPECT_EQ(doc.leftMargin, -1);
    EXPECT_EQ(doc.noteSpacing, 100);
    EXPECT_EQ(doc.footnoteLeft, 1);
    EXPECT_EQ(doc.titleAlignment, 1);
    EXPECT_EQ(doc.gapStaffToLyrics, 50);
    EXPECT_EQ(doc.gapTextToFootnotes, 50);
    EXPECT_EQ(doc.pageNumberSize, 12);
    EXPECT_EQ(doc.notesFontSize, 8);
    EXPECT_EQ(doc.blankPageAfterCover, 1);
    EXPECT_EQ(doc.prefaceChapters.size(), 1);
    EXPECT_TRUE(doc.prefaceChapters[0].isEmpty());
    EXPECT_EQ(doc.postscriptTitles.size(), 1);
    EXPECT_EQ(doc.toc, TocSettings());
    EXPECT_EQ(doc.toc.entrySize, 12);
    EXPECT_EQ(doc.toc.reservedFlag0, 1);
    EXPECT_EQ(doc.alternativeLetters, (std::array<int, 7>{}));
}

} // namespace

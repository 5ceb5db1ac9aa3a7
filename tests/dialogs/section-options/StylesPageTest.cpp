/*
 * Drives the styles page of the section options through its real controls and checks what the page
 * stores, shows and greys out. The fixture builds a page on the shared document, loads one section
 * into it and shows it; the tests then click boxes and spins and read the result from the page's
 * values, the pictures' glyph codes or the profile's defaults. Model changes are made before a
 * page is built, because a page takes its state when its section is loaded. The last tests run
 * whole sheets modally, where OK writes the defaults and Cancel ends the run.
 */
#include "SectionOptionsTesting.h"

#include "dialogs/controls/MusicSignPicture.h"
#include "dialogs/controls/UpDownControl.h"
#include "dialogs/section-options/COptsPage2.h"
#include "dialogs/section-options/NotationStyleSheet.h"
#include "model/document/ProfileSections.h"

#include <QToolButton>

namespace {

class StylesPage : public SectionOptionsTest {
protected:
    // Loads the section before showing, so the controls are already filled when a test first looks
    // at them. The caller owns the page, and control references taken from it die with it.
    std::unique_ptr<COptsPage2> Page(int i)
    {
        auto page = std::make_unique<COptsPage2>(&doc);
        page->LoadSection(i);
        page->show();
        return page;
    }

    static QComboBox& Formats(const COptsPage2& page) { return Ctl<QComboBox>(page, COptsPage2::IDC_TAB_FORMAT); }
    static QComboBox& Variants(const COptsPage2& page) { return Ctl<QComboBox>(page, COptsPage2::IDC_GERMAN_VARIANT); }
    // The sign of clicks picks the button and its size the number of presses; zero does nothing.
    // Pressing one step at a time lets a test push past the end of a range and see the value stop
    // there.
    static void Spin(const COptsPage2& page, int id, int clicks)
    {
        UpDownControl& spin = Ctl<UpDownControl>(page, id);
        for (int i = 0; i < std::abs(clicks); ++i)
            (clicks > 0 ? spin.UpButton() : spin.DownButton())->click();
    }
    static int Defaults(const char* entry)
    {
        // The fallback of -1 tells an entry that was not written from a stored 0.
        return Profile::Instance().GetInt(ProfileSection::kDefaults, QString::fromLatin1(entry), -1);
    }
};

TEST_F(StylesPage, GermanIsOfferedWithAtMostOneTablatureStaffAndKeptWhileItIsTheFormat)
{
    // The temporary page lives until the end of the full expression, so the combo box is still
    // there when count() runs. Each check builds a new page and so sees the staves as they are at
    // that moment.
    EXPECT_EQ(Formats(*Page(0)).count(), 5);
    EXPECT_EQ(Formats(*Page(0)).itemText(4), QStringLiteral("German Tablature"));
    CPiece& s = doc.GetSection(0);
    s.AddStaff(StaffAttributes::StaffNotation);
    EXPECT_EQ(Formats(*Page(0)).count(), 5) << "a staff-notation staff does not count";
    s.AddStaff(StaffAttributes::Tablature);
    // One added tablature staff is enough to drop the German entry, since the section already had
    // one of its own.
    EXPECT_EQ(Formats(*Page(0)).count(), 4);
    // The number holds the format plus eight times the variant: 12 = 4 + 8 * 1, so the format list
    // shows entry 4 and the variant list entry 1.
    s.tabFormat = 12; // German, second variant
    const auto german = Page(0);
    // The section still has more than one tablature staff. German is back in the list because the
    // section already uses it; without the entry the list could not show the stored format.
    EXPECT_EQ(Formats(*german).count(), 5);
    EXPECT_EQ(Formats(*german).currentIndex(), 4) << "the list shows the section's format";
    EXPECT_TRUE(Variants(*german).isEnabled());
    EXPECT_EQ(Variants(*german).currentIndex(), 1);
}

TEST_F(StylesPage, ChoosingGermanAndItsVariantsStoresTheFormatWithTheVariant)
{
    const auto page = Page(0);
    EXPECT_FALSE(Variants(*page).isEnabled());
    Pick(Formats(*page), 4);
    // The first variant adds nothing, so the value is plain 4.
    EXPECT_EQ(page->Values().tabFormat, 4);
    EXPECT_TRUE(Variants(*page).isEnabled());
    EXPECT_EQ(Variants(*page).currentIndex(), 0);
    Pick(Variants(*page), 2);
    // 4 + 8 * 2 = 20: picking a variant rewrites the same field and leaves the format part at 4.
    EXPECT_EQ(page->Values().tabFormat, 20);
    Pick(Formats(*page), 0);
    // Leaving German drops the variant as well; were it kept, the value would be 16 and not 0.
    EXPECT_EQ(page->Values().tabFormat, 0);
    EXPECT_FALSE(Variants(*page).isEnabled());
}

TEST_F(StylesPage, LettersOnSpacesOnlyForFrenchAndTheStaffNotationControlsOnlyWithStaffNotation)
{
    // Format 1 is the one that allows letters on spaces, so the box can be clicked at first.
    doc.GetSection(0).tabFormat = 1;
    const auto french = Page(0);
    QCheckBox& letters = Ctl<QCheckBox>(*french, COptsPage2::IDC_LETTERS_ON_SPACES);
    EXPECT_TRUE(letters.isEnabled());
    // The expected state is taken before the click, so the test holds whichever way the box starts
    // out.
    const bool ticked = !letters.isChecked();
    letters.click();
    Pick(Formats(*french), 0);
    EXPECT_FALSE(letters.isEnabled());
    EXPECT_EQ(letters.isChecked(), ticked) << "greyed, it shows what it keeps";
    EXPECT_EQ(french->Values().lettersOnSpaces, ticked ? 1 : 0);
    QCheckBox& direct = Ctl<QCheckBox>(*french, COptsPage2::IDC_DIRECT_SIGN);
    // Section 0 has no staff-notation staff yet, so these controls are greyed but still have to
    // show the stored values.
    EXPECT_FALSE(direct.isEnabled());
    EXPECT_EQ(direct.isChecked(), french->Values().directSign != 0);
    auto& notation = Ctl<MusicSignPicture>(*french, COptsPage2::IDC_MENS_STYLE_PICTURE);
    EXPECT_FALSE(notation.isEnabled());
    EXPECT_EQ(notation.Signs(), COptsPage2::MensStyleSigns(french->Values().mensStyle)) << "the style kept, greyed";

    // Only section 1 gets the staff, which shows that the controls follow the section loaded and
    // not the document as a whole.
    doc.GetSection(1).AddStaff(StaffAttributes::StaffNotation);
    const auto withNotation = Page(1);
    EXPECT_TRUE(Ctl<QCheckBox>(*withNotation, COptsPage2::IDC_DIRECT_SIGN).isEnabled());
    EXPECT_EQ(Ctl<MusicSignPicture>(*withNotation, COptsPage2::IDC_MENS_STYLE_PICTURE).Signs(),
              COptsPage2::MensStyleSigns(1));
}

TEST_F(StylesPage, TheSpinsStayWithinTheirRangesAndThePicturesFollow)
{
    // The style picture for staff notation is greyed without such a staff, and click() on a
    // disabled button does nothing, so the staff goes in before the page is built.
    doc.GetSection(0).AddStaff(StaffAttributes::StaffNotation);
    const auto page = Page(0);
    // The rows run in order on one page, so each starts where the row before left its value. The
    // first of each pair presses past the lower end and the second past the upper: the mens style
    // stays at 1 after two presses down, then nine presses up stop at 3.
    const struct {
        int spin;
        int picture;
        int clicks;
        // A pointer to member lets one loop read a different field of the page's values for each
        // row.
        int StyleOptions::*value;
        int expected;
    } cases[] = {
        {COptsPage2::IDC_RELATION_SPIN, COptsPage2::IDC_RELATION_PICTURE, -3, &StyleOptions::rhythmicRelation, 0},
        {COptsPage2::IDC_RELATION_SPIN, COptsPage2::IDC_RELATION_PICTURE, 5, &StyleOptions::rhythmicRelation, 1},
        {COptsPage2::IDC_MENS_STYLE_SPIN, COptsPage2::IDC_MENS_STYLE_PICTURE, -2, &StyleOptions::mensStyle, 1},
        {COptsPage2::IDC_MENS_STYLE_SPIN, COptsPage2::IDC_MENS_STYLE_PICTURE, 9, &StyleOptions::mensStyle, 3},
        {COptsPage2::IDC_TAB_STYLE_SPIN, COptsPage2::IDC_TAB_STYLE_PICTURE, -1, &StyleOptions::tabStyle, 1},
        {COptsPage2::IDC_TAB_STYLE_SPIN, COptsPage2::IDC_TAB_STYLE_PICTURE, 20, &StyleOptions::tabStyle, 8},
    };
    for (const auto& c : cases) {
        Spin(*page, c.spin, c.clicks);
        EXPECT_EQ(page->Values().*c.value, c.expected) << c.spin << " " << c.clicks;
    }
    // After the loop each value rests at its upper end, so the pictures must show the signs for 1,
    // 3 and 8.
    EXPECT_EQ(Ctl<MusicSignPicture>(*page, COptsPage2::IDC_RELATION_PICTURE).Signs(), COptsPage2::RelationSigns(1));
    EXPECT_EQ(Ctl<MusicSignPicture>(*page, COptsPage2::IDC_MENS_STYLE_PICTURE).Signs(), COptsPage2::MensStyleSigns(3));
    EXPECT_EQ(Ctl<MusicSignPicture>(*page, COptsPage2::IDC_TAB_STYLE_PICTURE).Signs(), COptsPage2::TabStyleSigns(8));
}

TEST_F(StylesPage, ThePicturesShowTheSignsOfTheMusicFonts)
{
    // A one-flag sign equals a quarter note, or a half note.
    EXPECT_EQ(COptsPage2::RelationSigns(0), (std::vector<std::vector<int>>{{248, 234}}));
    // Each inner list is one sign made of glyph codes drawn together. The parentheses around the
    // expected value are needed, as the preprocessor would otherwise split the macro's arguments
    // at the commas inside the braces.
    EXPECT_EQ(COptsPage2::RelationSigns(1), (std::vector<std::vector<int>>{{255, 233}}));
    // Flags in style 1, notes in style 6.
    EXPECT_EQ(COptsPage2::TabStyleSigns(1), (std::vector<std::vector<int>>{{193}, {194}, {195}, {196}}));
    EXPECT_EQ(COptsPage2::TabStyleSigns(6), (std::vector<std::vector<int>>{{224, 225}, {240, 226}, {240, 227}, {240, 228}}));
    // Lozenge heads in style 1, oval ones in style 3.
    EXPECT_EQ(COptsPage2::MensStyleSigns(1).front(), std::vector<int>{224});
    // Index 1 is the second sign of the style; it uses the same two glyphs as the relation sign
    // checked above.
    EXPECT_EQ(COptsPage2::MensStyleSigns(3)[1], (std::vector<int>{255, 233}));
}

TEST_F(StylesPage, CustomStemsLeaveNoTablatureStyleToChoose)
{
    const auto page = Page(0);
    auto& picture = Ctl<MusicSignPicture>(*page, COptsPage2::IDC_TAB_STYLE_PICTURE);
    UpDownControl& spin = Ctl<UpDownControl>(*page, COptsPage2::IDC_TAB_STYLE_SPIN);
    Ctl<QCheckBox>(*page, COptsPage2::IDC_CUSTOM_STEMS).click();
    EXPECT_TRUE(picture.Signs().empty());
    EXPECT_FALSE(spin.isEnabled());
    // Changing the format refreshes controls of the page, which must not enable the spin again
    // while custom stems are ticked.
    Pick(Formats(*page), 2);
    EXPECT_FALSE(spin.isEnabled()) << "a change of format keeps it so";
    Ctl<QCheckBox>(*page, COptsPage2::IDC_CUSTOM_STEMS).click();
    // The second click unticks the box, and the picture returns to style 1, so the style was kept
    // while it could not be chosen.
    EXPECT_EQ(picture.Signs(), COptsPage2::TabStyleSigns(1));
    EXPECT_TRUE(spin.isEnabled());
}

TEST_F(StylesPage, OkKeepsTheStylesAsDefaultsInTheSheet)
{
    const auto sheet = Sheet();
    // The callback works on the sheet while it runs and has to end it with a button; the defaults
    // are read once the run is over.
    RunSheet(*sheet, [&](CDialogOpts& s) {
        s.Tabs()->setCurrentWidget(s.StylesPage());
        Pick(Formats(*s.StylesPage()), 3);
        Spin(*s.StylesPage(), COptsPage2::IDC_TAB_STYLE_SPIN, 2);
        Spin(*s.StylesPage(), COptsPage2::IDC_RELATION_SPIN, 1);
        s.OkButton()->click();
    });
    EXPECT_EQ(Defaults("TabFormat"), 3);
    // The style starts at 1 and two presses make it 3.
    EXPECT_EQ(Defaults("TabStyle"), 3);
    // This style and the letters setting were not touched, yet OK writes them too: the whole set
    // is stored, not just what changed.
    EXPECT_EQ(Defaults("MensStyle"), 1);
    EXPECT_EQ(Defaults("LettersOnSpaces"), 1);
    EXPECT_EQ(Defaults("RhythmicRelation"), 1);
}

TEST_F(StylesPage, AloneItHasNoApplyAndStillKeepsTheDefaults)
{
    // Format 1 keeps the letters box enabled, so the click further down takes effect.
    doc.GetSection(1).tabFormat = 1;
    NotationStyleSheet sheet(doc, 1);
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Tablature & Notation Styles"));
    EXPECT_EQ(sheet.ApplyNowButton(), nullptr);
    EXPECT_EQ(sheet.Tabs()->count(), 1);
    // Registered before DoModal(), which does not return until the sheet is closed.
    WhenModal<NotationStyleSheet>([](NotationStyleSheet& s) {
        EXPECT_FALSE(Ctl<QCheckBox>(*s.Page(), COptsPage2::IDC_APPLY_TO_ALL).isEnabled())
            << "it applies to its own section";
        Ctl<QCheckBox>(*s.Page(), COptsPage2::IDC_LETTERS_ON_SPACES).click();
        Spin(*s.Page(), COptsPage2::IDC_MENS_STYLE_SPIN, 1);
        s.OkButton()->click();
    });
    ASSERT_EQ(sheet.DoModal(), QDialog::Accepted);
    EXPECT_EQ(sheet.Values().tabFormat, 1);
    // The box started ticked, so one click gives 0; the style spin goes from 1 to 2. The same
    // numbers must then turn up in the defaults.
    EXPECT_EQ(sheet.Values().lettersOnSpaces, 0);
    EXPECT_EQ(sheet.Values().mensStyle, 2);
    EXPECT_EQ(Defaults("TabFormat"), 1);
    EXPECT_EQ(Defaults("LettersOnSpaces"), 0);
    EXPECT_EQ(Defaults("MensStyle"), 2);
}

TEST_F(StylesPage, OnlyAStyleTheUserChangesMarksThePage)
{
    const auto sheet = Sheet();
    RunSheet(*sheet, [&](CDialogOpts& s) {
        s.Tabs()->setCurrentWidget(s.StylesPage());
        EXPECT_FALSE(s.ApplyNowButton()->isEnabled()) << "filling the controls is no change";
        // The style is already at its lowest value, 1, so this press leaves it there and must not
        // count as a change. The press upwards after it does change the value and enables Apply.
        Spin(*s.StylesPage(), COptsPage2::IDC_TAB_STYLE_SPIN, -1);
        EXPECT_FALSE(s.ApplyNowButton()->isEnabled()) << "a spin at its end changes nothing";
        Spin(*s.StylesPage(), COptsPage2::IDC_TAB_STYLE_SPIN, 1);
        EXPECT_TRUE(s.ApplyNowButton()->isEnabled());
        s.CancelButton()->click();
    });
}

} // namespace

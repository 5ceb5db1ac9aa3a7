/*
 * Works the fonts page as a user does, by clicking its font buttons, its edit field and its colour
 * button, and checks what ends up in the page, the document section and the profile. Open fills a
 * page from a record copied from the document, and Choose puts a script for the modal chooser in
 * place and then clicks the font's button. A font's height is held in thousandths of an inch on
 * the page but in 600ths inside the chooser, so several tests follow that conversion. The last
 * tests run the page inside a sheet, or ask the chooser for its families alone.
 */
#include "dialogs/PageOptionsTesting.h"

#include "dialogs/base/OptionSheet.h"
#include "dialogs/page-layout/CPrintOptPage3.h"
#include "dialogs/page-layout/FontChooser.h"
#include "dialogs/page-layout/PageOptionsStringIds.h"
#include "model/document/ProfileSections.h"
#include "platform/services/ColorRef.h"
#include "platform/services/MulDiv.h"
#include "platform/strings/StringTable.h"
#include "platform/gui/desktop/ColourButton.h"
#include "platform/gui/fonts/MusicFonts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

using P = CPrintOptPage3;

// The dialog must have a button box with the wanted button, since neither pointer is checked
// before it is used.
void PressOk(QDialog& dialog) { dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click(); }
void PressCancel(QDialog& dialog) { dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click(); }

class FontsPageTest : public PageOptionsTest {
protected:
    void SetUp() override
    {
        PageOptionsTest::SetUp();
        // The record is a copy, so a test can change a size here before Open without touching the
        // document.
        options = PageLayoutOptions::FromDocument(doc);
    }

    std::unique_ptr<CPrintOptPage3> Open()
    {
        auto page = std::make_unique<CPrintOptPage3>(doc, &view);
        page->SetValues(options);
        page->show();
        return page;
    }

    // The user opens the chooser of a font, does what is given there, and leaves it.
    static void Choose(CPrintOptPage3& page, P::Font font, std::function<void(FontChooser&)> user)
    {
        // The script has to be in place before the click, because the click opens a modal dialog
        // and comes back only when that is closed. This is also why lambdas that capture local
        // variables by reference can be passed in, and why the page can be checked right after
        // Choose.
        WhenModal<FontChooser>(std::move(user));
        page.Button(font)->click();
    }

    PageLayoutOptions options;
};

TEST_F(FontsPageTest, EachButtonOpensTheChooserWithItsLimitsAndEffects)
{
    const auto page = Open();
    for (int font = 0; font < P::kFontCount; ++font) {
        const P::FontButton& entry = P::kFontButtons[font];
        // A copy, because the page rewrites the height of this entry even when the chooser is
        // cancelled.
        const DocumentFont before = page->Fonts[font];
        Choose(*page, P::Font(font), [&](FontChooser& chooser) {
            QListWidget& sizes = *chooser.SizeList();
            ASSERT_GT(sizes.count(), 0);
            for (int row = 0; row < sizes.count(); ++row) {
                const int size = sizes.item(row)->text().toInt();
                EXPECT_TRUE(size >= entry.minSize && size <= entry.maxSize) << size << " offered for " << font;
            }
            // The list has to start exactly at the lower limit, while the upper limit is only a
            // bound that its last size need not reach.
            EXPECT_EQ(sizes.item(0)->text().toInt(), entry.minSize) << font;
            EXPECT_EQ(chooser.UnderlineBox() != nullptr, entry.effects) << font;
            EXPECT_EQ(chooser.StrikeOutBox() != nullptr, entry.effects) << font;
            EXPECT_EQ(chooser.ScriptList() != nullptr, entry.effects) << font;
            EXPECT_EQ(chooser.SizeEdit()->text(), QString::number(before.size));
            PressCancel(chooser);
        });
        DocumentFont expected = before;
        // The height is negative and rounded to the nearest unit: a size of 12 gives 12 * 1000 /
        // 72 = 166.67, so -167. It is the one field a cancelled chooser may change.
        expected.height = -MulDiv(before.size, 1000, 72);
        EXPECT_EQ(page->Fonts[font], expected) << "a cancelled chooser keeps face and size: " << font;
    }
    EXPECT_EQ(P::kFontButtons[P::kTablature].minSize, 8);
    EXPECT_EQ(P::kFontButtons[P::kStaff].maxSize, 120);
}

TEST_F(FontsPageTest, ATwelvePointTitleIsStoredInThousandthsOfAnInch)
{
    options.titleFont.size = 12;
    CPiece& section = *doc.GetCurrentSection();
    // Cleared first, so that a mark found in the array at the end can only come from the choice
    // made here.
    section.headingHeights.fill(0);
    const auto page = Open();
    // The name has to be one the chooser lists, because findItems(...).front() below needs at
    // least one match.
    const QString family = FontChooser::Families().contains(QStringLiteral("Liberation Serif"))
                               ? QStringLiteral("Liberation Serif")
                               : FontChooser::Families().front();
    Choose(*page, P::kTitle, [&](FontChooser& chooser) {
        // 12 points at 600 dots per inch are 12 * 600 / 72 = 100, with the sign negative as on the
        // page.
        EXPECT_EQ(chooser.Font().height, -100) << "the chooser works at the printer's 600 dots per inch";
        chooser.FamilyList()->setCurrentItem(chooser.FamilyList()->findItems(family, Qt::MatchExactly).front());
        // The second style row is expected to be italic at normal weight, which the checks of
        // italic and weight below rely on.
        chooser.StyleList()->setCurrentRow(1);
        chooser.UnderlineBox()->click();
        PressOk(chooser);
    });
    const DocumentFont& title = page->Fonts[P::kTitle];
    EXPECT_EQ(title.size, 12);
    // After OK the height is back in thousandths: 166.67 rounds to 167, where cutting off the
    // fraction would give 166.
    EXPECT_EQ(title.height, -167);
    EXPECT_EQ(title.faceName, family);
    EXPECT_EQ(title.italic, 1);
    EXPECT_EQ(title.weight, 400);
    EXPECT_EQ(title.underline, 1);
    EXPECT_EQ(Ctl<QLabel>(*page, 372).text(), family);
    EXPECT_EQ(Ctl<QLabel>(*page, 376).text(), QStringLiteral("12"));
    // Only the first entry, the title's, is marked to be measured again; the other two lines keep
    // their 0.
    EXPECT_EQ(section.headingHeights, (std::array<int, 3>{CPiece::kMeasureHeading, 0, 0}));
}

TEST_F(FontsPageTest, TheHeadingFontsMeasureTheirHeadingLineAgain)
{
    // The three heights belong to title, subtitle and notes in that order. The other four fonts
    // print no heading line, so choosing them must leave all three at 0.
    const struct {
        P::Font font;
        std::array<int, 3> heights;
    } cases[] = {
        {P::kTitle, {1, 0, 0}}, {P::kSubtitle, {0, 1, 0}}, {P::kNotes, {0, 0, 1}},
        {P::kTablature, {0, 0, 0}}, {P::kLyrics, {0, 0, 0}}, {P::kBar, {0, 0, 0}}, {P::kStaff, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        CPiece& section = *doc.GetCurrentSection();
        section.headingHeights.fill(0);
        const auto page = Open();
        // The cancelled round comes first on the same page, while the heights are still 0; after
        // OK the mark would already be there and prove nothing.
        Choose(*page, c.font, [](FontChooser& chooser) { PressCancel(chooser); });
        EXPECT_EQ(section.headingHeights, (std::array<int, 3>{0, 0, 0})) << "cancelled: " << c.font;
        Choose(*page, c.font, [](FontChooser& chooser) { PressOk(chooser); });
        EXPECT_EQ(section.headingHeights, c.heights) << c.font;
    }
}

// Every font chosen marks the page modified, which enables Apply, in scroll mode as in page mode.
TEST_F(FontsPageTest, AChoiceMarksThePageModified)
{
    for (int font = 0; font < P::kFontCount; ++font) {
        // A new page for each font, since the modified state left by one choice would hide a
        // missing one in the next.
        const auto page = Open();
        Choose(*page, P::Font(font), [](FontChooser& chooser) { PressOk(chooser); });
        EXPECT_TRUE(page->IsModified()) << font;
    }
    // These two controls change without the chooser. One is a tick box and the other an edit
    // field, so the cast decides between a click and typing, and 9 lies within the 6 to 16 that
    // the field accepts.
    for (const int id : {P::IDC_NOTATION_BOLD, P::IDC_NOTATION_SIZE}) {
        const auto page = Open();
        if (auto* box = qobject_cast<QCheckBox*>(&Ctl<QWidget>(*page, id)))
            box->click();
        else
            Retype(Ctl<QLineEdit>(*page, id), QStringLiteral("9"));
        EXPECT_TRUE(page->IsModified()) << id;
    }
    const auto page = Open();
    Choose(*page, P::kLyrics, [](FontChooser& chooser) { PressCancel(chooser); });
    EXPECT_FALSE(page->IsModified()) << "a cancelled chooser changes nothing";
}

TEST_F(FontsPageTest, TheChooserRefusesSizesOutsideItsLimits)
{
    const auto page = Open();
    Choose(*page, P::kTablature, [&](FontChooser& chooser) {
        // 7 and 19 lie just outside the limits of 8 and 18, and "x" is no number at all. A refused
        // OK leaves the chooser open, so the same script can go on with the next entry. Each round
        // expects exactly one message, so none may be left over from the round before.
        for (const char* size : {"7", "19", "x"}) {
            Retype(*chooser.SizeEdit(), QString::fromUtf8(size));
            PressOk(chooser);
            EXPECT_TRUE(chooser.isVisible()) << size;
            EXPECT_EQ(Said(), QStringList{QStringLiteral("Size must be between 8 and 18 points.")}) << size;
        }
        Retype(*chooser.FaceEdit(), QStringLiteral("No Such Font Family"));
        // The size is made valid before OK is pressed, so that the unknown face is the only thing
        // left to refuse.
        Retype(*chooser.SizeEdit(), QStringLiteral("18"));
        PressOk(chooser);
        EXPECT_EQ(Said(), QStringList{LoadString(IDS_FONT_NAME_UNKNOWN)});
        Retype(*chooser.FaceEdit(), options.tablatureFont.faceName);
        PressOk(chooser);

    });
    EXPECT_EQ(page->Fonts[P::kTablature].size, 18);
    EXPECT_EQ(page->Fonts[P::kTablature].faceName, options.tablatureFont.faceName)
        << "the face the font had is kept, though no family of that name is installed";
}

TEST_F(FontsPageTest, AColourChosenIsKeptForNewDocumentsEvenWhenTheSheetIsCancelled)
{
    const quint32 before = doc.tablatureColor;
    CDialogPrintOpt sheet(doc, view);
    // The sheet gets the record before it runs, because its pages are filled from it.
    sheet.Options() = options;
    const QColor picked(0x33, 0x66, 0xFF);
    const int result = RunSheet(sheet, [&](CDialogPrintOpt& s) {
        s.Tabs()->setCurrentWidget(s.FontsPage());
        ColourButton& button = *s.FontsPage()->ColourChooser();
        EXPECT_EQ(button.Colour(), QColor(RedOf(before), GreenOf(before), BlueOf(before)));
        button.click();
        // The swatches are looked up by their place in the palette, so the picked colour has to be
        // one of the palette's; indexOf would give -1 for any other.
        button.Swatches().at(ColourButton::PaletteColours().indexOf(picked))->click();
        EXPECT_TRUE(s.ApplyNowButton()->isEnabled()) << "a colour enables Apply";
        s.CancelButton()->click();
    });
    EXPECT_EQ(result, QDialog::Rejected);
    // The colour goes to the profile when it is picked, not when the sheet is accepted, so Cancel
    // does not take it back.
    EXPECT_EQ(Profile::Instance().GetInt(ProfileSection::kSettings, QStringLiteral("TablatureColor"), 0),
              int(Rgb(0x33, 0x66, 0xFF)));
    EXPECT_EQ(sheet.Options().tablatureColor, before) << "the record is not touched by Cancel";
    // Constructed after the choice, so it starts with the colour from the profile, while the
    // sheet's record still holds the old one.
    CVelmaroDoc fresh;
    EXPECT_EQ(fresh.tablatureColor, Rgb(0x33, 0x66, 0xFF));
}

TEST_F(FontsPageTest, ShownAloneThePageStoresAValidNotationSizeWithoutTheSheetsClamp)
{
    // Beside a tablature size of 8 the clamp would bring 16 down to 8 + 6 = 14, so a 16 read back
    // at the end shows that no clamp was applied.
    options.tablatureFont.size = 8;
    // With ApplyButton::Left the sheet has no Apply button, and ApplyNowButton gives null.
    OptionSheet sheet(LoadString(IDS_FONTS_CAPTION), OptionSheet::ApplyButton::Left);
    auto* page = new CPrintOptPage3(doc, &view);
    page->SetValues(options);
    sheet.AddPage(page);
    sheet.show();
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Fonts"));
    EXPECT_EQ(sheet.ApplyNowButton(), nullptr);
    QLineEdit& size = Ctl<QLineEdit>(*page, P::IDC_NOTATION_SIZE);
    // 17 is one above the upper limit, so OK gives the message and leaves the sheet open for the
    // correction.
    Retype(size, QStringLiteral("17"));
    sheet.OkButton()->click();
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(Said(), QStringList{QStringLiteral("Enter an integer between 6 and 16.")});
    Retype(size, QStringLiteral("16"));
    sheet.OkButton()->click();
    EXPECT_FALSE(sheet.isVisible());
    PageLayoutOptions back = options;
    // The page is read after its sheet has closed, so closing must hide the sheet without deleting
    // its pages.
    page->GetValues(back);
    EXPECT_EQ(back.notationFontSize, 16) << "no clamp against the tablature size of 8";
}

TEST(FontChooserFamilies, ScalableFamiliesWhoseNamesADocumentCanStoreWithTheMusicFonts)
{
    // The music fonts must be loaded before the families are listed, or the last loop would not
    // find them.
    ASSERT_TRUE(MusicFonts::Load());
    const QStringList families = FontChooser::Families();
    for (const QString& family : families) {
        EXPECT_LE(family.size(), 31) << family.toStdString();
        EXPECT_TRUE(QFontDatabase::isSmoothlyScalable(family)) << family.toStdString();
    }
    for (const QString& music : MusicFonts::Families())
        EXPECT_TRUE(families.contains(music)) << music.toStdString();
}

} // namespace

// Pictures of every page of the Section Options and of the Tablature & Notation Styles sheet as
// they show, for people to look at; nothing compares their pixels.
#include "SectionOptionsTesting.h"

#include "dialogs/section-options/NotationStyleSheet.h"
#include "platform/gui/fonts/MusicFonts.h"

namespace {

class SectionOptionsPictures : public SectionOptionsTest {
protected:
    // The music fonts are loaded once before the first picture. If that fails, the suite stops
    // here, as pictures without the symbols would be of no use.
    static void SetUpTestSuite() { ASSERT_TRUE(MusicFonts::Load()); }
};

TEST_F(SectionOptionsPictures, EveryPageOfTheSheet)
{
    Furnish(1, 3);
    CPiece& s = doc.GetSection(1);
    s.title = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}}\\qc\\f0\\b Pavana\\b0  la Milanesa}");
    s.composer = QStringLiteral("Francesco da Milano");
    s.SelectStaff(1);
    view.section = 1;
    const auto sheet = Sheet(CDialogOpts::Mode::Preview);
    // File names in the order of the tabs, which the loop uses as the index. A page added to the
    // sheet needs a name here, and the count is checked before the loop so that it can't run past
    // the end.
    const char* names[] = {"section-options-section", "section-options-styles", "section-options-note-spacing",
                           "section-options-staves", "section-options-bar-numbers"};
    RunSheet(*sheet, [&](CDialogOpts& sh) {
        ASSERT_EQ(sh.Tabs()->count(), 5);
        for (int tab = 0; tab < sh.Tabs()->count(); ++tab) {
            sh.Tabs()->setCurrentIndex(tab);
            SaveArtefact(sh, QString::fromLatin1(names[tab]));
        }
        sh.CancelButton()->click();
    });
}

TEST_F(SectionOptionsPictures, TheStylesAlone)
{
    doc.GetSection(0).tabFormat = 1;
    doc.GetSection(0).tabStyle = 7;
    // Adds a staff in staff notation beside the tablature, so that the picture shows the sheet for
    // a section with both kinds.
    doc.GetSection(0).AddStaff(StaffAttributes::StaffNotation);
    NotationStyleSheet sheet(doc, 0);
    SaveArtefact(sheet, QStringLiteral("tablature-notation-styles"));
}

} // namespace

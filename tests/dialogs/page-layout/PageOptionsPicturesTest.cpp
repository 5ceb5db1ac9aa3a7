// Pictures of the page and layout options, the font chooser and the page setup as they show, for
// people to look at; nothing compares their pixels.
#include "dialogs/PageOptionsTesting.h"

#include "dialogs/page-layout/CMyPageSetupDialog.h"
#include "dialogs/page-layout/CPrintOptPage4.h"
#include "dialogs/page-layout/FontChooser.h"
#include "platform/gui/fonts/MusicFonts.h"

#include <QPushButton>
#include <QTabWidget>

namespace {

// Adds nothing to the base fixture but a suite name, by which these tests can be picked or left
// out.
class PageOptionsPictures : public PageOptionsTest {};

TEST_F(PageOptionsPictures, EveryPageOfTheSheet)
{
    // More than one section is needed for the fourth tab, and the title with a line break shows
    // how the list puts it on one line.
    MakeSections(doc, {QStringLiteral("Fantasia del primo tuono"), QStringLiteral("Pavana\nla Milanesa"),
                       QStringLiteral("Gagliarda"), QStringLiteral("Saltarello")});
    // Index 2 is the third section, Gagliarda, so both lists on the selection page have entries in
    // the picture.
    doc.GetSection(2).printThisSection = 0;
    doc.firstPageNumber = 1;
    doc.footnoteText = QStringLiteral("Transcribed from a manuscript in private hands");
    CDialogPrintOpt sheet(doc, view);
    sheet.Options() = PageLayoutOptions::FromDocument(doc);
    // The names are in tab order, since the loop picks them by tab index.
    const char* names[] = {"page-layout-options-layout", "page-layout-options-notes", "page-layout-options-fonts",
                           "page-layout-options-print-selection"};
    RunSheet(sheet, [&](CDialogPrintOpt& s) {
        // Guards the lookup in names, which has exactly four entries.
        ASSERT_EQ(s.Tabs()->count(), 4);
        for (int tab = 0; tab < s.Tabs()->count(); ++tab) {
            s.Tabs()->setCurrentIndex(tab);
            SaveArtefact(s, QString::fromLatin1(names[tab]));
        }
        s.CancelButton()->click();
    });
}

TEST_F(PageOptionsPictures, TheFontChooserWithAndWithoutEffects)
{
    // Must come first, as the tablature chooser below takes the front of the family list.
    ASSERT_TRUE(MusicFonts::Load());
    DocumentFont title;
    title.SetFaceName(QStringLiteral("Liberation Serif"));
    title.height = -200;
    title.weight = 700;
    FontChooser withEffects(title, 600, 10, 48, FontChooser::Effects | FontChooser::ScriptsOnly);
    SaveArtefact(withEffects, QStringLiteral("font-chooser-title"));
    DocumentFont tablature;
    tablature.SetFaceName(MusicFonts::TablatureFamilies().front());
    tablature.height = -100;
    tablature.weight = 400;
    FontChooser plain(tablature, 600, 8, 18, FontChooser::NoOption);
    SaveArtefact(plain, QStringLiteral("font-chooser-tablature"));
}

TEST_F(PageOptionsPictures, ThePageSetup)
{
    PageSetupValues values;
    values.paperCode = 9;
    // Lengths are in hundredths of a millimetre: 21000 by 29700 is 210 by 297 mm. The four margins
    // differ, so the picture shows which value went to which field.
    values.paperSize = QSize(21000, 29700);
    values.margins = QMargins(2500, 2000, 1500, 3000);
    values.minMargins = QMargins(423, 423, 423, 423);
    values.switchLateralMargins = 1;
    CMyPageSetupDialog portrait(values);
    SaveArtefact(portrait, QStringLiteral("page-setup"));
    // Only the orientation changes; the paper size stays that of the upright sheet.
    values.orientation = 1;
    CMyPageSetupDialog landscape(values);
    SaveArtefact(landscape, QStringLiteral("page-setup-landscape"));
}

} // namespace

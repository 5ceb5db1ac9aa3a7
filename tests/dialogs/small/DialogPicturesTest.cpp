// Pictures of every dialog as it shows, for people to look at; nothing compares their pixels.
#include "dialogs/DialogTesting.h"

#include "dialogs/measure-attributes/CCustTempo.h"
#include "dialogs/small/CAnnotationText.h"
#include "dialogs/small/CDialogBarSel.h"
#include "dialogs/small/CDialogColours.h"
#include "dialogs/small/CDialogGoBar.h"
#include "dialogs/small/CDialogGoSection.h"
#include "dialogs/small/CDialogGroupStaff.h"
#include "dialogs/small/CDialogLanguages.h"
#include "dialogs/small/CDialogSectionSelector.h"
#include "dialogs/small/CDialogSteps.h"
#include "dialogs/small/CDialogSwapSections.h"
#include "dialogs/small/StaffGroupPicture.h"
#include "model/sections/StaffAttributes.h"
#include "model/sections/StaffGroup.h"

#include <QListWidget>
#include <QPushButton>

namespace {

// Gives the dialogs a document of four titled sections. One title has a line break, so the
// pictures also show how the section lists deal with it.
class DialogPictures : public DialogTest {
protected:
    void SetUp() override
    {
        // The base class sets up first, before the document is filled.
        DialogTest::SetUp();
        MakeSections(doc, {QStringLiteral("Fantasia del primo tuono"), QStringLiteral("Pavana\nla Milanesa"),
                           QStringLiteral("Gagliarda"), QStringLiteral("Saltarello")});
    }

    CVelmaroDoc doc;
};

TEST_F(DialogPictures, EveryDialog)
{
    // Each dialog is given typical values before its picture is saved, so that the picture shows
    // it in use and not empty.
    CDialogColours colours;
    colours.BackgroundColour = QColor(255, 255, 255);
    colours.SymbolColour = QColor(0, 0, 0);
    colours.DimmedSymbolColour = QColor(128, 128, 128);
    colours.HiddenNoteColour = QColor(17, 193, 193);
    colours.SelectionColour = QColor(128, 0, 0);
    SaveArtefact(colours, QStringLiteral("colours"));

    CDialogSectionSelector selector(doc);
    // This dialog clears its copy flags when it shows, so the move has to come after show(). Row
    // 1, the Pavana, goes across, and the picture then has entries in both lists.
    selector.show();
    SelectRows(*selector.Available(), {1});
    selector.AddButton()->click();
    SaveArtefact(selector, QStringLiteral("section-selection"));

    CDialogGoSection goSection(doc);
    SaveArtefact(goSection, QStringLiteral("go-to-section"));

    CDialogSteps steps;
    SaveArtefact(steps, QStringLiteral("transpose"));

    CDialogSwapSections swap(doc);
    SaveArtefact(swap, QStringLiteral("reorder-sections"));

    CAnnotationText annotation;
    // The text has two lines parted by a carriage return and line feed, so the picture shows a
    // line break as well.
    annotation.Text = QStringLiteral("From a manuscript in private hands.\r\nSecond line.");
    SaveArtefact(annotation, QStringLiteral("section-annotations"));

    CDialogBarSel barSel;
    barSel.RightBar = 12;
    barSel.BottomStaff = 2;
    SaveArtefact(barSel, QStringLiteral("bar-selection"));

    CDialogGoBar goBar;
    SaveArtefact(goBar, QStringLiteral("go-to-measure"));

    // One class serves two dialogs; the constructor argument chooses which, and each gets its own
    // picture.
    CCustTempo meter(CCustTempo::MeterPage);
    meter.Numerator = 3;
    meter.Denominator = 2;
    SaveArtefact(meter, QStringLiteral("meter"));
    CCustTempo verify(CCustTempo::VerifyMeasureLength);
    verify.Numerator = 4;
    verify.Denominator = 4;
    SaveArtefact(verify, QStringLiteral("meter-verify"));

    CPiece& section = *doc.GetCurrentSection();
    // The loop adds three staves, and one group is put in before the dialog is built, so the
    // picture has something to show. It changes the shared document, which is why it comes after
    // the pictures of the section lists are saved.
    for (int staff = 1; staff < 4; ++staff)
        section.AddStaff(StaffAttributes::Tablature);
    section.staffGroups.push_back(StaffGroup::Make(1, 2, 3));
    CDialogGroupStaff groups(doc, section);
    SaveArtefact(groups, QStringLiteral("staff-groups"));

    CDialogLanguages languages;
    // Code 3 is French. English is listed first without being in this list, so the selected entry
    // is the fourth.
    languages.Available = {1, 2, 3, 4};
    languages.Language = 3;
    SaveArtefact(languages, QStringLiteral("languages"));
}

// Unlike the dialogs above, these pictures have their size checked: it must be the nominal width
// and height times the scale, rounded to whole pixels.
TEST(StaffGroupPictures, ThreeKindsAtTwoScales)
{
    // The macro must expand to a string literal, as it is joined to the next literal at compile
    // time.
    const QString folder = QStringLiteral(VELMARO_TEST_OUTPUT "/dialogs");
    // mkpath() also succeeds if the folder is already there, so a repeated run passes.
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const qreal scale : {1.0, 2.0}) {
        for (int kind = 1; kind <= 3; ++kind) {
            const QPixmap picture = StaffGroupPicture::Draw(kind, scale);
            EXPECT_EQ(picture.size(), QSize(qRound(StaffGroupPicture::kWidth * scale),
                                            qRound(StaffGroupPicture::kHeight * scale)));
            // The first arg() fills %1 with the kind and the second %2 with the scale. A scale of
            // 1.0 prints as 1, giving staff-group-1-x1.png; three kinds at two scales make six
            // files.
            EXPECT_TRUE(picture.save(QDir(folder).filePath(QStringLiteral("staff-group-%1-x%2.png").arg(kind).arg(scale))));
        }
    }
}

} // namespace

// F5 and F7 as the application opens their sheets on a document's edit view: the Section Options
// with its Instrument page, and the Styles page alone; the sheet of a new section.
#include "app/DocumentFileFixture.h"
#include "app/NewDocumentAnswered.h"

#include "app/windows/CMDIVelmaroChild.h"
#include "app/windows/DocumentSession.h"
#include "dialogs/base/CommandIds.h"
#include "dialogs/base/DialogControls.h"
#include "dialogs/section-options/COptsPage1.h"
#include "dialogs/section-options/COptsPage2.h"
#include "dialogs/section-options/COptsPage6.h"
#include "dialogs/section-options/NotationStyleSheet.h"
#include "dialogs/section-options/SectionDefaults.h"
#include "dialogs/tunings/BuiltInTunings.h"
#include "model/document/ProfileSections.h"
#include "model/sections/Piece.h"
#include "platform/services/Profile.h"
#include "support/ModalRuns.h"
#include "view/CVelmaroView.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

struct OptionSheetOpeners : DocumentFixture {
    CVelmaroView* NewView()
    {
        DocumentSession* session = NewDocumentWithDefaults(app);
        EXPECT_NE(session, nullptr);
        return session ? CVelmaroView::Of(session->Frames().front()->EditView()) : nullptr;
    }
    // The view of the three-section book.
    CVelmaroView* BookView()
    {
        DocumentSession* session = app.OpenDocumentFile(QStringLiteral(VELMARO_TEST_DATA "/rich-book.qv3"));
        EXPECT_NE(session, nullptr);
        return session ? CVelmaroView::Of(session->Frames().front()->EditView()) : nullptr;
    }
};

TEST_F(OptionSheetOpeners, F5sApplyAndOkCarryTheInstrumentPageIntoTheSection)
{
    CVelmaroView* view = NewView();
    ASSERT_NE(view, nullptr);
    CVelmaroDoc& doc = *view->Document;
    StaffTuning chosen;
    StaffTuning applied;
    SectionOptions afterApply;
    WhenModal<CDialogOpts>([&](CDialogOpts& sheet) {
        ASSERT_EQ(sheet.Tabs()->count(), 6);
        auto& instrument = *qobject_cast<COptsPage6*>(sheet.Tabs()->widget(5));
        sheet.Tabs()->setCurrentWidget(&instrument);
        instrument.TuningList()->setCurrentRow(BuiltInTunings::kArchlute);
        chosen = instrument.CurrentTuning();
        ASSERT_TRUE(sheet.ApplyNowButton()->isEnabled());
        sheet.ApplyNowButton()->click();
        applied = doc.GetSection(0).Staff(0).tuning;
        afterApply = SectionOptions::FromSection(doc, 0);
        sheet.OkButton()->click();
    });
    view->OnSectionOptions();
    EXPECT_NE(chosen, StaffTuning::Default());
    EXPECT_EQ(applied, chosen) << "Apply hands the Instrument page to the view";
    EXPECT_EQ(doc.GetSection(0).Staff(0).tuning, chosen);
    EXPECT_EQ(SectionOptions::FromSection(doc, 0), afterApply) << "OK without more edits changes nothing else";
}

TEST_F(OptionSheetOpeners, F7ShowsTheStylesPageAloneAndItsOkGoesIntoTheSection)
{
    CVelmaroView* view = NewView();
    ASSERT_NE(view, nullptr);
    const int format = view->Document->GetSection(0).tabFormat;
    std::optional<StyleOptions> given;
    WhenModal<NotationStyleSheet>([&](NotationStyleSheet& sheet) {
        EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Tablature & Notation Styles"));
        EXPECT_EQ(sheet.ApplyNowButton(), nullptr);
        auto& formats = *FindControl<QComboBox>(*sheet.Page(), COptsPage2::IDC_TAB_FORMAT);
        const int other = formats.currentIndex() == 0 ? 1 : 0;
        formats.setCurrentIndex(other);
        emit formats.activated(other);
        sheet.OkButton()->click();
        given = sheet.Values();
    });
    view->OnNotationStyle();
    ASSERT_TRUE(given.has_value());
    EXPECT_NE(given->tabFormat, format);
    EXPECT_EQ(view->Document->GetSection(0).tabFormat, given->tabFormat);
}

// A page visited and left as it shows the section stores nothing at OK: the document stays
// unmodified and the same to the byte, and no undo step is made. The book's first section spaces
// its notes with a factor of 4 of 0 and factors from 1.5 down, which no rule of the page gives.
TEST_F(OptionSheetOpeners, OkAfterVisitingAPageChangesNothing)
{
    CVelmaroView* view = BookView();
    ASSERT_NE(view, nullptr);
    CVelmaroDoc& doc = *view->Document;
    ASSERT_EQ(doc.GetSection(0).scalingFactors[0], 0.0f);
    ASSERT_NE(doc.GetSection(0).scalingFactors[2], 0.0f);
    const auto saved = [&](const QString& name) {
        QFile file(SaveDocument(doc, FilePath(name)));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    };
    const QByteArray before = saved(QStringLiteral("before.qv3"));
    for (int page = 0; page < 6; ++page) {
        const quint64 newestStep = view->UndoRing.NewestToken().serial;
        QString shown;
        WhenModal<CDialogOpts>([&](CDialogOpts& sheet) {
            ASSERT_EQ(sheet.Tabs()->count(), 6);
            QTabBar* tabs = sheet.Tabs()->tabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
            shown = sheet.Tabs()->tabText(sheet.Tabs()->currentIndex());
            EXPECT_EQ(sheet.Tabs()->currentIndex(), page);
            sheet.OkButton()->click();
        });
        view->OnSectionOptions();
        EXPECT_FALSE(doc.IsModified()) << qPrintable(shown);
        EXPECT_EQ(view->UndoRing.NewestToken().serial, newestStep) << qPrintable(shown) << ": no undo step";
        EXPECT_TRUE(saved(QStringLiteral("after.qv3")) == before) << qPrintable(shown);
    }
}

// The book's titles are aligned right. Add New Section and Insert New Section show that on their
// sheet, so that OK as shown leaves every title where it was.
TEST_F(OptionSheetOpeners, ANewSectionsSheetShowsTheTitleAlignmentOfTheDocument)
{
    CVelmaroView* view = BookView();
    ASSERT_NE(view, nullptr);
    CVelmaroDoc& doc = *view->Document;
    ASSERT_EQ(doc.titleAlignment, 2);
    Profile::Instance().WriteInt(ProfileSection::kDefaults, SectionDefaults::kTitleCentered, 1);
    for (const int command : {ID_EDIT_ADD_SECTION, ID_EDIT_INSERT_SECTION}) {
        const int sections = doc.GetLastSectionIndex() + 1;
        bool shownRight = false;
        WhenModal<CDialogOpts>([&](CDialogOpts& sheet) {
            shownRight = FindControl<QRadioButton>(*sheet.SectionPage(), COptsPage1::IDC_ALIGN_RIGHT)->isChecked();
            sheet.OkButton()->click();
        });
        ASSERT_TRUE(view->OnCmdMsg(command)) << command;
        ASSERT_EQ(doc.GetLastSectionIndex() + 1, sections + 1) << command;
        EXPECT_TRUE(shownRight) << command;
        EXPECT_EQ(doc.titleAlignment, 2) << command << ": the titles stay aligned right";
    }
    doc.SetModifiedFlag(false);
}

} // namespace

// Neapolitan and German tablature leave out bass courses and frets above the 12th: the user is told
// once per section and tablature format, in the edit window, in page editing mode and before
// printing, and every kind of note left out is told.
#include "view/ViewFixture.h"

#include "dialogs/base/CommandIds.h"
#include "model/tablature/TabFormat.h"
#include "pages/PageFixtures.h"
#include "platform/services/PrinterSettings.h"
#include "view/UpdateHint.h"

#include <QTemporaryDir>

namespace {

using Tab = BarColumn::Tab;
using namespace Qt::StringLiterals;

struct UnshownNotes : ViewFixture {
    QTemporaryDir folder;
    PrinterSettings savedPrinter = ApplicationPrinter();
    ~UnshownNotes() override { ApplicationPrinter() = savedPrinter; }

    // Two Neapolitan sections on pages of their own, each with bass courses in measures 2 and 4 and
    // a 13th fret in measure 4.
    CVelmaroView* OpenTenCourses()
    {
        auto doc = page_test::MakeDocument();
        for (int i = 0; i < 2; ++i) {
            CPiece& section = page_test::AddSection(*doc, u"T", 4, 4, u"Piece %1"_s.arg(i + 1));
            section.startOnNewPage = i > 0;
            section.tabFormat = TabFormat::Neapolitan;
            for (int measure = 0; measure < 4; ++measure) {
                CBar& bar = section.BarAt(0, 0, measure);
                for (int c = 0; c <= bar.GetLastColumn(); ++c) {
                    BarColumn column = *bar.GetColumn(c);
                    column[Tab::CharByte(Tab::kFirstCourse)] = c == 1 && measure == 3 ? '0' + 13 : '2';
                    if (c == 1 && measure % 2 == 1)
                        column[Tab::kBassRow] = '2';
                    bar.SetColumn(c, column);
                }
            }
        }
        doc->SetCurrentSection(0);
        doc->SetPathName(folder.filePath(u"Lute.qv3"_s));
        doc->SetModifiedFlag(false);
        UseDocument(std::move(doc));
        return OpenWindow();
    }

    // Paints the window and lets what the paint has to say be said.
    QStringList Painted(CVelmaroView& view)
    {
        messages->messages.clear();
        view.viewport()->repaint();
        QCoreApplication::processEvents();
        return Said();
    }
    QStringList Said()
    {
        QStringList said;
        for (const ScriptedMessageService::Message& m : messages->messages)
            said << m.text;
        return said;
    }
};

TEST_F(UnshownNotes, EachSectionIsToldOncePerFormatInTheWindowOnItsPageAndBeforePrinting)
{
    CVelmaroView* view = OpenTenCourses();
    const QStringList first = Painted(*view);
    EXPECT_EQ(first, (QStringList{
                         u"Position higher than 12th fret\ncannot be converted in Neapolitan tablature at measure #4\n"
                         u"Measures with notes left out: 1"_s,
                         u"Bass courses below the 6th course\ncannot be shown in Neapolitan tablature at measure #2\n"
                         u"Measures with notes left out: 2"_s}))
        << first.join(u"|"_s).toStdString();
    ASSERT_FALSE(messages->messages.empty());
    EXPECT_EQ(messages->messages[0].icon, MessageIcon::Warning);
    // Moving through the section and painting again says nothing more.
    ASSERT_TRUE(view->PlaceCaret(0, 3, 0, 2));
    EXPECT_TRUE(Painted(*view).isEmpty());

    // Page editing mode shows the first section's page: told already.
    ASSERT_TRUE(view->OnCmdMsg(ID_OPTIONS_PAGE_EDITING_MODE));
    ASSERT_EQ(view->PageMode, 1);
    EXPECT_TRUE(Painted(*view).isEmpty());
    // Another format is told again, on the page.
    Doc().GetSection(0).tabFormat = TabFormat::GermanWithVariant(2);
    view->OnUpdate(nullptr, UpdateHint::Full, nullptr);
    const QStringList german = Painted(*view);
    ASSERT_EQ(german.size(), 2);
    EXPECT_TRUE(german[1].contains(u"German tablature at measure #2"_s)) << german[1].toStdString();

    // Printing tells what no window has shown yet: the second section.
    messages->messages.clear();
    EXPECT_TRUE(view->OnFilePrintDirect());
    const QStringList printed = Said();
    ASSERT_EQ(printed.size(), 2);
    EXPECT_TRUE(printed[0].contains(u"Neapolitan tablature at measure #4"_s)) << printed.join(u"|"_s).toStdString();
    messages->messages.clear();
    EXPECT_TRUE(view->OnFilePrintDirect());
    EXPECT_TRUE(Said().isEmpty()) << "each section once";
}

} // namespace

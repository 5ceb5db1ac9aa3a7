// Documents and templates whose sizes and factors lie far beyond what the dialogs allow, as a damaged
// or hostile file gives them: they open in the program's window and paint every section, in scroll
// mode and in page editing mode, without an overflow anywhere in the drawing.
#include "app/DocumentFileFixture.h"

#include "app/windows/CMDIVelmaroChild.h"
#include "app/windows/DocumentSession.h"
#include "dialogs/base/CommandIds.h"
#include "model/bars/Bar.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "model/files/StoredRanges.h"
#include "platform/gui/desktop/CommandRouter.h"
#include "view/CVelmaroView.h"

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

namespace {

constexpr int kTreble = 1;

// Two sections, each with a tablature staff and a staff-notation staff whose quarter notes carry
// lyrics, damaged as the case says and written as it stands.
QString WriteDamaged(const QString& path, const std::function<void(CVelmaroDoc&)>& damage)
{
    CVelmaroDoc doc;
    EXPECT_TRUE(doc.OnNewDocument());
    doc.AddSection();
    for (int s = 0; s <= doc.GetLastSectionIndex(); ++s) {
        CPiece& section = doc.GetSection(s);
        section.AddStaff(StaffAttributes::StaffNotation);
        section.AppendBar();
        for (int b = 0; b <= section.GetLastBarIndex(); ++b) {
            CBar& bar = section.BarAt(1, 0, b);
            for (int k = 0; k < 3; ++k) {
                if (k > bar.GetLastColumn())
                    bar.AppendBlankColumn();
                bar.SetCurrentColumn(k);
                bar.PutNote(4 + k, '3', 0, kTreble);
                bar.SetColumnText(k, QStringLiteral("la"));
            }
        }
    }
    doc.SetCurrentSection(0);
    damage(doc);
    return SaveDocument(doc, path);
}

TEST_F(ScratchFilesFixture, DocumentsWithValuesBeyondTheDialogsOpenAndPaint)
{
    const struct {
        const char* name;
        std::function<void(CVelmaroDoc&)> damage;
    } cases[] = {
        {"Lyrics.qv3", [](CVelmaroDoc& d) { d.lyricsFont.size = -19661; }},
        {"Lyrics beyond 16 bits.qv3", [](CVelmaroDoc& d) { d.lyricsFont.size = 174917; }},
        {"Scaling.qvt", [](CVelmaroDoc& d) { d.GetSection(1).scalingFactors = {0, 0, 0, 0, 0, 0, 12544, 1.1e24f}; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = WriteDamaged(FilePath(QString::fromLatin1(c.name)), c.damage);
        CVelmaroApp app;
        ASSERT_TRUE(app.InitInstance({QStringLiteral("-nologo"), path}));
        CMainFrame& frame = *app.MainFrame();
        frame.show();
        ASSERT_NE(frame.ActiveChild(), nullptr);
        CVelmaroView* view = CVelmaroView::Of(frame.ActiveChild()->EditView());
        for (int section = 0; section < 2; ++section) {
            view->GoToSection(section, 1, 1);
            EXPECT_FALSE(view->viewport()->grab().isNull()) << section;
            // The layout the paint drew from: widths a drawing coordinate holds.
            const CPiece& shown = app.Documents().front()->Doc().GetSection(section);
            for (int s = 0; s < shown.GetStaffCount(); ++s) {
                for (const auto& bar : shown.Layer(s, 0)) {
                    EXPECT_LE(std::abs(bar->GetStartSpace(1.0f)), StoredRanges::kMaxSpacing) << section;
                    for (int k = 0; k <= bar->GetLastColumn(); ++k)
                        EXPECT_LE(std::abs(bar->GetColumnWidth(k)), StoredRanges::kMaxSpacing) << section;
                }
            }
        }
        ASSERT_TRUE(frame.Router().Execute(ID_OPTIONS_PAGE_EDITING_MODE));
        EXPECT_FALSE(view->viewport()->grab().isNull());
        ASSERT_TRUE(frame.Router().Execute(ID_OPTIONS_PAGE_EDITING_MODE));
        app.ExitInstance(0);
    }
    EXPECT_TRUE(messages->messages.empty());
}

} // namespace

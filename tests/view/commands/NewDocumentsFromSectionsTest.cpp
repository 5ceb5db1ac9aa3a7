#include "view/ClipboardFixture.h"

#include "dialogs/base/CommandIds.h"
#include "model/files/LoadFlags.h"
#include "model/sections/StaffGroup.h"
#include "pages/engine/PageEngine.h"
#include "platform/gui/device-context/InformationContext.h"
#include "platform/services/PaperCodes.h"
#include "platform/services/PrinterSettings.h"

#include <QScopeGuard>

namespace {

using namespace clipboard_fixtures;

struct NewDocuments : ClipboardFixture {
    QStringList MadeTitles()
    {
        QStringList titles;
        for (const auto& document : shell->madeDocuments)
            titles << document->Title();
        return titles;
    }
    CVelmaroDoc& Made(size_t i) { return shell->madeDocuments.at(i)->Doc(); }
};

TEST_F(NewDocuments, CopySectionsOneAndThree)
{
    MakeDocument(4, 2);
    for (int i = 0; i < 4; ++i)
        Doc().GetSection(i).title = QStringLiteral("S%1").arg(i);
    Doc().titleFont.size = 31;
    Doc().topMargin = 77;
    CVelmaroView* view = OpenWindow();
    view->GoToSection(2, 0, 1);
    const QByteArray before = Bytes(Doc());
    dialogs->selectSections.answers.push_back(std::vector<int>{0, 1, 0, 1});
    ASSERT_TRUE(Run(view, ID_EDIT_COPY_SECTIONS_NEW_DOCUMENT));
    ASSERT_EQ(shell->madeDocuments.size(), 1u);
    CVelmaroDoc& made = Made(0);
    ASSERT_EQ(made.GetLastSectionIndex(), 1);
    EXPECT_EQ(made.GetSection(0).title, QStringLiteral("S1"));
    EXPECT_EQ(made.GetSection(1).title, QStringLiteral("S3"));
    EXPECT_EQ(made.GetSection(1).GetLastBarIndex(), 1);
    EXPECT_EQ(made.titleFont.size, 31) << "the header travels";
    EXPECT_EQ(made.topMargin, 77);
    EXPECT_TRUE(made.IsModified());
    EXPECT_TRUE(shell->madeViews[0]->isVisible());
    EXPECT_EQ(Bytes(Doc()), before);
    EXPECT_EQ(Doc().GetCurrentSectionIndex(), 2) << "the source stays on its section";
    EXPECT_EQ(view->CurrentSection, &Doc().GetSection(2));
    EXPECT_EQ(GetLoadFlag(LoadFlag::TemplateModeFlag), 0);

    dialogs->selectSections.answers.push_back(std::vector<int>{0, 0, 0, 0});
    ASSERT_TRUE(Run(view, ID_EDIT_COPY_SECTIONS_NEW_DOCUMENT));
    EXPECT_EQ(shell->madeDocuments.size(), 1u) << "none marked makes no document";
}

// Sections of a book on lying paper of the user's own size, with a cover and a preface before
// its body, copied into a new document in page editing mode.
TEST_F(NewDocuments, ANewDocumentLaysOutOnItsOwnPaperAtOnceAndNamesThePagesAsPrinted)
{
    // Laying out a document sets the application's printer to its paper, which new documents take.
    const auto restore = qScopeGuard([saved = ApplicationPrinter()] { ApplicationPrinter() = saved; });
    MakeDocument(3, 2);
    Doc().paperSize = PaperCode::kUserDefined;
    Doc().paperWidth = 2300;
    Doc().paperLength = 3100;
    Doc().orientation = 1;
    Doc().firstPageNumber = 1;
    Doc().coverText = QStringLiteral("Lute book");
    Doc().prefaceChapters = {QStringLiteral("To the reader")};
    Doc().prefaceTitles = {QString()};
    CVelmaroView* view = OpenWindow();
    view->TogglePageMode();
    dialogs->selectSections.answers.push_back(std::vector<int>{1, 0, 1});
    ASSERT_TRUE(Run(view, ID_EDIT_COPY_SECTIONS_NEW_DOCUMENT));
    ASSERT_EQ(shell->madeViews.size(), 1u);
    CVelmaroView* made = shell->madeViews[0].get();
    ASSERT_TRUE(made->PageMode);

    const DeviceInfo printer = made->PrinterContext().Device();
    EXPECT_GT(printer.physicalPixels.width(), printer.physicalPixels.height()) << "lying paper";
    EXPECT_EQ(printer.physicalPixels, view->PrinterContext().Device().physicalPixels) << "the source's paper";
    EXPECT_EQ(made->PageLayout().Geometry().page.Width(), view->PageLayout().Geometry().page.Width())
        << "the music laid out over the page's whole width";

    // The cover and the preface count in roman numerals, the body from the first page number on.
    const auto shown = [made](int page) {
        made->CurrentPage = page;
        CommandUpdate update(ID_INDICATOR_PAGE);
        EXPECT_TRUE(made->OnUpdateCmdUI(update));
        return update.Text().value_or(QString());
    };
    const int body = made->SectionFirstPage[0];
    ASSERT_GT(body, 2);
    EXPECT_EQ(shown(2), QStringLiteral("p. ii"));
    EXPECT_EQ(shown(body), QStringLiteral("p. 1"));
    EXPECT_EQ(shown(made->SectionFirstPage[1]), QStringLiteral("p. %1").arg(made->SectionFirstPage[1] - body + 1));
}

TEST_F(NewDocuments, ExtractParts)
{
    struct Case {
        const char* what;
        QStringView kinds;
        std::vector<QString> names;
        std::vector<int> hidden;
        std::vector<quint32> groups;
        QString title;
        std::vector<int> staves;          // per document made
        std::vector<quint32> madeGroups;  // per document made: its group word, 0 none
        QStringList titles;
    };
    const QString longTitle(260, u'x');
    const Case cases[] = {
        {"three shown staves", u"TTT", {"Lute", "", "Bass  "}, {}, {}, "Ayres", {1, 1, 1}, {0, 0, 0},
         {"Ayres - Lute", "Ayres - Staff 2", "Ayres - Bass"}},
        {"a hidden staff", u"TTT", {"A", "B", "C"}, {1}, {}, "Ayres", {1, 1}, {0, 0}, {"Ayres - A", "Ayres - C"}},
        {"a group of kind 3 with a hidden middle staff", u"TTTT", {"A", "B", "C", "D"}, {2},
         {StaffGroup::Make(2, 4, 3)}, "Ayres", {1, 3}, {0, 0x30301}, {"Ayres - A", "Ayres - B"}},
        {"a long title", u"T", {"Lute"}, {}, {}, longTitle, {1}, {0}, {longTitle + " -"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shell->madeViews.clear();
        shell->madeDocuments.clear();
        auto piece = CountedSection(c.kinds, 2);
        for (size_t s = 0; s < c.names.size(); ++s)
            piece->Staff(int(s)).name = c.names[s];
        for (const quint32 group : c.groups)
            piece->staffGroups.push_back(group);
        UseDocument(LaidOutDocument(std::move(piece)));
        for (const int s : c.hidden)
            Doc().GetSection(0).SetStaffVisible(s, false);
        CVelmaroView* view = OpenWindow();
        session->SetTitle(c.title);
        const QByteArray before = Bytes(Doc());
        ASSERT_TRUE(Run(view, ID_FILE_EXTRACT_PARTS));
        ASSERT_EQ(shell->madeDocuments.size(), c.staves.size());
        EXPECT_EQ(MadeTitles(), c.titles);
        for (size_t d = 0; d < c.staves.size(); ++d) {
            const CPiece& part = Made(d).GetSection(0);
            EXPECT_EQ(Made(d).GetLastSectionIndex(), 0);
            EXPECT_EQ(part.GetStaffCount(), c.staves[d]) << d;
            if (c.madeGroups[d] != 0) {
                ASSERT_EQ(part.staffGroups.size(), 1);
                EXPECT_EQ(part.staffGroups[0], c.madeGroups[d]);
            } else {
                EXPECT_TRUE(part.staffGroups.empty());
            }
            EXPECT_TRUE(Made(d).IsModified());
        }
        EXPECT_FALSE(Doc().IsModified()) << "the source's flag as it was";
        EXPECT_EQ(Bytes(Doc()), before);
        EXPECT_EQ(GetLoadFlag(LoadFlag::OldFormatLoadFlag), 0);
    }
}

TEST_F(NewDocuments, NoEmptyDocumentGivesTheMessage)
{
    UseDocument(LaidOutDocument(CountedSection(u"TT", 2)));
    CVelmaroView* view = OpenWindow();
    Doc().SetModifiedFlag(true);
    shell->failNewDocuments = true;
    ASSERT_TRUE(Run(view, ID_FILE_EXTRACT_PARTS));
    ASSERT_FALSE(messages->messages.empty());
    EXPECT_EQ(messages->messages.back().text, QStringLiteral("Failed to create empty document."));
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(GetLoadFlag(LoadFlag::OldFormatLoadFlag), 0);

    view->Playing = 1;
    EXPECT_FALSE(Enabled(view, ID_FILE_EXTRACT_PARTS)) << "not while a section plays";
    view->Playing = 0;
}

} // namespace

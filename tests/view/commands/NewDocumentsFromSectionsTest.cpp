#include "view/ClipboardFixture.h"

#include "dialogs/base/CommandIds.h"
#include "model/files/LoadFlags.h"
#include "model/sections/StaffGroup.h"
#include "model/sections/TempoMarkings.h"
#include "pages/engine/EditorialNotes.h"
#include "pages/engine/PageEngine.h"
#include "pages/engine/PageLineTable.h"
#include "platform/gui/device-context/InformationContext.h"
#include "platform/gui/device-context/InkBoxes.h"
#include "platform/services/PaperCodes.h"
#include "platform/services/PrinterSettings.h"

#include <QScopeGuard>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

using namespace clipboard_fixtures;

// A lute staff and a voice ("Cantus") under it, each with a footnote in its first measure and
// the tempo mark of 96 there, which the section draws over the lute alone; free texts on the
// lute, words under the voice; the notes printed after the section.
std::unique_ptr<CVelmaroDoc> LuteAndVoice()
{
    auto doc = std::make_unique<CVelmaroDoc>();
    EXPECT_TRUE(doc->OnOpenDocument(QStringLiteral(VELMARO_TEST_DATA "/rich-book.qv3")));
    return doc;
}

// The ink of the first text drawn with this wording.
std::optional<QRectF> InkOf(const std::vector<DrawnText>& texts, QStringView wording)
{
    const auto text = std::find_if(texts.begin(), texts.end(), [&](const DrawnText& t) { return t.text == wording; });
    return text != texts.end() ? std::optional<QRectF>(TextInkBox(*text)) : std::nullopt;
}

// The ink of the tempo mark: its number "= N" with the glyphs of its note, drawn just before it.
std::optional<QRectF> TempoInk(const std::vector<DrawnText>& texts)
{
    const auto number =
        std::find_if(texts.begin(), texts.end(), [](const DrawnText& t) { return t.text.startsWith(u"= "); });
    if (number == texts.begin() || number == texts.end())
        return std::nullopt;
    const QString noteFace = std::prev(number)->font.faceName;
    QRectF ink = TextInkBox(*number);
    for (auto glyph = std::prev(number); glyph->font.faceName == noteFace; --glyph) {
        ink |= TextInkBox(*glyph);
        if (glyph == texts.begin())
            break;
    }
    return ink;
}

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
            // The source holds its tempo marking on the first staff alone: every part plays and
            // shows it.
            for (int st = 0; st < part.GetStaffCount(); ++st)
                EXPECT_EQ(part.BarAt(st, 0, 0).tempo, 100) << d << " staff " << st;
        }
        EXPECT_FALSE(Doc().IsModified()) << "the source's flag as it was";
        EXPECT_EQ(Bytes(Doc()), before);
        EXPECT_EQ(GetLoadFlag(LoadFlag::OldFormatLoadFlag), 0);
    }
}

// Each staff's footnotes, free texts and words go with it, as they are, into its part and into a
// copy of its section. The voice's mark stood clear of its music where the section draws no tempo
// mark over the voice; its part draws one there, and the mark rises clear of it. The lute's mark
// stands among its letters as placed, in the section and in its part.
TEST_F(NewDocuments, TheNewDocumentsKeepTheFootnotesAndTextsOfTheirStaves)
{
    struct Case {
        const char* what;
        int command;
        bool parts;               // document d holds staff d alone; else the whole section
        std::vector<bool> risen;  // per document made: its first measure's mark rises
    };
    const Case cases[] = {
        {"Extract Parts", ID_FILE_EXTRACT_PARTS, true, {false, true}},
        {"Copy Sections in a New Document", ID_EDIT_COPY_SECTIONS_NEW_DOCUMENT, false, {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shell->madeViews.clear();
        shell->madeDocuments.clear();
        UseDocument(LuteAndVoice());
        CVelmaroView* view = OpenWindow();
        if (!c.parts)
            dialogs->selectSections.answers.push_back(std::vector<int>{1, 0, 0});
        ASSERT_TRUE(Run(view, c.command));
        ASSERT_EQ(shell->madeDocuments.size(), c.risen.size());
        const CPiece& section = Doc().GetSection(0);
        for (size_t d = 0; d < c.risen.size(); ++d) {
            const CPiece& made = Made(d).GetSection(0);
            const int first = c.parts ? int(d) : 0;
            ASSERT_EQ(made.GetStaffCount(), c.parts ? 1 : section.GetStaffCount());
            for (int s = 0; s < made.GetStaffCount(); ++s) {
                for (int l = 0; l <= made.Staff(s).lastLayer; ++l) {
                    for (int m = 0; m <= made.GetLastBarIndex(); ++m) {
                        SCOPED_TRACE(testing::Message() << "document " << d << " staff " << s << " layer " << l
                                                        << " measure " << m);
                        const CBar& bar = made.BarAt(s, l, m);
                        const CBar& was = section.BarAt(first + s, l, m);
                        EXPECT_EQ(bar.Texts(), was.Texts());
                        EXPECT_EQ(bar.ColumnTexts(), was.ColumnTexts());
                        // A part's bars take the section's tempo markings, drawn over another staff.
                        const std::optional<TempoMarking> marking = TempoMarkings::Of(section, first + s, l, m);
                        EXPECT_EQ(bar.tempo, c.parts ? marking.value_or(TempoMarking{0}).tempo : was.tempo);
                        ASSERT_EQ(bar.Footnotes().size(), was.Footnotes().size());
                        for (qsizetype n = 0; n < bar.Footnotes().size(); ++n) {
                            const BarFootnote& note = bar.Footnotes().at(n);
                            const BarFootnote& before = was.Footnotes().at(n);
                            EXPECT_EQ(note.text, before.text);
                            EXPECT_EQ(note.x, before.x);
                            if (c.risen[d] && l == 0 && m == 0)
                                EXPECT_GT(note.y, before.y);
                            else
                                EXPECT_EQ(note.y, before.y);
                        }
                    }
                }
            }
        }
    }
}

// The voice's part, on screen and on its page: the footnote's mark "a)" stands clear of the tempo
// mark, and its note is printed on the mark's page under the music, at the page's foot or after
// the section as the document wants it.
TEST_F(NewDocuments, APartsFootnoteMarkStandsClearOfItsTempoMarkAndItsNoteIsPrinted)
{
    const QString mark = QStringLiteral("a)");
    const QString note = QStringLiteral("a) Lesart: \u00f1");
    struct Case {
        const char* what;
        int notesAtEnd;
        bool pageMode;  // the source's window, and so the part's, shows the pages
    };
    const Case cases[] = {{"notes at the foot of their pages, the music shown", 0, false},
                          {"notes after the section, the pages shown", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shell->madeViews.clear();
        shell->madeDocuments.clear();
        UseDocument(LuteAndVoice());
        Doc().editorialNotesAtEnd = c.notesAtEnd;
        CVelmaroView* view = OpenWindow();
        if (c.pageMode)
            view->TogglePageMode();
        ASSERT_TRUE(Run(view, ID_FILE_EXTRACT_PARTS));
        ASSERT_EQ(shell->madeViews.size(), 2u);
        CVelmaroView& voice = *shell->madeViews[1];
        ASSERT_EQ(voice.PageMode != 0, c.pageMode);
        const auto clear = [&](const std::vector<DrawnText>& texts) {
            const std::optional<QRectF> tempo = TempoInk(texts);
            const std::optional<QRectF> marked = InkOf(texts, mark);
            ASSERT_TRUE(tempo && marked);
            EXPECT_FALSE(marked->intersects(*tempo));
        };
        {
            SCOPED_TRACE("window");
            clear(Record(voice)->Texts());
        }

        const int pages = voice.PageLayout().Repaginate();
        bool printed = false;
        for (int page = 1; page <= pages && !printed; ++page) {
            PageLineTable table;
            const std::vector<DrawnText> texts = RecordPage(voice, page, table)->Texts();
            if (!InkOf(texts, mark))
                continue;
            printed = true;
            SCOPED_TRACE("page");
            clear(texts);
            const auto line = std::find_if(texts.begin(), texts.end(), [&](const DrawnText& t) { return t.text == note; });
            ASSERT_NE(line, texts.end()) << "the note on its mark's page";
            int music = std::numeric_limits<int>::max();
            for (int l = 0; l < table.LineCount; ++l)
                music = std::min(music, table.Lines[size_t(l)].StaffBottom(0));
            EXPECT_LT(line->at.y(), music) << "under the music";
            // At the foot: within the room of the note and the page's footnote over the bottom.
            const int foot = voice.PageLayout().Geometry().page.bottom + 4 * EditorialNoteStyle::Of(Made(1)).lineHeight;
            EXPECT_EQ(line->at.y() <= foot, c.notesAtEnd == 0);
        }
        EXPECT_TRUE(printed);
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

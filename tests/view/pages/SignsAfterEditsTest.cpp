// The clef, key and meter in force are read afresh after every edit: each edit that sets one, or
// moves the measures that carry them, shows on the pages at once. The pages of the open document,
// laid out again by the same page layout after each edit, are drawn as a copy of the document
// read from its bytes draws them.
#include "view/ClipboardFixture.h"
#include "view/hosts/MeasureBoxFixture.h"

#include "dialogs/measure-attributes/CBarAttrPage2.h"
#include "dialogs/measure-attributes/CBarAttrPage4.h"
#include "model/DocumentBytes.h"
#include "pages/content/DocumentPageContent.h"
#include "pages/content/SystemPageContent.h"
#include "pages/engine/PageEngine.h"
#include "pages/engine/PrintInfo.h"

#include <QComboBox>
#include <QGuiApplication>

#include <functional>

namespace {

using namespace edit_fixtures;

// What a page shows: its texts and glyphs with their places, and its lines.
struct PageDrawing {
    std::vector<std::pair<QString, QPoint>> texts;
    std::vector<DrawnLine> lines;
    bool operator==(const PageDrawing&) const = default;
};

// A page layout over a document, kept for as long as the document is edited.
class Pages {
public:
    explicit Pages(CVelmaroDoc& doc) : m_doc(doc), m_content(doc, m_systems), m_engine(doc, m_content) {}

    std::vector<PageDrawing> Draw()
    {
        const int pages = m_engine.Repaginate();
        std::vector<PageDrawing> drawn;
        for (int page = 1; page <= pages; ++page) {
            RecordingDeviceContext dc(m_engine.PrinterDevice());
            dc.SetMapMode(MapMode::HiEnglish);
            PrintInfo info;
            info.currentPage = page;
            m_engine.RenderPages(dc, info);
            PageDrawing drawing;
            for (const DrawnText& text : dc.Texts())
                drawing.texts.emplace_back(text.text, text.at);
            drawing.lines = dc.Lines();
            drawn.push_back(std::move(drawing));
        }
        m_doc.SetCurrentSection(0);
        return drawn;
    }

private:
    CVelmaroDoc& m_doc;
    SystemPageContent m_systems;
    DocumentPageContent m_content;
    PageEngine m_engine;
};

struct SignsAfterEdits : MeasureBoxFixture {
    void SetUp() override
    {
        QGuiApplication::clipboard()->clear();
        // A voice, a lute and a bass over several systems, in C with the bass in its clef.
        OpenWithBox(LaidOutDocument(LongSong(24)));
    }
    void Choose(Tab tab, int id, int item)
    {
        ShowTab(tab);
        auto* list = Find<QComboBox>(tab, id);
        ASSERT_TRUE(list->isEnabled()) << id;
        list->setCurrentIndex(item);
        emit list->activated(item);
    }
    // The caret on the voice at a measure and column, nothing selected.
    void At(int measure, int column = 0)
    {
        view->MeasureSelection.Clear();
        Caret(0, measure, column);
    }
    void Command(int id) { ASSERT_TRUE(Run(view, id)) << "command " << id; }
};

TEST_F(SignsAfterEdits, ThePagesShowEachEditAsAFreshCopyOfTheDocument)
{
    using K = CBarAttrPage4;
    constexpr int kItemG = 8;
    constexpr int kItemAlto = 3;
    struct Edit {
        const char* name;
        std::function<void()> run;
    };
    const std::vector<Edit> edits = {
        {"a key at measure 6", [&] { At(5); Choose(KeyClef, K::IDC_KEY, kItemG); }},
        {"a clef at measure 10", [&] { At(9); Choose(KeyClef, K::IDC_CLEF, kItemAlto); }},
        {"a meter at measure 8", [&] { At(7); ShowTab(Meter); Click(Meter, CBarAttrPage2::IDC_METER_C); }},
        {"undo", [&] { Command(ID_EDIT_UNDO); }},
        {"redo", [&] { Command(ID_EDIT_REDO); }},
        {"measures 5 to 7 pasted before measure 14",
         [&] {
             clipboard_fixtures::ClipboardFixture::Select(view, 4, 6, 0, 2);
             Command(ID_EDIT_COPY);
             QCoreApplication::processEvents();
             At(13);
             view->ReplaceNotes = 0;
             Command(ID_EDIT_PASTE);
         }},
        {"a measure inserted before the key", [&] { At(2); Command(ID_EDIT_INSERT_MEASURE); }},
        {"the measure of the key deleted", [&] { At(6); Command(ID_EDIT_DELETE_MEASURE); }},
        {"the measure of the clef split", [&] { At(9, 2); Command(ID_EDIT_SPLIT_MEASURE); }},
        {"the measure after the clef joined to it", [&] { At(10); Command(ID_EDIT_JOIN_TO_LEFT); }},
    };

    Pages open(Doc());
    const std::vector<PageDrawing> before = open.Draw();
    ASSERT_GT(before.size(), 1u) << "pages with several systems";
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        const QByteArray bytes = Bytes(Doc());
        messages->messages.clear();
        edit.run();
        for (const auto& message : messages->messages)
            ADD_FAILURE() << "refused: " << message.text.toStdString();
        ASSERT_NE(Bytes(Doc()), bytes) << "the edit changed nothing";
        CVelmaroDoc copy;
        LoadDocument(StoreDocument(Doc()), copy);
        // The measures from which the edit asked for new line breaks: not kept in the file.
        for (int s = 0; s <= Doc().GetLastSectionIndex(); ++s)
            copy.GetSection(s).lastFixedBreak = Doc().GetSection(s).lastFixedBreak;
        EXPECT_TRUE(open.Draw() == Pages(copy).Draw());
    }
}

} // namespace

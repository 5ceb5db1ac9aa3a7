// The function keys F2 to F9: when they are offered, the floating boxes they show and hide, and
// what the view hands to the option sheets and takes back from them (the sheets answered by
// script).
#include "view/EditingFixture.h"

#include "dialogs/base/CommandIds.h"
#include "model/document/DocumentStringIds.h"
#include "model/document/ProfileSections.h"
#include "platform/strings/StringTable.h"
#include "view/drawing/ViewMetrics.h"

#include <QPointer>

#include <functional>
#include <optional>
#include <type_traits>

namespace {

using namespace edit_fixtures;

// A lute and a voice in French tablature, and a second section.
std::unique_ptr<CVelmaroDoc> LuteAndVoice()
{
    // The sections are moved in one by one because a `std::unique_ptr` cannot be copied out of an
    // initializer list.
    std::vector<std::unique_ptr<CPiece>> sections;
    auto song = MakeSection(u"TM", 2, QStringLiteral("Air"));
    SetTab(song->BarAt(0, 0, 0), {"3a.....", "3.c...."});
    sections.push_back(std::move(song));
    sections.push_back(MakeSection(u"T", 1, QStringLiteral("Ballo")));
    auto doc = LaidOutDocument(std::move(sections));
    // The alternative letters are offered only while the tablature font has this face, so the
    // tests that expect F9 enabled depend on this line.
    doc->tablatureFont.SetFaceName(LoadString(IDS_TABLATURE_FONT_FACE));
    return doc;
}

// Each test starts with the view opened on a fresh document. `Air()` looks the first section up at
// every call, so a test reads its present state after a command instead of holding on to a
// reference.
struct OptionCommands : EditingFixture {
    CVelmaroView* view = nullptr;

    void SetUp() override { view = Open(LuteAndVoice()); }
    CPiece& Air() { return Doc().GetSection(0); }
    // Asks the view for a command's state through `OnUpdateCmdUI`, as a menu would, and returns
    // the filled-in update for its enabled state and tick. A command the view does not handle
    // fails the test with its id, but the update is still returned.
    CommandUpdate Update(int id)
    {
        CommandUpdate update(id);
        EXPECT_TRUE(view->OnUpdateCmdUI(update)) << id;
        return update;
    }
};

// Sets the document, session and view flags directly for each row, then compares the state of all
// seven commands with the row's list.
TEST_F(OptionCommands, WhenTheFunctionKeysAreOffered)
{
    // Without this the two box commands are disabled whatever the other flags say, and the first
    // two columns of the table would prove nothing.
    dialogs->boxes.offered = true;
    const int keys[] = {ID_VIEW_MEASURE_ATTRIBUTES, ID_VIEW_NOTE_ATTRIBUTES, ID_OPTIONS_SECTION,
                        ID_OPTIONS_PAGE_LAYOUT,     ID_OPTIONS_NOTATION_STYLE, ID_OPTIONS_FONTS,
                        ID_OPTIONS_ALTERNATIVE_SYMBOLS};
    struct State {
        const char* what;
        bool locked, embedded, playing, animated, textEditor;
        // Entry k belongs to `keys[k]`, so a key added or moved there needs the same change in
        // every row.
        std::vector<bool> enabled;  // by key, in the order above
    };
    // The rows show which condition wins. Locking leaves entries 3 and 6, page layout and
    // alternative symbols, but embedding lifts the lock altogether. Playback matters only together
    // with animation. An open text editor leaves just entry 6, and embedding then gives back the
    // two boxes, entries 0 and 1, but not the sheets.
    const State states[] = {
        {"editable", false, false, false, false, false, {true, true, true, true, true, true, true}},
        {"locked: the page layout stays", true, false, false, false, false, {false, false, false, true, false, false, true}},
        {"locked but embedded", true, true, false, false, false, {true, true, true, true, true, true, true}},
        {"animated playback", false, false, true, true, false, {false, false, false, false, false, false, true}},
        {"playback without animation", false, false, true, false, false, {true, true, true, true, true, true, true}},
        {"a text editor open", false, false, false, false, true, {false, false, false, false, false, false, true}},
        {"embedded with a text editor open", false, true, false, false, true,
         {true, true, false, false, false, false, true}},
    };
    for (const State& s : states) {
        SCOPED_TRACE(s.what);
        // All five flags are written for every row, so nothing carries over from the row before.
        Doc().locked = s.locked ? 1 : 0;
        session->SetEmbedded(s.embedded);
        view->Playing = s.playing ? 1 : 0;
        view->AnimatePlayback = s.animated ? 1 : 0;
        view->TextEditorOpen = s.textEditor ? 1 : 0;
        for (size_t k = 0; k < std::size(keys); ++k)
            EXPECT_EQ(Update(keys[k]).IsEnabled(), s.enabled[k]) << keys[k];
    }
}

// Both conditions must hold: the section's format is French and the document's tablature font has
// the program's face. Each row after the first breaks just one of them.
TEST_F(OptionCommands, AlternativeLettersOnlyForFrenchTablatureInTheProgramsFont)
{
    const struct {
        const char* what;
        int format;
        QString face;
        bool enabled;
    } cases[] = {
        {"French in the program's font", TabFormat::French, LoadString(IDS_TABLATURE_FONT_FACE), true},
        {"Italian", TabFormat::Italian, LoadString(IDS_TABLATURE_FONT_FACE), false},
        {"German", TabFormat::GermanWithVariant(1), LoadString(IDS_TABLATURE_FONT_FACE), false},
        {"another face", TabFormat::French, QStringLiteral("Velmaro Tobri"), false},
    };
    for (const auto& c : cases) {
        // The format belongs to the section and the face to the document, so both are set anew in
        // each round.
        Air().tabFormat = c.format;
        Doc().tablatureFont.SetFaceName(c.face);
        EXPECT_EQ(Update(ID_OPTIONS_ALTERNATIVE_SYMBOLS).IsEnabled(), c.enabled) << c.what;
    }
}

// Covers the two separate reasons for a disabled key: the boxes depend on being offered, which
// this test leaves at the fixture's default, and the sheets on dialogs being installed at all.
TEST_F(OptionCommands, WithoutDialogsOrBoxesTheKeysAreDisabled)
{
    EXPECT_FALSE(Update(ID_VIEW_MEASURE_ATTRIBUTES).IsEnabled()) << "no box offered";
    EXPECT_FALSE(Update(ID_VIEW_NOTE_ATTRIBUTES).IsEnabled());
    // `Install` hands back the dialogs it replaces. They are kept here so that they can be put
    // back at the end.
    std::unique_ptr<ViewDialogs> installed = ViewDialogs::Install(nullptr);
    // These checks are `EXPECT`, not `ASSERT`: a failing `ASSERT` would return at once and skip
    // putting the dialogs back.
    for (const int id : {ID_OPTIONS_SECTION, ID_OPTIONS_PAGE_LAYOUT, ID_OPTIONS_NOTATION_STYLE, ID_OPTIONS_FONTS,
                         ID_OPTIONS_ALTERNATIVE_SYMBOLS})
        EXPECT_FALSE(Update(id).IsEnabled()) << id;
    ViewDialogs::Install(std::move(installed));
}

TEST_F(OptionCommands, F2ShowsTheMeasureAttributesBoxAndASecondF2ClosesIt)
{
    dialogs->boxes.offered = true;
    ASSERT_TRUE(Run(view, ID_VIEW_MEASURE_ATTRIBUTES));
    ASSERT_EQ(dialogs->boxes.opened.size(), 1u);
    EXPECT_EQ(dialogs->boxes.opened[0].caption, QStringLiteral("Measure Attributes"));
    EXPECT_EQ(dialogs->boxes.opened[0].staffKind, StaffAttributes::Tablature);
    // The `QPointer` turns null when the widget is destroyed, which is how the end of the test can
    // see the deletion. The cast yields null if the box is no widget, and the next line catches
    // that.
    QPointer<QWidget> box = dynamic_cast<QWidget*>(view->MeasureBox);
    ASSERT_FALSE(box.isNull());
    // The fallback given to `value_or` is the wrong answer in each of these checks, so a command
    // that reports no tick state at all fails too.
    EXPECT_TRUE(Update(ID_VIEW_MEASURE_ATTRIBUTES).Checked().value_or(false)) << "ticked while shown";
    // Hiding does not destroy the box: `MeasureBox` stays set, and the tick must follow what is
    // visible, not the pointer.
    box->hide();
    EXPECT_FALSE(Update(ID_VIEW_MEASURE_ATTRIBUTES).Checked().value_or(true)) << "not ticked while hidden";

    // The box is still hidden at this press, and the command closes it rather than showing it
    // again.
    ASSERT_TRUE(Run(view, ID_VIEW_MEASURE_ATTRIBUTES));
    EXPECT_EQ(view->MeasureBox, nullptr);
    EXPECT_EQ(dialogs->boxes.opened.size(), 1u) << "the second press only closes";
    // No event loop runs in the test, so Qt's deferred deletions have to be delivered by hand
    // before the pointer can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(box.isNull()) << "a closed box goes";
    EXPECT_FALSE(Update(ID_VIEW_MEASURE_ATTRIBUTES).Checked().value_or(true));
}

TEST_F(OptionCommands, ABoxThatClosesItselfIsForgottenAndAFailedOneLeavesNoPointer)
{
    dialogs->boxes.offered = true;
    // Staff 1 is the voice, so the box is opened for staff notation here, where the F2 test got
    // tablature from the lute.
    PutCaret(view, 1, 0, 0);
    ASSERT_TRUE(Run(view, ID_VIEW_NOTE_ATTRIBUTES));
    EXPECT_EQ(dialogs->boxes.opened.back().caption, QStringLiteral("Note Attributes"));
    EXPECT_EQ(dialogs->boxes.opened.back().staffKind, StaffAttributes::StaffNotation);
    auto* box = dynamic_cast<QWidget*>(view->NoteBox);
    ASSERT_NE(box, nullptr);
    // Closes the widget directly, not through the command, so the view has to learn of it from the
    // box. `box` must not be used after the deferred deletion below.
    box->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(view->NoteBox, nullptr);

    // The command still counts as handled when the box cannot be made. The attempt is recorded,
    // hence two entries in `opened`, but the view's pointer stays null.
    dialogs->boxes.failing = true;
    ASSERT_TRUE(Run(view, ID_VIEW_NOTE_ATTRIBUTES));
    EXPECT_EQ(view->NoteBox, nullptr);
    EXPECT_EQ(dialogs->boxes.opened.size(), 2u);
}

TEST_F(OptionCommands, F5HandsOverTheSectionsValuesWithItsTuningsAndAppliesTheAnswer)
{
    // The Instrument page's values are filled in separately from the other pages', and the sheet
    // is expected to be handed both together.
    const SectionOptions before = [&] {
        SectionOptions values = SectionOptions::FromSection(Doc(), 0);
        values.instrument = InstrumentPageValues::FromSection(Air());
        return values;
    }();
    SectionOptions chosen = before;
    // One ordinary value and one tuning are changed, so the answer has to go through both the
    // section's options and the Instrument page's step.
    chosen.barNumbers.base = 5;
    StaffTuning lute = Air().Staff(0).tuning;
    lute.pitch[0] = 69;
    chosen.instrument->tunings[0] = lute;
    // The script gives its answers in order: the first run is cancelled by `nullopt`, the second
    // returns the changed values.
    dialogs->sectionOptions.answers = {std::nullopt, chosen};

    ASSERT_TRUE(Run(view, ID_OPTIONS_SECTION));
    EXPECT_EQ(SectionOptions::FromSection(Doc(), 0).barNumbers, before.barNumbers) << "Cancel";
    EXPECT_EQ(SnapshotCount(view), 0);

    ASSERT_TRUE(Run(view, ID_OPTIONS_SECTION));
    ASSERT_EQ(dialogs->sectionOptions.asked.size(), 2u);
    // The second run is offered the same values as before, so the cancelled one left nothing
    // behind.
    EXPECT_EQ(dialogs->sectionOptions.asked[1], before);
    EXPECT_EQ(Air().barNumberingBase, 5);
    EXPECT_EQ(Air().Staff(0).tuning, lute) << "the Instrument page's step";
    EXPECT_EQ(SnapshotCount(view), 1) << "the tuning change can be taken back";
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(OptionCommands, F6OpensOnTheCaretsSectionAndAppliesTheAnswer)
{
    PutCaret(view, 0, 1, 0);
    // The document's current section is deliberately set apart from the caret's, so that the check
    // for section 0 below can tell which of the two the command uses.
    Doc().SetCurrentSection(1);
    const PageLayoutOptions before = PageLayoutOptions::FromDocument(Doc());
    PageLayoutOptions chosen = before;
    chosen.gapBetweenSystems = 2.5f;
    dialogs->pageLayout.answers = {chosen};
    ASSERT_TRUE(Run(view, ID_OPTIONS_PAGE_LAYOUT));
    EXPECT_EQ(dialogs->pageLayout.asked.back(), before);
    EXPECT_EQ(dialogs->pageLayoutSections.back(), 0) << "the document's current section is the caret's";
    // The sheet's gap of 2.5 is stored in hundredths: 2.5 times 100 is 250.
    EXPECT_EQ(Doc().gapBetweenSystems, 250);
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(OptionCommands, F7WritesTheStylesIntoTheCaretsSectionOrEverySectionAndKeepsTheCaretOnALine)
{
    view->EditCaret.Line = 9;  // a line of French tablature only
    const StyleOptions before = StyleOptions::FromSection(Air());
    StyleOptions chosen = before;
    chosen.tabFormat = TabFormat::Italian;
    chosen.lettersOnSpaces = 1;
    chosen.directSign = 1;
    chosen.customStemStyle = 1;
    chosen.tabStyle = 3;
    chosen.mensStyle = 3;
    chosen.fermataOverRhythm = 1;
    chosen.tempoMarkings = 1;
    // Flips a value of 0 or 1, so the answer differs from the section whichever it held.
    chosen.rhythmicRelation = 1 - before.rhythmicRelation;
    chosen.applyToAllSections = 1;
    // The second section has styles of its own, so its state is kept separately to check that the
    // undo restores it as well.
    const StyleOptions otherBefore = StyleOptions::FromSection(Doc().GetSection(1));

    dialogs->notationStyles.answers = {std::nullopt, chosen};
    ASSERT_TRUE(Run(view, ID_OPTIONS_NOTATION_STYLE));
    EXPECT_EQ(StyleOptions::FromSection(Air()), before) << "Cancel";
    EXPECT_FALSE(Doc().IsModified());

    ASSERT_TRUE(Run(view, ID_OPTIONS_NOTATION_STYLE));
    ASSERT_EQ(dialogs->notationStyles.asked.size(), 2u);
    EXPECT_EQ(dialogs->notationStyles.asked[1], before);
    StyleOptions expected = chosen;
    // Applying to all sections is a request to the command, not a style of the section, so reading
    // the section back gives 0.
    expected.applyToAllSections = 0;
    EXPECT_EQ(StyleOptions::FromSection(Air()), expected) << "with the rhythmic relation";
    EXPECT_EQ(StyleOptions::FromSection(Doc().GetSection(1)), expected) << "every section, as the page asks";
    EXPECT_EQ(view->EditCaret.Line, 2) << "Italian tablature has no line 9";
    const int tab = ViewMetrics::TabLinePitch(view->EditFont.height);
    EXPECT_EQ(view->StaffLinePitch,
              ViewMetrics::StaffLinePitch(tab, 3, 1, Doc().notationFontSize, Doc().tablatureFont.size))
        << "the pitches follow the mensural style";
    EXPECT_TRUE(Doc().IsModified());
    // A single restore must bring back both sections, though the styles were written into each of
    // them.
    view->RestoreUndoState();
    EXPECT_EQ(StyleOptions::FromSection(Air()), before) << "one undo step";
    EXPECT_EQ(StyleOptions::FromSection(Doc().GetSection(1)), otherBefore) << "one undo step";
}

TEST_F(OptionCommands, F8RebuildsTheEditFontsAndPitchesFromTheFonts)
{
    const struct {
        const char* what;
        int format;
        int mensStyle;
    } cases[] = {
        {"mensural style 3: the pitch divided by 1.6", TabFormat::French, 3},
        {"German tablature: lines 1.3 apart", TabFormat::German, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Air().tabFormat = c.format;
        Air().mensStyle = c.mensStyle;
        // Read anew in each round, because the first round leaves its larger fonts in the document
        // and the second adds 4 and 2 on top of them.
        const PageLayoutOptions before = PageLayoutOptions::FromDocument(Doc());
        PageLayoutOptions chosen = before;
        chosen.tablatureFont.size = before.tablatureFont.size + 4;
        chosen.notationFontSize = before.notationFontSize + 2;
        chosen.notationBold = 1;
        chosen.titleFont.SetFaceName(QStringLiteral("Velmaro Quenzel"));
        dialogs->fonts.answers = {chosen};
        ASSERT_TRUE(Run(view, ID_OPTIONS_FONTS));
        EXPECT_EQ(dialogs->fonts.asked.back(), before);

        EXPECT_EQ(Doc().tablatureFont.size, chosen.tablatureFont.size);
        EXPECT_EQ(Doc().notationFontSize, chosen.notationFontSize);
        EXPECT_EQ(Doc().titleFont.faceName, QStringLiteral("Velmaro Quenzel"));
        // Without a zoom of its own the edit font follows the tablature size. (The drawing may take
        // the tablature pitch from the font's ascent.)
        const int height = ViewMetrics::FontHeight(chosen.tablatureFont.size);
        EXPECT_EQ(view->EditFont.height, height);
        const int tab = ViewMetrics::TabLinePitch(height);
        EXPECT_EQ(view->StaffLinePitch, ViewMetrics::StaffLinePitch(tab, c.mensStyle, 1, chosen.notationFontSize,
                                                                    chosen.tablatureFont.size));
        // Uses the view's own tablature pitch, not `tab`, since drawing may have replaced the
        // computed one.
        EXPECT_EQ(view->LinePitch, ViewMetrics::StaffPitch(StaffAttributes::Tablature, c.format, view->TabLinePitch,
                                                           view->StaffLinePitch));
        EXPECT_EQ(view->StaffFont.weight, 700) << "the bold notation font";
        EXPECT_TRUE(Doc().IsModified());
    }
}

TEST_F(OptionCommands, F9HandsTheDocumentsLettersOverAndTakesThemBack)
{
    Doc().alternativeLetters = {1, 0, 0, 1, 0, 0, 0};
    const CAltLetters::Flags chosen = {0, 1, 1, 0, 0, 1, 1};
    dialogs->alternativeLetters.answers = {std::nullopt, chosen};
    ASSERT_TRUE(Run(view, ID_OPTIONS_ALTERNATIVE_SYMBOLS));
    EXPECT_EQ(Doc().alternativeLetters, (CAltLetters::Flags{1, 0, 0, 1, 0, 0, 0})) << "Cancel";
    ASSERT_TRUE(Run(view, ID_OPTIONS_ALTERNATIVE_SYMBOLS));
    EXPECT_EQ(dialogs->alternativeLetters.asked.back(), (CAltLetters::Flags{1, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(Doc().alternativeLetters, chosen);
    EXPECT_TRUE(Doc().IsModified());

    // The mark left by the accepted answer is cleared first; otherwise the last check could not
    // show that a locked document stays unmarked. The letters themselves are still changed under
    // the lock.
    Doc().SetModifiedFlag(false);
    Doc().locked = 1;
    dialogs->alternativeLetters.answers = {CAltLetters::Flags{}};
    ASSERT_TRUE(Run(view, ID_OPTIONS_ALTERNATIVE_SYMBOLS));
    EXPECT_EQ(Doc().alternativeLetters, CAltLetters::Flags{});
    EXPECT_FALSE(Doc().IsModified()) << "a locked document is not marked modified";
}

// A sheet answered OK as it shows, after a blank column was inserted for typing: the column stays,
// the section stays laid out, and no step is made nor the document marked modified.
TEST_F(OptionCommands, ASheetAnsweredAsItShowsKeepsAnInsertedColumn)
{
    // Makes a sheet return exactly the values it is shown. The reply type is taken from the
    // script's own answer list, so one lambda serves four sheets whose values have different
    // types.
    const auto asShown = [](auto& script) {
        using Reply = typename std::decay_t<decltype(script.answers)>::value_type;
        script.answers = {Reply(typename Reply::Make([](const auto& shown) { return std::optional(shown); }))};
    };
    const struct {
        int id;
        // Each lambda has a type of its own, and `std::function` lets them share one table. The
        // answer is installed only when called, just before its sheet runs.
        std::function<void()> answer;
    } sheets[] = {
        {ID_OPTIONS_SECTION, [&] { asShown(dialogs->sectionOptions); }},
        {ID_OPTIONS_PAGE_LAYOUT, [&] { asShown(dialogs->pageLayout); }},
        {ID_OPTIONS_NOTATION_STYLE, [&] { asShown(dialogs->notationStyles); }},
        {ID_OPTIONS_FONTS, [&] { asShown(dialogs->fonts); }},
    };
    for (const auto& sheet : sheets) {
        SCOPED_TRACE(sheet.id);
        PutCaret(view, 0, 0, 0);
        ASSERT_TRUE(view->OnCmdMsg(ID_INSERT_COLUMN));
        // Counted after the insertion, and the bar gains another column in every round, so the
        // expected number is taken afresh each time.
        const int columns = Air().BarAt(0, 0, 0).GetColumnCount();
        Air().layoutValid = 1;
        // Cleared after the insertion, so that a mark found at the end can only come from the
        // sheet.
        Doc().SetModifiedFlag(false);
        const QByteArray before = Bytes(Doc());
        // Compared as a difference, because the ring may already hold steps from the insertions.
        const int steps = SnapshotCount(view);

        sheet.answer();
        ASSERT_TRUE(Run(view, sheet.id));
        EXPECT_EQ(Air().BarAt(0, 0, 0).GetColumnCount(), columns);
        EXPECT_EQ(Bytes(Doc()), before);
        EXPECT_EQ(SnapshotCount(view), steps);
        EXPECT_FALSE(Doc().IsModified());
    }
}

} // namespace

// F3 to F9 pressed in the Measure Attributes box: each runs its view command where the view
// enables that command, as the menus and the main window's keys do, and nowhere else.
#include "MeasureBoxFixture.h"

#include "model/tablature/TabFormat.h"

#include <QTest>

#include <functional>

namespace {

using namespace edit_fixtures;

struct BoxFunctionKeys : MeasureBoxFixture {};

// For each state a new box is opened and every key is pressed on one of its pages. Whether the key
// may act is asked of the view itself, and a counter per command tells whether it did.
TEST_F(BoxFunctionKeys, AKeyInTheBoxRunsItsCommandOnlyWhereTheViewEnablesIt)
{
    struct Key {
        Qt::Key key;
        int command;
        // How often the command has run.
        std::function<size_t()> runs;
    };
    // Only requests for a note box count, so other kinds of attribute box in the list are not
    // taken for a run of F3.
    const auto noteBoxes = [this] {
        return size_t(std::count_if(dialogs->boxes.opened.begin(), dialogs->boxes.opened.end(),
                                    [](const AttributeBoxRequest& r) { return r.kind == AttributeBoxKind::Note; }));
    };
    const Key keys[] = {
        {Qt::Key_F3, ID_VIEW_NOTE_ATTRIBUTES, noteBoxes},
        {Qt::Key_F4, ID_OPTIONS_MIDI, [this] { return dialogs->midiOptions.asked.size(); }},
        {Qt::Key_F5, ID_OPTIONS_SECTION, [this] { return dialogs->sectionOptions.asked.size(); }},
        {Qt::Key_F6, ID_OPTIONS_PAGE_LAYOUT, [this] { return dialogs->pageLayout.asked.size(); }},
        {Qt::Key_F7, ID_OPTIONS_NOTATION_STYLE, [this] { return dialogs->notationStyles.asked.size(); }},
        {Qt::Key_F8, ID_OPTIONS_FONTS, [this] { return dialogs->fonts.asked.size(); }},
        {Qt::Key_F9, ID_OPTIONS_ALTERNATIVE_SYMBOLS, [this] { return dialogs->alternativeLetters.asked.size(); }},
    };
    struct State {
        const char* name;
        std::function<void(CVelmaroDoc&)> make;
    };
    const State states[] = {
        {"French tablature", [](CVelmaroDoc&) {}},
        {"Italian tablature", [](CVelmaroDoc& doc) { doc.GetSection(0).tabFormat = TabFormat::Italian; }},
        {"a locked document", [](CVelmaroDoc& doc) { doc.locked = 1; }},
    };
    int disabledSeen = 0;
    for (const State& state : states) {
        SCOPED_TRACE(state.name);
        OpenWithBox(LaidOutDocument(FrenchLuteSolo(4)));
        // The state is applied with the box already open, so the keys have to follow what the view
        // allows at the moment they are pressed.
        state.make(Doc());
        QWidget* page = ShowTab(Endings);
        for (const Key& k : keys) {
            // This is read before the key press, since running the command may change what the
            // view enables.
            const bool enabled = Enabled(view, k.command);
            disabledSeen += enabled ? 0 : 1;
            const size_t before = k.runs();
            QTest::keyClick(page, k.key);
            EXPECT_EQ(k.runs() > before, enabled) << QKeySequence(k.key).toString().toStdString();
            // F3 is pressed again while the view has a note box, after the check, so the extra
            // press does not affect this key's result.
            if (k.command == ID_VIEW_NOTE_ATTRIBUTES && view->NoteBox)
                QTest::keyClick(page, k.key);
        }
        // None of the keys may have closed the measure box or put another in its place.
        EXPECT_EQ(view->MeasureBox, box);
        Doc().locked = 0;
    }
    // Had every command been enabled throughout, the loop would have passed without once testing
    // that a disabled key stays without effect.
    EXPECT_GE(disabledSeen, 4) << "F9 in Italian tablature; F3, F5, F7 and F8 in a locked document";
}

} // namespace

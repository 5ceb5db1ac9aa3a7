/*
 * Holds the program's fixed command tables: the main menu, the commands reached by key only, the
 * context menu and the two built-in toolbars. Item() and Submenu() build the menu tables as trees
 * inside Texts, and the MenuLayout functions make each table once, at its first use, and hand out
 * the same constant object from then on. Commands are tied together by id alone: a toolbar lists
 * ids, and Find() leads from an id to the main menu's entry with its text, icon and default keys.
 * Texts stay in English in the tables and go through Translated() when they are wanted in the
 * user's language.
 */
#include "app/commands/MenuLayout.h"

#include "dialogs/base/CommandIds.h"

#include <QCoreApplication>

// The menus' texts, marked for the language catalogues (whose refresh reads TR as QT_TR_NOOP).
#define TR(text) QT_TR_NOOP(text)

namespace {

// The texts of the menus and toolbars, in the catalogues' context "MainMenu".
struct Texts {
    // QT_TR_NOOP names no context of its own; the catalogue refresh takes it from this declaration
    // in the enclosing class. That is why the tables are members of Texts: a text marked in a free
    // function would not be filed under "MainMenu". The macro ends with private access, hence the
    // `public:` after it.
    Q_DECLARE_TR_FUNCTIONS(MainMenu)
public:
    static std::vector<MenuItem> MainMenu();
    static std::vector<MenuItem> KeyCommands();
    static std::vector<MenuItem> ContextMenu();
    // The toolbar titles stand here and not beside their layouts below, so that they are marked
    // within the class and get the same context as the menu texts. TR leaves the literal as it is,
    // so they are still compile-time constants.
    static constexpr const char* kMainToolbar = TR("Velmaro Toolbar");
    static constexpr const char* kPlaybackToolbar = TR("Velmaro Playback Toolbar");
};

// Makes an entry that runs a command. The text may be null, as it is for the later recent files
// and the user's toolbars, whose names are not known here; code that reads the tables has to
// expect that. The shortcut is in Qt's portable form, and the icon is a plain name.
MenuItem Item(int id, const char* text, const char* shortcut = nullptr, const char* icon = nullptr)
{
    // The empty list of items is what marks the entry as a command and lets FindIn() stop there.
    return MenuItem{id, text, shortcut, icon, {}};
}

// Makes an entry that opens a further menu. Its id is 0, as it runs nothing itself, so every
// submenu shares that id and none can be looked up by it.
MenuItem Submenu(const char* text, std::vector<MenuItem> items)
{
    // The list arrives by value, so moving it on saves copying the whole subtree once more at this
    // level.
    return MenuItem{0, text, nullptr, nullptr, std::move(items)};
}

// An entry with no field set, copied in wherever a line divides a menu. A null text is not enough
// to recognise it: the recent files after the first and the user's toolbars have none either, but
// they do have an id.
const MenuItem kSeparator{};

} // namespace

// The order here is the order of the menus. This is also where a menu command gets its icon and
// default keys, which the context menu and the toolbars do not repeat. An id's name does not tell
// its menu: ID_EDIT_TRANSPOSE_SECTION sits under Transcribe. The recent files and the user's
// toolbars have one entry for each slot, four and ten of them, so a wider id range needs more
// entries here too.
std::vector<MenuItem> Texts::MainMenu()
{
    // Within each menu the English texts use a letter after "&" only once; a repeated one would
    // merely move between the entries instead of running one. "&&" shows a single "&", as in "Page
    // && Layout". The top menus take F, E, V, T, L, O, W and H, and no default key in these tables
    // is Alt with one of those letters. A new menu or key should keep clear in the same way.
    return {
        Submenu(TR("&File"),
                {
                    Item(ID_FILE_NEW, TR("&New"), "Ctrl+N", "new"),
                    Item(ID_FILE_OPEN, TR("&Open..."), "Ctrl+O", "open"),
                    Item(ID_FILE_CLOSE, TR("&Close")),
                    Item(ID_FILE_SAVE, TR("&Save"), "Ctrl+S", "save"),
                    Item(ID_FILE_SAVE_AS, TR("Save &As...")),
                    Item(ID_FILE_SAVE_AS_META_FILE, TR("Save Se&lection as SVG...")),
                    kSeparator,
                    Item(ID_FILE_CATALOG, TR("Ca&talog...")),
                    Item(ID_FILE_EXTRACT_PARTS, TR("&Extract Parts...")),
                    kSeparator,
                    Item(ID_FILE_PRINT, TR("&Print..."), "Ctrl+P", "print"),
                    Item(ID_FILE_PRINT_PREVIEW, TR("Print Pre&view")),
                    Item(ID_FILE_PAGE_SETUP, TR("Page Set&up...")),
                    Item(ID_FILE_PRINT_SETUP, TR("P&rinter Setup...")),
                    kSeparator,
                    Item(ID_FILE_MRU_FILE1, TR("Recent File")),
                    Item(ID_FILE_MRU_FILE1 + 1, nullptr),
                    Item(ID_FILE_MRU_FILE1 + 2, nullptr),
                    Item(ID_FILE_MRU_FILE4, nullptr),
                    kSeparator,
                    Item(ID_APP_EXIT, TR("E&xit")),
                }),
        Submenu(TR("&Edit"),
                {
                    Item(ID_EDIT_UNDO, TR("&Undo"), "Ctrl+Z"),
                    Item(ID_EDIT_REDO, TR("&Redo"), "Ctrl+Shift+Z; Ctrl+Y"),
                    kSeparator,
                    Item(ID_EDIT_CUT, TR("Cu&t"), "Ctrl+X", "cut"),
                    Item(ID_EDIT_COPY, TR("&Copy"), "Ctrl+C", "copy"),
                    Item(ID_EDIT_PASTE, TR("&Paste"), "Ctrl+V", "paste"),
                    Item(ID_EDIT_COPY_TO_CLIPBOARD, TR("Copy to Clipboard")),
                    kSeparator,
                    Item(ID_EDIT_SET_SELECTION, TR("&Set Selection...")),
                    Item(ID_EDIT_SELECT_ALL, TR("Select &All"), "Ctrl+A"),
                    Item(ID_EDIT_INSERT_FILE, TR("&Insert File...")),
                    Submenu(TR("S&ections"),
                            {
                                Item(ID_EDIT_ADD_SECTION, TR("&Add New Section"), "Alt+A"),
                                Item(ID_EDIT_INSERT_SECTION, TR("&Insert New Section"), "Alt+Insert"),
                                Item(ID_EDIT_DELETE_SECTION, TR("&Delete Section"), "Alt+Delete"),
                                Item(ID_EDIT_REORDER_SECTIONS, TR("&Reorder Sections...")),
                                kSeparator,
                                Item(ID_EDIT_COPY_SECTION, TR("&Copy Section")),
                                Item(ID_EDIT_COPY_SECTIONS_NEW_DOCUMENT, TR("Copy Sections in a &New Document...")),
                                kSeparator,
                                Item(ID_EDIT_TEXT_AT_BEGINNING, TR("Text at &Beginning of Section...")),
                                Item(ID_EDIT_TEXT_AT_END, TR("Text at &End of Section...")),
                                Item(ID_EDIT_SECTION_ANNOTATIONS, TR("Section Ann&otations...")),
                            }),
                    Submenu(TR("Sta&ves"),
                            {
                                Item(ID_EDIT_ADD_TABLATURE_STAFF, TR("Add &Tablature Staff")),
                                Item(ID_EDIT_ADD_MENSURAL_STAFF, TR("Add &Mensural Staff")),
                                Item(ID_EDIT_DELETE_STAFF, TR("&Delete Staff")),
                                Item(ID_EDIT_GROUP_STAVES, TR("&Group Staves...")),
                                Item(ID_EDIT_MERGE_STAVES, TR("Me&rge Staves")),
                                Item(ID_EDIT_EXPLODE_STAFF, TR("E&xplode Staff")),
                                kSeparator,
                                Item(ID_EDIT_LYRICS, TR("Edit Lyrics")),
                                Item(ID_EDIT_ADD_STAFF_PICTURE, TR("Add Staff Picture...")),
                                Item(ID_EDIT_DELETE_STAFF_PICTURE, TR("Delete Staff Picture")),
                            }),
                    Submenu(TR("&Layers"),
                            {
                                Item(ID_EDIT_ADD_LAYER, TR("Add &Layer")),
                                Item(ID_EDIT_DELETE_LAYER, TR("D&elete Layer")),
                                kSeparator,
                                Item(ID_EDIT_EXCHANGE_LAYER_1, TR("Exchange with Layer #&1")),
                                Item(ID_EDIT_EXCHANGE_LAYER_2, TR("Exchange with Layer #&2")),
                                Item(ID_EDIT_EXCHANGE_LAYER_3, TR("Exchange with Layer #&3")),
                                Item(ID_EDIT_EXCHANGE_LAYER_4, TR("Exchange with Layer #&4")),
                            }),
                    Submenu(TR("&Measures"),
                            {
                                Item(ID_EDIT_INSERT_MEASURE, TR("&Insert New Measure"), "Ctrl+Insert"),
                                Item(ID_EDIT_DELETE_MEASURE, TR("&Delete Measure"), "Ctrl+Delete"),
                                Item(ID_EDIT_JOIN_TO_LEFT, TR("&Join To Left Measure"), "Ctrl+J"),
                                Item(ID_EDIT_SPLIT_MEASURE, TR("&Split Measure"), "Ctrl+B"),
                            }),
                    kSeparator,
                    Item(ID_EDIT_REBEAM_NOTES, TR("Re&beam Notes"), "Ctrl+R"),
                    Item(ID_EDIT_AUTO_REBEAM, TR("Auto Rebeam")),
                    Item(ID_EDIT_REPLACE_NOTES, TR("Replace Notes")),
                    Item(ID_EDIT_FILL_RHYTHMIC_VALUES, TR("&Fill Rhythmic Values")),
                    Item(ID_EDIT_DOUBLE_RHYTHMIC_VALUES, TR("&Double Rhythmic Values"), "Ctrl+D"),
                    Item(ID_EDIT_HALF_RHYTHMIC_VALUES, TR("&Half Rhythmic Values"), "Ctrl+H"),
                    Item(ID_EDIT_CLEAN_RHYTHMIC_VALUES, TR("Clea&n Rhythmic Values")),
                    Item(ID_EDIT_RHYTHMIC_SIGN_ON_MAIN_BEAT, TR("Rhythmic Sign &on Main Beat")),
                    Item(ID_EDIT_OCTAVE_HIGHER, TR("Notation One Octave Hi&gher")),
                    Item(ID_EDIT_OCTAVE_LOWER, TR("Notation One Octave Lo&wer")),
                    kSeparator,
                    Item(ID_EDIT_COLORED_TAB_SIGNS, TR("Colored Tablature Signs")),
                    Item(ID_EDIT_VERIFY_MEASURE_LENGTH, TR("Verif&y Measure Length")),
                    Item(ID_EDIT_AUTO_VERIFY, TR("Auto Verify Measure Length")),
                    Item(ID_EDIT_DEFAULT_MEASURE_LAYOUT, TR("Default Measure Layout")),
                    Item(ID_EDIT_MEASURE_DISPLACEMENT, TR("Measure Displacement Mode")),
                    Item(ID_EDIT_DELETE_CHORD_DISPLACEMENTS, TR("Delete Chord Displacements")),
                    kSeparator,
                    Item(ID_EDIT_COVER_PAGE, TR("Cover page...")),
                    Item(ID_EDIT_PREFACE, TR("Preface...")),
                    Item(ID_EDIT_POSTSCRIPT, TR("Postscript...")),
                    Item(ID_EDIT_TABLE_OF_CONTENTS, TR("Table of Contents...")),
                }),
        Submenu(TR("&View"),
                {
                    Submenu(TR("&Toolbars"),
                            {
                                Item(ID_VIEW_TOOLBAR, TR("&Main Toolbar")),
                                Item(ID_VIEW_PLAYBACK_TOOLBAR, TR("&Playback Toolbar")),
                                kSeparator,
                                // The user's toolbars, named as the user named them; only those
                                // that exist show.
                                Item(ID_VIEW_USER_TOOLBAR_FIRST, nullptr),
                                Item(ID_VIEW_USER_TOOLBAR_FIRST + 1, nullptr),
                                Item(ID_VIEW_USER_TOOLBAR_FIRST + 2, nullptr),
                                Item(ID_VIEW_USER_TOOLBAR_FIRST + 3, nullptr),
                                Item(ID_VIEW_USER_TOOLBAR_FIRST + 4, nullptr),
                                Item(ID_VIEW_USER_TOOLBAR_FIRST + 5, nullptr),
                                Item(ID_VIEW_USER_TOOLBAR_FIRST + 6, nullptr),
                                Item(ID_VIEW_USER_TOOLBAR_FIRST + 7, nullptr),
                                Item(ID_VIEW_USER_TOOLBAR_FIRST + 8, nullptr),
                                Item(ID_VIEW_USER_TOOLBAR_LAST, nullptr),
                                kSeparator,
                                Item(ID_VIEW_CUSTOMIZE, TR("&Customize...")),
                            }),
                    Item(ID_VIEW_STATUS_BAR, TR("&Status Bar")),
                    kSeparator,
                    Item(ID_VIEW_MEASURE_ATTRIBUTES, TR("&Measure Attributes Box"), "F2"),
                    Item(ID_VIEW_NOTE_ATTRIBUTES, TR("&Note Attributes Box"), "F3"),
                    kSeparator,
                    Item(ID_VIEW_PREVIOUS_SECTION, TR("&Previous Section")),
                    Item(ID_VIEW_NEXT_SECTION, TR("Ne&xt Section")),
                    Item(ID_VIEW_GO_TO_SECTION, TR("Go To Se&ction..."), "Alt+G"),
                    Item(ID_VIEW_GO_TO_MEASURE, TR("&Go To Measure..."), "Ctrl+G"),
                    kSeparator,
                    Item(ID_VIEW_NEXT_STAFF, TR("Next Sta&ff")),
                    Item(ID_VIEW_PREVIOUS_STAFF, TR("Previous St&aff")),
                    Item(ID_VIEW_NEXT_LAYER, TR("Next &Layer")),
                    Item(ID_VIEW_PREVIOUS_LAYER, TR("Previous La&yer")),
                    Item(ID_VIEW_HIGHLIGHT_LAYER, TR("&Highlight Active Layer")),
                    Item(ID_VIEW_HIDDEN_NOTES, TR("View Hi&dden Notes")),
                    Item(ID_VIEW_SHOW_ALL_STAVES, TR("Show All Sta&ves")),
                    Item(ID_VIEW_HIDE_STAFF, TR("H&ide Staff")),
                    kSeparator,
                    Item(ID_VIEW_REDUCE_EDIT_FONT, TR("&Reduce Font Dimension"), nullptr, "reduce-font"),
                    Item(ID_VIEW_ENLARGE_EDIT_FONT, TR("&Enlarge Font Dimension"), nullptr, "enlarge-font"),
                }),
        Submenu(TR("&Transcribe"),
                {
                    Item(ID_EDIT_TRANSPOSE_SECTION, TR("Transpose &Section...")),
                    Item(ID_EDIT_TRANSPOSE_STAFF, TR("T&ranspose Staff...")),
                    Item(ID_TRANSCRIBE_CHANGE_INSTRUMENT, TR("&Change Instrument...")),
                    kSeparator,
                    Item(ID_TRANSCRIBE_TAB_TO_MENSURAL, TR("&Tablature to Mensural...")),
                    Item(ID_TRANSCRIBE_MENSURAL_TO_TAB, TR("&Mensural to Tablature...")),
                }),
        // Not "&Play": Alt+P is the Play command's own key.
        Submenu(TR("P&lay"),
                {
                    Item(ID_PLAY, TR("&Play"), "Alt+P", "play"),
                    Item(ID_PAUSE, TR("Pa&use"), "Alt+U", "pause"),
                    Item(ID_STOP, TR("&Stop"), "Alt+S", "stop"),
                    kSeparator,
                    Item(ID_OPTIONS_CONTINUOUS_REPEAT, TR("Continuous &Repeat"), nullptr, "repeat"),
                }),
        Submenu(TR("&Options"),
                {
                    Item(ID_OPTIONS_SECTION, TR("Section &Options..."), "F5"),
                    Item(ID_OPTIONS_PAGE_LAYOUT, TR("&Page && Layout Options..."), "F6"),
                    Item(ID_OPTIONS_NOTATION_STYLE, TR("&Tablature && Notation Style..."), "F7"),
                    Item(ID_OPTIONS_FONTS, TR("&Fonts..."), "F8"),
                    Item(ID_OPTIONS_ALTERNATIVE_SYMBOLS, TR("&Alternative Tablature symbols..."), "F9"),
                    Item(ID_OPTIONS_MIDI, TR("&MIDI Options..."), "F4", "midi-options"),
                    Item(ID_OPTIONS_MIDI_DEVICE, TR("MIDI &Device...")),
                    Item(ID_OPTIONS_PLAY_SECTIONS_IN_SEQUENCE, TR("Play Sections in &Sequence")),
                    Item(ID_OPTIONS_PLAY_REPEATS, TR("Play Repeat Si&gns")),
                    kSeparator,
                    Item(ID_OPTIONS_PAGE_EDITING_MODE, TR("Page &Editing Mode"), nullptr, "page-mode"),
                    Item(ID_OPTIONS_FULL_PAGE_VIEW, TR("Full Page &View")),
                    Item(ID_OPTIONS_FULL_WIDTH_VIEW, TR("Full &Width View")),
                    Item(ID_OPTIONS_PAPER_BACKGROUND, TR("Paper &Background")),
                    Item(ID_OPTIONS_WINDOW_COLOURS, TR("Edit Window &Colours...")),
                    Item(ID_OPTIONS_LANGUAGE, TR("&Language...")),
                }),
        Submenu(TR("&Window"),
                {
                    Item(ID_WINDOW_NEW, TR("&Duplicate Window")),
                    kSeparator,
                    Item(ID_WINDOW_CASCADE, TR("&Cascade")),
                    Item(ID_WINDOW_TILE_HORZ, TR("&Tile Horizontally")),
                    Item(ID_WINDOW_TILE_VERT, TR("Tile &Vertically")),
                    Item(ID_WINDOW_ARRANGE, TR("&Arrange Icons")),
                    kSeparator,
                    Item(ID_WINDOW_MANAGE, TR("&Manage Windows...")),
                }),
        Submenu(TR("&Help"),
                {
                    Item(ID_HELP_CONTENTS, TR("&Contents"), "F1"),
                    Item(ID_HELP_KEYBOARD_MAP, TR("&Keyboard Map...")),
                    kSeparator,
                    Item(ID_APP_ABOUT, TR("&About Velmaro..."), nullptr, "about"),
                }),
    };
}

namespace {

// Searches depth first, in the order of the table, and returns the first entry with that id. For
// ID_EDIT_SPLIT_MEASURE it goes through all of File without success, then through Edit and its
// submenus Sections, Staves and Layers, and finds the entry in Measures; the pointer is passed up
// unchanged through both outer calls.
const MenuItem* FindIn(const std::vector<MenuItem>& items, int id)
{
    // The loop must go by reference, because the address of the element is returned; with a copy
    // the pointer would outlive what it points to.
    for (const MenuItem& item : items) {
        // Meant for command ids. Since submenus have the id 0, a search of the main menu for 0
        // ends at once at its first entry, the File menu, so a caller that walks a toolbar's ids
        // has to deal with the zeros before it asks.
        if (item.id == id)
            return &item;
        // A command entry has no items, so this call returns null for it straight away and the
        // loop goes on with the next entry.
        if (const MenuItem* found = FindIn(item.items, id))
            return found;
    }
    // Null means only that this branch lacks the id; the caller one level up carries on with its
    // remaining entries.
    return nullptr;
}

} // namespace

// Gives the one shared tree. It is never changed or rebuilt, so pointers and references into it
// stay good until the program ends.
const std::vector<MenuItem>& MenuLayout::MainMenu()
{
    // Built when first asked for and not at program start; the language guarantees that this
    // happens once, even if two threads arrive together.
    static const std::vector<MenuItem> menu = Texts::MainMenu();
    return menu;
}

// Kept apart from the main menu, so a reader that wants every command with a default key has to go
// through both tables.
const std::vector<MenuItem>& MenuLayout::KeyCommands()
{
    static const std::vector<MenuItem> keys = Texts::KeyCommands();
    return keys;
}

// The texts here are worded for the context menu, so the same id may read differently from the
// main menu: ID_EDIT_SPLIT_MEASURE is "Split Bar" here and "Split Measure" there.
const std::vector<MenuItem>& MenuLayout::ContextMenu()
{
    static const std::vector<MenuItem> menu = Texts::ContextMenu();
    return menu;
}

// Commands without a place in any menu. Each one has a default key, as otherwise nothing in these
// tables would lead to it, and the list is flat, without submenus or separators. The texts have no
// "&", since there is no menu in which such a letter could be pressed.
std::vector<MenuItem> Texts::KeyCommands()
{
    // No default key occurs twice, either in this list or between it and the main menu. Keep it so
    // when adding one: Qt runs neither of two enabled actions that share a key in the same place
    // but reports the key as ambiguous.
    return {
        Item(ID_NEXT_PAGE, TR("Next Page"), "Ctrl+PgDown"),
        Item(ID_PREVIOUS_PAGE, TR("Previous Page"), "Ctrl+PgUp"),
        Item(ID_NEXT_PRINTED_LINE, TR("Next Printed Line"), "Alt+Down"),
        Item(ID_PREVIOUS_PRINTED_LINE, TR("Previous Printed Line"), "Alt+Up"),
        Item(ID_MIDI_TEMPO, TR("MIDI Tempo"), "Ctrl+T"),
        Item(ID_GO_TO_START, TR("Go to Start"), "Ctrl+Home"),
        Item(ID_GO_TO_END, TR("Go to End"), "Ctrl+End"),
        Item(ID_MOVE_TO_NEXT_COLUMN, TR("Move Note to Next Column"), "Ctrl+Right"),
        Item(ID_MOVE_TO_PREVIOUS_COLUMN, TR("Move Note to Previous Column"), "Ctrl+Left"),
        Item(ID_MOVE_TO_LINE_ABOVE, TR("Move Note to Line Above"), "Ctrl+Up"),
        Item(ID_MOVE_TO_LINE_BELOW, TR("Move Note to Line Below"), "Ctrl+Down"),
        Item(ID_INSERT_COLUMN, TR("Insert Column"), "Shift+Ins"),
        Item(ID_EDIT_MOVE_NOTE_DOWN, TR("Move Note Down"), "Shift+Down"),
        Item(ID_EDIT_MOVE_NOTE_UP, TR("Move Note Up"), "Shift+Up"),
        Item(ID_EDIT_MOVE_STAFF_UP, TR("Move Staff Up"), "Ctrl+Shift+Up"),
        Item(ID_EDIT_MOVE_STAFF_DOWN, TR("Move Staff Down"), "Ctrl+Shift+Down"),
        Item(ID_EDIT_SHIFT_NOTES_RIGHT, TR("Shift Notes Right"), "Shift+Right"),
        Item(ID_EDIT_SHIFT_NOTES_LEFT, TR("Shift Notes Left"), "Shift+Left"),
        Item(ID_EDIT_DISPLACE_CHORD_LEFT, TR("Displace Chord Left"), "Alt+Left"),
        Item(ID_EDIT_DISPLACE_CHORD_RIGHT, TR("Displace Chord Right"), "Alt+Right"),
        Item(ID_EDIT_DISPLACE_TIME_LEFT, TR("Displace Chord Left in Time"), "Alt+Shift+Left"),
        Item(ID_EDIT_DISPLACE_TIME_RIGHT, TR("Displace Chord Right in Time"), "Alt+Shift+Right"),
    };
}

// A shorter choice of editing commands. Every id in it also stands in the main menu, which is
// where Find() gets an entry from; a command put only here would not be found by its id.
std::vector<MenuItem> Texts::ContextMenu()
{
    // The entries carry neither keys nor icons, so a default key is written down in one place
    // only. The "&" letters are chosen anew for this menu and are again used once in each of its
    // levels.
    return {
        Item(ID_EDIT_UNDO, TR("&Undo")),
        kSeparator,
        Item(ID_EDIT_CUT, TR("Cu&t")),
        Item(ID_EDIT_COPY, TR("&Copy")),
        Item(ID_EDIT_PASTE, TR("&Paste")),
        Item(ID_EDIT_SELECT_ALL, TR("Se&lect All")),
        Item(ID_EDIT_SET_SELECTION, TR("&Set Selection...")),
        kSeparator,
        Submenu(TR("S&ections..."),
                {
                    Item(ID_EDIT_ADD_SECTION, TR("&Add New Section...")),
                    Item(ID_EDIT_INSERT_SECTION, TR("&Insert New Section...")),
                    Item(ID_EDIT_DELETE_SECTION, TR("&Delete Section")),
                    Item(ID_EDIT_COPY_SECTION, TR("Copy Section")),
                    Item(ID_EDIT_REORDER_SECTIONS, TR("&Reorder Sections...")),
                    Item(ID_EDIT_TEXT_AT_BEGINNING, TR("Text at &Beginning of Section...")),
                    Item(ID_EDIT_TEXT_AT_END, TR("Text at &End of Section...")),
                    Item(ID_EDIT_SECTION_ANNOTATIONS, TR("Section A&nnotations...")),
                }),
        Submenu(TR("Sta&ves..."),
                {
                    Item(ID_EDIT_ADD_TABLATURE_STAFF, TR("Add &Tablature Staff")),
                    Item(ID_EDIT_ADD_MENSURAL_STAFF, TR("Add &Mensural Staff")),
                    Item(ID_EDIT_DELETE_STAFF, TR("&Delete Staff")),
                    Item(ID_EDIT_GROUP_STAVES, TR("&Group Staves...")),
                    Item(ID_EDIT_EXPLODE_STAFF, TR("&Explode Staff")),
                    Item(ID_EDIT_MERGE_STAVES, TR("Me&rge Staves")),
                    Item(ID_EDIT_LYRICS, TR("Edit Lyrics on Page")),
                    Item(ID_EDIT_ADD_STAFF_PICTURE, TR("Add Staff Picture...")),
                    Item(ID_EDIT_DELETE_STAFF_PICTURE, TR("Delete Staff Picture")),
                }),
        Submenu(TR("La&yers..."),
                {
                    Item(ID_EDIT_ADD_LAYER, TR("&Add Layer")),
                    Item(ID_EDIT_DELETE_LAYER, TR("&Delete Layer")),
                    Item(ID_EDIT_EXCHANGE_LAYER_1, TR("Exchange with Layer #1")),
                    Item(ID_EDIT_EXCHANGE_LAYER_2, TR("Exchange with Layer #2")),
                    Item(ID_EDIT_EXCHANGE_LAYER_3, TR("Exchange with Layer #3")),
                    Item(ID_EDIT_EXCHANGE_LAYER_4, TR("Exchange with Layer #4")),
                }),
        Submenu(TR("&Bars..."),
                {
                    Item(ID_EDIT_INSERT_MEASURE, TR("&Insert New Bar")),
                    Item(ID_EDIT_DELETE_MEASURE, TR("&Delete Bar")),
                    Item(ID_EDIT_JOIN_TO_LEFT, TR("&Join To Left Bar")),
                    Item(ID_EDIT_SPLIT_MEASURE, TR("&Split Bar")),
                }),
        kSeparator,
        Item(ID_EDIT_REBEAM_NOTES, TR("&Rebeam Notes")),
    };
}

// The layout starts with the id of the View command named after the toolbar, followed by a plain
// name, the title and the buttons. The plain name is not marked for translation and so is the same
// in every language, while the title needs Translated() before it is shown.
const ToolbarLayout& MenuLayout::MainToolbar()
{
    // A 0 among the ids divides the buttons into groups: these fifteen numbers are eleven commands
    // and four dividers. Each command has an icon in the main menu. The commands with an icon
    // there are exactly those on this toolbar and the playback toolbar, so a new button needs an
    // icon name in its menu entry as well.
    static const ToolbarLayout toolbar{ID_VIEW_TOOLBAR, "MainToolbar", Texts::kMainToolbar,
                                       {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_EDIT_CUT, ID_EDIT_COPY,
                                        ID_EDIT_PASTE, 0, ID_FILE_PRINT, 0, ID_OPTIONS_PAGE_EDITING_MODE,
                                        ID_VIEW_REDUCE_EDIT_FONT, ID_VIEW_ENLARGE_EDIT_FONT, 0, ID_APP_ABOUT}};
    return toolbar;
}

// Built like the main toolbar, with a plain name of its own; the two names must differ for the
// toolbars to be told apart by them.
const ToolbarLayout& MenuLayout::PlaybackToolbar()
{
    // The buttons need not come from one menu: the first four commands are in the Play menu, while
    // ID_OPTIONS_MIDI is found under Options.
    static const ToolbarLayout toolbar{ID_VIEW_PLAYBACK_TOOLBAR, "PlaybackToolbar", Texts::kPlaybackToolbar,
                                       {ID_PLAY, ID_PAUSE, ID_STOP, 0, ID_OPTIONS_CONTINUOUS_REPEAT, ID_OPTIONS_MIDI}};
    return toolbar;
}

// The text must be passed exactly as it stands in the table, with its "&" and its dots, because
// that whole string is the key in the catalogue: "&Open..." is found, "Open" is not. When there is
// no translation the English text itself comes back.
QString MenuLayout::Translated(const char* text) { return QCoreApplication::translate(kContext, text); }

// Looks in the main menu only. A command from KeyCommands(), such as ID_NEXT_PAGE, gives null, so
// the result has to be checked. The entry belongs to the shared tree and must not be deleted.
const MenuItem* MenuLayout::Find(int id) { return FindIn(MainMenu(), id); }

// Reads the keys the table gives a command, which says nothing of any the user has chosen since.
// An entry without a shortcut, such as a submenu or a separator, gives an empty list.
QList<QKeySequence> MenuLayout::DefaultKeys(const MenuItem& item)
{
    // Several keys are separated by a semicolon and a space: "Ctrl+Shift+Z; Ctrl+Y" for Redo gives
    // two sequences, in that order. A comma would instead make one sequence of keys pressed in
    // turn. The portable form reads the same whatever the user's language.
    return item.shortcut ? QKeySequence::listFromString(QString::fromLatin1(item.shortcut), QKeySequence::PortableText)
                         : QList<QKeySequence>();
}

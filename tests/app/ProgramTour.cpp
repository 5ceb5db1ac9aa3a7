/*
 * Leads a running program through its menus, dialogs, attribute boxes, text editors and print
 * preview, hands each one to the caller's look functions and returns the names of those that did
 * not come up. SaveDocument writes a document with enough staves, bars and sections for the walk.
 * Tables list the commands, and LookAtPages visits a window's pages and then, calling itself, the
 * dialogs its buttons open. Modal dialogs run under WhileModal, while boxes and editors are
 * opened, settled and looked at directly. The whole walk uses one view, so its steps prepare or
 * restore that view's state for those that follow.
 */
#include "ProgramTour.h"

#include "app/windows/DialogUser.h"

#include "app/windows/CMDIVelmaroChild.h"
#include "app/windows/CMainFrame.h"
#include "app/CVelmaroApp.h"
#include "app/windows/DocumentSession.h"
#include "dialogs/attribute-boxes/AttributeBox.h"
#include "dialogs/base/CommandIds.h"
#include "dialogs/base/DialogControls.h"
#include "dialogs/measure-attributes/BarEntriesPage.h"
#include "dialogs/measure-attributes/CBarAttrPage2.h"
#include "dialogs/measure-attributes/CBarAttrPage3.h"
#include "dialogs/midi/MidiImportOptionsPrompt.h"
#include "dialogs/page-layout/CPrintOptPage3.h"
#include "dialogs/section-options/COptsPage6.h"
#include "model/document/VelmaroDoc.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "pages/preview/CVelmaroPreview.h"
#include "pages/preview/PreviewCommandIds.h"
#include "platform/gui/desktop/CommandRouter.h"
#include "view/CVelmaroView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>

#include <algorithm>

namespace {

using DialogUser::LeftOpen;
using DialogUser::Settle;
using DialogUser::WhileModal;

// The dialogs that commands of the main window open, each looked at and cancelled.
struct DialogCommand {
    // Used for the look and for the list of missing windows, and also matched against
    // NestedDialog::within.
    const char* name;
    int command;
};
// The order is the order of the walk. Renaming "section options" or "fonts" here without changing
// kNestedDialogs would silently skip the dialogs inside them.
const DialogCommand kDialogs[] = {
    {"page setup", ID_FILE_PAGE_SETUP},
    {"save as", ID_FILE_SAVE_AS},
    {"save selection", ID_FILE_SAVE_AS_META_FILE},
    {"printer setup", ID_FILE_PRINT_SETUP},
    {"print", ID_FILE_PRINT},
    {"catalog", ID_FILE_CATALOG},
    {"open", ID_FILE_OPEN},
    {"insert file", ID_EDIT_INSERT_FILE},
    {"set selection", ID_EDIT_SET_SELECTION},
    {"reorder sections", ID_EDIT_REORDER_SECTIONS},
    {"copy sections", ID_EDIT_COPY_SECTIONS_NEW_DOCUMENT},
    {"section annotations", ID_EDIT_SECTION_ANNOTATIONS},
    {"group staves", ID_EDIT_GROUP_STAVES},
    {"add staff picture", ID_EDIT_ADD_STAFF_PICTURE},
    {"verify measure length", ID_EDIT_VERIFY_MEASURE_LENGTH},
    {"go to section", ID_VIEW_GO_TO_SECTION},
    {"go to measure", ID_VIEW_GO_TO_MEASURE},
    {"midi tempo", ID_MIDI_TEMPO},
    {"transpose section", ID_EDIT_TRANSPOSE_SECTION},
    {"transpose staff", ID_EDIT_TRANSPOSE_STAFF},
    {"change instrument", ID_TRANSCRIBE_CHANGE_INSTRUMENT},
    {"tablature to mensural", ID_TRANSCRIBE_TAB_TO_MENSURAL},
    {"section options", ID_OPTIONS_SECTION},
    {"page and layout options", ID_OPTIONS_PAGE_LAYOUT},
    {"notation style", ID_OPTIONS_NOTATION_STYLE},
    {"fonts", ID_OPTIONS_FONTS},
    {"alternative symbols", ID_OPTIONS_ALTERNATIVE_SYMBOLS},
    {"midi options", ID_OPTIONS_MIDI},
    {"midi device", ID_OPTIONS_MIDI_DEVICE},
    {"window colours", ID_OPTIONS_WINDOW_COLOURS},
    {"paper background", ID_OPTIONS_PAPER_BACKGROUND},
    {"languages", ID_OPTIONS_LANGUAGE},
    {"customize", ID_VIEW_CUSTOMIZE},
    {"keyboard map", ID_HELP_KEYBOARD_MAP},
    {"manage windows", ID_WINDOW_MANAGE},
    {"about", ID_APP_ABOUT},
};

// The dialogs of the print preview's commands.
const DialogCommand kPreviewDialogs[] = {
    {"preview section options", ID_PREVIEW_SECTION_OPTIONS},
    {"preview page and layout options", ID_PREVIEW_PAGE_LAYOUT},
    {"preview print selection", ID_PREVIEW_PRINT_SELECTION},
};

// The dialogs that a button of a window opens: the window, the page and the button's control id.
struct NestedDialog {
    const char* name;
    // Must equal the name under which the outer window is looked at, letter for letter.
    const char* within;
    // Counted from 0 and used only when the window has pages.
    int page;
    int control;
};
// The names with "on staff 0" are put together in Walk from the box and the staff number, so these
// dialogs are opened for the first staff only, not again for staves 1 and 2.
const NestedDialog kNestedDialogs[] = {
    {"custom tuning", "section options", 5, COptsPage6::IDC_MODIFY_CUSTOM_TUNING},
    {"font chooser", "fonts", 0, CPrintOptPage3::IDC_TABLATURE_FONT},
    {"meter", "measure box on staff 0", 1, CBarAttrPage2::IDC_METER_NUMERIC},
    {"text font chooser", "measure box on staff 0", 2, CBarAttrPage3::IDC_FONT},
};

// The text editors, opened and closed again.
const DialogCommand kTextEditors[] = {
    {"cover page editor", ID_EDIT_COVER_PAGE},
    {"text at beginning editor", ID_EDIT_TEXT_AT_BEGINNING},
    {"text at end editor", ID_EDIT_TEXT_AT_END},
    {"preface editor", ID_EDIT_PREFACE},
    {"postscript editor", ID_EDIT_POSTSCRIPT},
    {"table of contents editor", ID_EDIT_TABLE_OF_CONTENTS},
};

// Searches the whole tree of children and takes the first tab widget that is visible. A null
// result means that the window is looked at as a whole.
QTabWidget* Pages(const QWidget& window)
{
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        if (tabs->isVisible())
            return tabs;
    }
    return nullptr;
}

// Hands a window to the look, a window with pages once per page, and then the dialogs that its
// buttons open; notes those that did not come up.
void LookAtPages(const ProgramTour& tour, const QString& name, QWidget& window, QStringList& missing)
{
    QTabWidget* pages = Pages(window);
    if (!pages) {
        tour.look(name, window);
    } else {
        const int current = pages->currentIndex();
        for (int i = 0; i < pages->count(); ++i) {
            // A disabled page is skipped but keeps its number: with page 1 of three disabled, the
            // looks are named "page 0" and "page 2".
            if (!pages->isTabEnabled(i))
                continue;
            pages->setCurrentIndex(i);
            Settle();
            tour.look(QStringLiteral("%1 page %2").arg(name).arg(i), window);
        }
        // The window goes back to the page it opened with, before any of its buttons are used.
        pages->setCurrentIndex(current);
        Settle();
    }
    for (const NestedDialog& nested : kNestedDialogs) {
        if (name != QLatin1StringView(nested.within))
            continue;
        if (pages) {
            // The button's page is brought up first, so that the button is pressed where a user
            // would find it.
            pages->setCurrentIndex(nested.page);
            Settle();
        }
        auto* button = FindControl<QAbstractButton>(window, nested.control);
        // A page of entries enables its buttons for an entry: a new one, dropped with the window.
        if (button && !button->isEnabled()) {
            // Climbs from the button to the page of entries around it. If there is none, the
            // pointer ends as null, New is not pressed and the button stays disabled.
            QWidget* page = button->parentWidget();
            while (page && !dynamic_cast<BarEntriesPage*>(page))
                page = page->parentWidget();
            if (auto* newEntry = page ? FindControl<QAbstractButton>(*page, BarEntriesPage::IDC_NEW) : nullptr)
                newEntry->click();
            Settle();
        }
        const QString nestedName = QString::fromLatin1(nested.name);
        // A button that was not found counts as missing without a click. One that is still
        // disabled ignores click(), so no dialog opens and it is reported too. The dialog that
        // does open is looked at by this same function, so it may have pages and buttons of its
        // own.
        if (!button || !WhileModal([button] { button->click(); },
                                   [&](QWidget& dialog) { LookAtPages(tour, nestedName, dialog, missing); }, LeftOpen::Closed))
            missing << nestedName;
    }
}

// A disabled command opens nothing: the tour gives the document what the dialogs' commands ask
// for, the first section with its several staves (the preview's Section Options leaves the section
// of the page it shows), a selection, a first system's indent for a staff picture, numbered pages
// for the contents and a MIDI port to choose.
void EnableEveryDialog(CVelmaroView& view)
{
    constexpr int kIndent = 200; // tenths of a millimetre
    // Comes first, because the lines below read and change CurrentSection, which has to be the
    // first section by then.
    if (view.Document->GetCurrentSectionIndex() != 0)
        view.GoToSection(0, false);
    // Selects the first measure across all staves, from 0 to the last staff index.
    view.MeasureSelection.FirstMeasure = view.MeasureSelection.LastMeasure = 0;
    view.MeasureSelection.FirstStaff = 0;
    view.MeasureSelection.LastStaff = view.CurrentSection->GetLastStaffIndex();
    // The larger value is taken, so real devices keep their count and only a count below 1 is
    // raised.
    view.MidiDeviceCount = std::max(view.MidiDeviceCount, 1);
    view.Document->firstPageNumber = std::max(view.Document->firstPageNumber, 1);
    // An indent the document already has is left alone.
    if (view.CurrentSection->firstSystemIndent == 0)
        view.CurrentSection->firstSystemIndent = kIndent;
}

} // namespace

// Returns false if the new document cannot be set up or the file cannot be written; the caller
// needs the result before opening the path.
bool ProgramTour::SaveDocument(const QString& path)
{
    constexpr int kContinuoStaffType = 0x10;
    constexpr int kLastBar = 3;
    CVelmaroDoc doc;
    if (!doc.OnNewDocument())
        return false;
    CPiece& section = doc.GetSection(0);
    section.AddStaff(StaffAttributes::StaffNotation);
    section.AddStaff(StaffAttributes::StaffNotation);
    // The two staves just added follow staff 0, so index 2 is the last of three. Walk relies on
    // this order: tablature, staff notation, continuo.
    section.Staff(2).type = kContinuoStaffType;
    // Compares the index, not the count: it ends with bars 0 to 3, which is four, however many the
    // new document started with.
    while (section.GetLastBarIndex() < kLastBar)
        section.AppendBar();
    section.title = QStringLiteral("Fantasia");
    doc.AddSection();
    doc.GetSection(1).title = QStringLiteral("Gagliarda");
    // Set explicitly, so the saved document does not depend on which section AddSection leaves
    // current.
    doc.SetCurrentSection(0);
    return doc.OnSaveDocument(path);
}

// More than a lookup: when no window is active, it activates the first window of the first
// document. Returns null if there is no such window.
CVelmaroView* ProgramTour::ActiveView(CVelmaroApp& app)
{
    CMDIVelmaroChild* child = app.MainFrame()->ActiveChild();
    if (!child && !app.Documents().empty() && !app.Documents().front()->Frames().empty()) {
        child = app.Documents().front()->Frames().front();
        app.MainFrame()->ActivateChild(child);
    }
    return child ? CVelmaroView::Of(child->EditView()) : nullptr;
}

// An empty result means that everything came up. Needs a main window and at least one document
// window; without the latter it returns at once with that single entry.
QStringList ProgramTour::Walk(CVelmaroApp& app) const
{
    QStringList missing;
    CMainFrame& frame = *app.MainFrame();
    CommandRouter& router = frame.Router();
    CVelmaroView* view = ActiveView(app);
    if (!view)
        return {QStringLiteral("the document window")};
    Settle();

    lookMenuBar(QStringLiteral("menu bar"), *frame.menuBar());
    // Counts entries without a menu as well, so the number in the name is the position in the menu
    // bar.
    int index = 0;
    for (const QAction* menu : frame.menuBar()->actions()) {
        if (menu->menu())
            lookMenu(QStringLiteral("menu %1").arg(index), *menu->menu());
        ++index;
    }
    look(QStringLiteral("main window"), frame);

    // The right-click menu, while it pops up.
    bool popped = false;
    // Queued before the menu is shown, because ShowContextMenu is expected to hold control until
    // the menu closes. The timer looks at the menu and closes it, which lets the call return.
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            popped = true;
            lookMenu(QStringLiteral("context menu"), *menu);
            menu->close();
        }
    });
    frame.ShowContextMenu(view->mapToGlobal(QPoint(20, 20)));
    if (!popped)
        missing << QStringLiteral("context menu");

    for (const DialogCommand& dialog : kDialogs) {
        const QString name = QString::fromLatin1(dialog.name);
        // Repeated before every dialog, since the one before may have changed the section or the
        // selection.
        EnableEveryDialog(*view);
        // Only a command that the view itself handles can be found disabled here. For others
        // OnUpdateCmdUI returns false, and they are simply executed.
        if (CommandUpdate update(dialog.command); view->OnUpdateCmdUI(update) && !update.IsEnabled()) {
            missing << name + QStringLiteral(" (disabled)");
            continue;
        }
        if (!WhileModal([&] { router.Execute(dialog.command); },
                        [&](QWidget& window) { LookAtPages(*this, name, window, missing); }, LeftOpen::Closed))
            missing << name;
        // The pointer to the view is used to the end of the walk, so the tour stops here with what
        // it has noted rather than go on with the wrong window.
        if (ActiveView(app) != view)
            return missing << name + QStringLiteral(" left another document window active");
    }
    // The options of a MIDI file's import, as File > Open asks them for a file of two tracks with
    // notes and one without.
    if (!WhileModal(
            [] {
                MidiTrackOptions entries{{MidiTrackEntry::Tablature, 0, MidiTrackEntry::OneStaff, 0, MidiTrackEntry::LyricsLeftOut, -1},
                                         {MidiTrackEntry::Void, -1, MidiTrackEntry::OneStaff, 0, MidiTrackEntry::NoLyrics, -1},
                                         {MidiTrackEntry::StaffNotation, 1, MidiTrackEntry::GrandStaff, 0, MidiTrackEntry::NoLyrics, -1}};
                MidiImportChoices choices;
                // The prompt is called directly, without a MIDI file. The choices are thrown away;
                // only the dialog's look matters.
                MidiImportOptionsPrompt().Ask(entries, choices);
            },
            [&](QWidget& window) { LookAtPages(*this, QStringLiteral("midi import options"), window, missing); },
            LeftOpen::Closed))
        missing << QStringLiteral("midi import options");

    // The attribute boxes on the tablature staff, the staff-notation staff and the continuo staff.
    for (int staff = 0; staff < 3; ++staff) {
        // The caret starts on staff 0 and moves down once before staves 1 and 2, two moves in all,
        // which the two commands after the loop take back.
        if (staff > 0)
            router.Execute(ID_VIEW_NEXT_STAFF);
        for (const auto& [name, command] : {std::pair{"measure box", ID_VIEW_MEASURE_ATTRIBUTES},
                                            std::pair{"note box", ID_VIEW_NOTE_ATTRIBUTES}}) {
            const QString boxName = QStringLiteral("%1 on staff %2").arg(QLatin1StringView(name)).arg(staff);
            AttributeBox* box = command == ID_VIEW_MEASURE_ATTRIBUTES ? view->MeasureBox : view->NoteBox;
            // The command runs only when there is no box yet. A box opened on staff 0 stays open
            // and is looked at again on the other staves.
            if (!box)
                router.Execute(command);
            // Read again, because the command sets the view's pointer and the copy taken above is
            // still null.
            box = command == ID_VIEW_MEASURE_ATTRIBUTES ? view->MeasureBox : view->NoteBox;
            // The cast goes from the box's interface to its widget. It gives null for a null box,
            // so the test below covers a box that never opened.
            auto* window = dynamic_cast<QWidget*>(box);
            if (!window || !window->isVisible()) {
                missing << boxName;
                continue;
            }
            Settle();
            LookAtPages(*this, boxName, *window, missing);
        }
    }
    // Both boxes are closed before the editors and the preview are looked at.
    view->CloseMeasureBox();
    view->CloseNoteBox();
    router.Execute(ID_VIEW_PREVIOUS_STAFF);
    router.Execute(ID_VIEW_PREVIOUS_STAFF);

    for (const DialogCommand& editor : kTextEditors) {
        const QString name = QString::fromLatin1(editor.name);
        router.Execute(editor.command);
        // The editors are not run as modal dialogs, so the events that show them are processed
        // here before the window is read.
        Settle();
        QWidget* window = view->TextEditorWindow;
        if (!window || !window->isVisible()) {
            missing << name;
            continue;
        }
        look(name, *window);
        // The view holds one editor window at a time, so this one is closed before the next
        // command opens another.
        view->CloseTextEditor();
        Settle();
    }

    router.Execute(ID_FILE_PRINT_PREVIEW);
    Settle();
    if (auto* preview = qobject_cast<CVelmaroPreview*>(frame.PrintPreview())) {
        // The preview is shown inside the main window, so the whole frame is handed over.
        look(QStringLiteral("print preview"), frame);
        for (const DialogCommand& dialog : kPreviewDialogs) {
            const QString name = QString::fromLatin1(dialog.name);
            // These commands go to the preview, not to the main window's router. Names such as
            // "preview section options" match no entry of kNestedDialogs, so the dialogs inside
            // are not opened a second time.
            if (!WhileModal([&] { preview->Execute(dialog.command); },
                            [&](QWidget& window) { LookAtPages(*this, name, window, missing); }, LeftOpen::Closed))
                missing << name;
        }
        // Gives the document area back, so the tour leaves the program as a user would find it
        // after closing the preview.
        preview->Execute(ID_PREVIEW_CLOSE);
        Settle();
    } else {
        missing << QStringLiteral("print preview");
    }
    return missing;
}

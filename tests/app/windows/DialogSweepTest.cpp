// Every dialog and option sheet that a document window's menus and keys open, as the program opens
// it: each of its pages looked at and OK pressed without a change, on two documents at two places
// of the caret, also from the print preview; and both attribute boxes on every kind of staff, each
// page looked at. The document stays as it was, apart from what the layouts compute each time
// (LaidOutValues), unmodified and without an undo step.
#include "app/DocumentFileFixture.h"

#include "app/windows/CMDIVelmaroChild.h"
#include "app/windows/DocumentSession.h"
#include "dialogs/attribute-boxes/AttributeBox.h"
#include "dialogs/base/CommandIds.h"
#include "dialogs/base/OptionSheet.h"
#include "dialogs/section-options/CInstrumentTuningSheet.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "pages/preview/CVelmaroPreview.h"
#include "pages/preview/PreviewCommandIds.h"
#include "platform/files/Archive.h"
#include "platform/files/MemoryFile.h"
#include "platform/gui/desktop/CommandRouter.h"
#include "view/CVelmaroView.h"
#include "view/input/EditCaret.h"
#include "view/undo/LaidOutValues.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

namespace {

struct DialogCommand {
    const char* name;
    int command;
};

// The dialogs of the document window that OK can store from.
const DialogCommand kDialogs[] = {
    {"MIDI Options (F4)", ID_OPTIONS_MIDI},
    {"Section Options (F5)", ID_OPTIONS_SECTION},
    {"Page & Layout Options (F6)", ID_OPTIONS_PAGE_LAYOUT},
    {"Tablature & Notation Style (F7)", ID_OPTIONS_NOTATION_STYLE},
    {"Fonts (F8)", ID_OPTIONS_FONTS},
    {"Alternative Tablature symbols (F9)", ID_OPTIONS_ALTERNATIVE_SYMBOLS},
    {"Page Setup", ID_FILE_PAGE_SETUP},
    {"MIDI Tempo", ID_MIDI_TEMPO},
    {"Set Selection", ID_EDIT_SET_SELECTION},
    {"Reorder Sections", ID_EDIT_REORDER_SECTIONS},
    {"Section Annotations", ID_EDIT_SECTION_ANNOTATIONS},
    {"Staff Groups", ID_EDIT_GROUP_STAVES},
    {"Go To Section", ID_VIEW_GO_TO_SECTION},
    {"Transpose Section", ID_EDIT_TRANSPOSE_SECTION},
    {"Transpose Staff", ID_EDIT_TRANSPOSE_STAFF},
    {"Change Instrument", ID_TRANSCRIBE_CHANGE_INSTRUMENT},
    {"Window Colours", ID_OPTIONS_WINDOW_COLOURS},
    {"Paper Background", ID_OPTIONS_PAPER_BACKGROUND},
};
// The option sheets of the print preview.
const DialogCommand kPreviewDialogs[] = {
    {"the preview's Section Options", ID_PREVIEW_SECTION_OPTIONS},
    {"the preview's Page & Layout Options", ID_PREVIEW_PAGE_LAYOUT},
    {"the preview's Print Selection", ID_PREVIEW_PRINT_SELECTION},
};

struct Place {
    const char* name;
    int section;
    int staff;
    int measure;
    int column;
};

void Settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The tabs of a window that shows pages.
QTabWidget* Pages(const QWidget& window)
{
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        if (tabs->isVisible())
            return tabs;
    }
    return nullptr;
}

// Clicks each page's tab in turn, as the user looks at them, and comes back to the first.
void VisitPages(QWidget& window)
{
    QTabWidget* pages = Pages(window);
    if (!pages)
        return;
    QTabBar* tabs = pages->tabBar();
    for (int i = 0; i < pages->count(); ++i) {
        if (!pages->isTabEnabled(i))
            continue;
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
        Settle();
    }
}

// The dialog's OK, or the button that takes what it shows.
QAbstractButton* OkOf(QWidget& dialog)
{
    if (auto* sheet = qobject_cast<OptionSheet*>(&dialog))
        return sheet->OkButton();
    for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>()) {
        if (QPushButton* ok = box->button(QDialogButtonBox::Ok))
            return ok;
    }
    return nullptr;
}

// The document's archive without what the layouts compute.
QByteArray Music(CVelmaroDoc& doc)
{
    MemoryFile stored;
    {
        Archive ar(stored, Archive::Mode::Store);
        doc.Serialize(ar);
    }
    CVelmaroDoc copy;
    stored.Seek(0, FileStream::SeekFrom::Begin);
    {
        const LoadFlagGuard exact(LoadFlag::ExactCopyFlag, 1);
        Archive ar(stored, Archive::Mode::Load);
        copy.Serialize(ar);
    }
    for (int i = 0; i <= copy.GetLastSectionIndex(); ++i)
        LaidOutValues::Forget(copy.GetSection(i));
    MemoryFile music;
    Archive ar(music, Archive::Mode::Store);
    copy.Serialize(ar);
    ar.Flush();
    return music.Data();
}

struct DialogSweep : DocumentFixture {
    CVelmaroView* view = nullptr;
    std::unique_ptr<InstrumentTuningSheet> previousTuningSheet;

    // Change Instrument asks through the program's own tuning dialog.
    void SetUp() override
    {
        DocumentFixture::SetUp();
        previousTuningSheet = InstrumentTuningSheet::Install(std::make_unique<InstrumentTuningSheetDialog>());
    }
    void TearDown() override
    {
        InstrumentTuningSheet::Install(std::move(previousTuningSheet));
        DocumentFixture::TearDown();
    }

    void Open(const char* file)
    {
        for (DocumentSession* open : app.Documents())
            open->Doc().SetModifiedFlag(false);
        DocumentSession* session = app.OpenDocumentFile(QStringLiteral(VELMARO_TEST_DATA "/") + QLatin1StringView(file));
        ASSERT_NE(session, nullptr);
        view = CVelmaroView::Of(session->Frames().front()->EditView());
        ASSERT_NE(view, nullptr);
        Settle();
    }
    CVelmaroDoc& Doc() { return *view->Document; }

    void PutCaret(const Place& place)
    {
        view->GoToSection(place.section, 1, 1);
        ASSERT_TRUE(view->PlaceCaret(place.staff, place.measure, place.column,
                                     EditCaret::StartLine(view->CurrentSection->GetStaffKind(place.staff))));
        view->DiscardUndoHistory();
        Doc().SetModifiedFlag(false);
        Settle();
    }

    // Runs `open`, which comes back once the modal dialog it opens has closed; inside it, `user`
    // acts on the dialog. False when no dialog came up.
    static bool WhileModal(const std::function<void()>& open, const std::function<void(QWidget&)>& user)
    {
        bool seen = false;
        QTimer poll;
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            poll.stop();
            seen = true;
            QPointer<QWidget> shown = modal;
            Settle();
            user(*modal);
            if (shown && shown->isVisible()) {
                ADD_FAILURE() << "the dialog stayed open";
                if (auto* dialog = qobject_cast<QDialog*>(shown.data()))
                    dialog->reject();
            }
        });
        poll.start();
        open();
        return seen;
    }

    // The dialog opened, its pages looked at and OK pressed; the Staff Groups dialog, which has
    // no OK, takes its Change on the group it shows and is closed.
    void TakeAsShown(const std::string& name, const std::function<void()>& open)
    {
        const QByteArray before = Music(Doc());
        const quint64 newest = view->UndoRing.NewestToken().serial;
        const bool opened = WhileModal(open, [&](QWidget& dialog) {
            VisitPages(dialog);
            if (QAbstractButton* ok = OkOf(dialog)) {
                ok->click();
                return;
            }
            for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
                if (button->text() == QStringLiteral("&Change") && button->isEnabled())
                    button->click();
            }
            dialog.close();
        });
        Settle();
        if (!opened) {
            ADD_FAILURE() << name << ": no dialog came up";
            return;
        }
        EXPECT_EQ(Music(Doc()), before) << name << ": OK without a change changed the document";
        EXPECT_FALSE(Doc().IsModified()) << name << ": OK without a change marked the document";
        EXPECT_EQ(view->UndoRing.NewestToken().serial, newest) << name << ": OK without a change made an undo step";
        view->DiscardUndoHistory();
        Doc().SetModifiedFlag(false);
    }
};

TEST_F(DialogSweep, OkWithoutAChangeStoresNothing)
{
    struct Case {
        const char* file;
        std::vector<Place> places;
    };
    const Case cases[] = {
        {"rich-book.qv3", {{"the first column", 0, 0, 0, 0}, {"the song's voice", 0, 1, 1, 1}, {"the continuo", 1, 1, 0, 0}}},
        {"pavana.qv3", {{"the first column", 0, 0, 0, 0}, {"the voice", 0, 1, 0, 0}}},
    };
    for (const Case& c : cases) {
        Open(c.file);
        CommandRouter& router = Frame().Router();
        for (const Place& place : c.places) {
            for (const DialogCommand& dialog : kDialogs) {
                PutCaret(place);
                router.UpdateAll();
                QAction* action = router.FindAction(dialog.command);
                if (!action || !action->isEnabled())
                    continue;
                TakeAsShown(std::string(c.file) + ", " + place.name + ", " + dialog.name,
                            [&] { router.Execute(dialog.command); });
            }
            // Both boxes, each page looked at, and closed again.
            PutCaret(place);
            const QByteArray before = Music(Doc());
            for (const int box : {ID_VIEW_MEASURE_ATTRIBUTES, ID_VIEW_NOTE_ATTRIBUTES}) {
                router.Execute(box);
                Settle();
                auto* window = dynamic_cast<QWidget*>(box == ID_VIEW_MEASURE_ATTRIBUTES ? view->MeasureBox : view->NoteBox);
                ASSERT_NE(window, nullptr) << c.file << ", " << place.name << ", box " << box;
                VisitPages(*window);
                router.Execute(box);
                Settle();
            }
            EXPECT_EQ(Music(Doc()), before) << c.file << ", " << place.name << ": the attribute boxes";
            EXPECT_FALSE(Doc().IsModified()) << c.file << ", " << place.name << ": the attribute boxes";
            EXPECT_FALSE(view->UndoRing.HasNewest()) << c.file << ", " << place.name << ": the attribute boxes";
        }
        // The print preview's sheets.
        PutCaret(c.places.front());
        router.Execute(ID_FILE_PRINT_PREVIEW);
        Settle();
        auto* preview = qobject_cast<CVelmaroPreview*>(Frame().PrintPreview());
        ASSERT_NE(preview, nullptr) << c.file;
        for (const DialogCommand& dialog : kPreviewDialogs) {
            const QAction* action = preview->Action(dialog.command);
            if (!action || !action->isEnabled())
                continue;
            TakeAsShown(std::string(c.file) + ", " + dialog.name, [&] { preview->Execute(dialog.command); });
        }
        preview->Execute(ID_PREVIEW_CLOSE);
        Settle();
    }
}

} // namespace

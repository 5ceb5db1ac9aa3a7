// What the Staves menu attaches to the caret's staff: a picture in front of it, in the first
// system's indent, and the lyrics editor under the notes of a staff-notation staff.
#include "view/CVelmaroView.h"

#include "dialogs/base/CommandIds.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "model/document/VelmaroDoc.h"
#include "pages/score-texts/CMyEdit.h"
#include "platform/services/MessageService.h"
#include "platform/gui/rich-text/PictureFiles.h"
#include "platform/gui/desktop/WaitCursor.h"
#include "view/UpdateHint.h"
#include "view/ViewStrings.h"
#include "view/hosts/ViewTextHost.h"
#include "view/options/ViewDialogs.h"

#include <QScopeGuard>
#include <QTextEdit>

#include <optional>

namespace {
// The rhythm words of the columns that take no syllable: placeholders, rests and hidden notes.
constexpr quint32 kNoSyllable = NoteFlags::Placeholder | NoteFlags::Rest | NoteFlags::HiddenRhythmNote;
} // namespace

void CVelmaroView::RegisterStaffPictureHandlers()
{
    OnCommand(ID_EDIT_ADD_STAFF_PICTURE, [this] { OnAddStaffPicture(); });
    OnUpdate(ID_EDIT_ADD_STAFF_PICTURE, [this](CommandUpdate& u) {
        // A picture needs an indent to stand in, and a staff takes one picture at a time.
        // IsEditable is asked before CurrentSection is used, so the order of the tests matters.
        u.Enable(ViewDialogs::Installed() && IsEditable() && CurrentSection->firstSystemIndent != 0
                 && !StaffPicture(EditCaret.Staff));
    });
    OnCommand(ID_EDIT_DELETE_STAFF_PICTURE, [this] { OnDeleteStaffPicture(); });
    OnUpdate(ID_EDIT_DELETE_STAFF_PICTURE,
             [this](CommandUpdate& u) { u.Enable(IsEditable() && StaffPicture(EditCaret.Staff)); });
    OnCommand(ID_EDIT_LYRICS, [this] { OnEditLyrics(); });
    OnUpdate(ID_EDIT_LYRICS, [this](CommandUpdate& u) {
        u.Enable(CanEditLyrics());
        u.SetCheck(!LyricsEditor.isNull());
    });
}

// Returns the first item on that staff's line in the caret's section, or null. The document keeps
// ownership of it. Although const, the method switches the document's text target to the staff
// lines and leaves it so.
CVelmaroCntrItem* CVelmaroView::StaffPicture(int staff) const
{
    if (!Document)
        return nullptr;
    Document->SetTextTarget(TextTargetStaffLine);
    for (const auto& item : Document->GetItems()) {
        if (item->IsOnStaffLine(EditCaret.Section, staff))
            return item.get();
    }
    return nullptr;
}

// The file is chosen and read before the undo state is saved, so a cancelled dialog or an
// unreadable picture leaves the document as it was.
void CVelmaroView::OnAddStaffPicture()
{
    ViewDialogs* dialogs = ViewDialogs::Installed();
    if (!dialogs || !CurrentSection || EditCaret.Staff > LastStaffIndex)
        return;
    const QString path = dialogs->StaffPictureFile(this);
    if (path.isEmpty())
        return;
    std::optional<PictureFiles::Picture> picture;
    {
        const WaitCursor wait;
        // Marks the layout as busy while the file is read; the guard resets it however the block
        // is left. The block also ends the wait cursor before a message can appear.
        LayoutBusy = 1;
        const auto notBusy = qScopeGuard([this] { LayoutBusy = 0; });
        picture = PictureFiles::FromFile(path, {});
    }
    if (!picture) {
        ShowMessage(IDS_CANNOT_EMBED, MessageButtons::Ok, MessageIcon::Error);
        return;
    }
    // Has to come before the first change below, so that undo brings back the staff's name as
    // well; if it fails, nothing is changed.
    if (!SaveUndoState(UndoMode::SectionKeepCaret))
        return;
    CVelmaroCntrItem* item = Document->CreateClientItem(CVelmaroCntrItem::PictureObjectData(picture->png));
    // The target, section and staff tie the item to its line, which is how StaffPicture finds it
    // again.
    item->textTarget = TextTargetStaffLine;
    item->index = EditCaret.Section;
    item->position = EditCaret.Staff;
    item->width = picture->hundredths.width();
    item->height = picture->hundredths.height();
    // The picture takes the place of the staff's name.
    CurrentSection->Staff(EditCaret.Staff).name.clear();
    // An overlay window open on the name holds its own text, so it is emptied along with the
    // stored name.
    if (QTextEdit* window = OverlayWindows.Window(EditCaret.Section, EditCaret.Staff))
        window->clear();
    MarkModified();
    UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
}

void CVelmaroView::OnDeleteStaffPicture()
{
    if (!StaffPicture(EditCaret.Staff) || !SaveUndoState(UndoMode::SectionKeepCaret))
        return;
    // Looked up again instead of kept from the test above, so the pointer deleted is one found
    // after the undo state was saved.
    if (CVelmaroCntrItem* picture = StaffPicture(EditCaret.Staff))
        Document->DeleteItem(picture);
    MarkModified();
    UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
}

// Decides whether the caret stands on a column that can carry a syllable. The staff and measure
// are checked against the section first, because they then serve as indices.
bool CVelmaroView::CanEditLyrics() const
{
    if (!IsEditable() || EditCaret.Staff < 0 || EditCaret.Staff > CurrentSection->GetLastStaffIndex()
        || EditCaret.Measure < 0 || EditCaret.Measure > CurrentSection->GetLastBarIndex())
        return false;
    // The type's bits from the fifth up must be zero: 0x13 gives 1 and is refused, 0x03 gives 0
    // and passes.
    const PieceStaff& staff = CurrentSection->Staff(EditCaret.Staff);
    // Lyrics go under the first layer of a staff-notation staff that is no continuo.
    if (!StaffAttributes::IsStaffNotation(staff.attributes) || (staff.type >> 4) != 0
        || CPiece::SelectedLayerOf(staff) != 0)
        return false;
    const CBar& bar = CurrentSection->BarAt(EditCaret.Staff, 0, EditCaret.Measure);
    const BarColumn* column = bar.GetColumn(EditCaret.Column);
    // The column may be missing, so it is tested before its flags are read.
    return column && !bar.IsBlankColumn(column, true) && !(column->StaffFlags(0) & kNoSyllable);
}

// One command both opens and closes the editor, depending on whether one exists.
void CVelmaroView::OnEditLyrics()
{
    if (LyricsEditor) {
        // LyricsEditor is a guarded pointer that becomes null on this delete, so the menu's check
        // goes off and the next call opens a new editor.
        delete LyricsEditor.data();
        UpdateAllViews(nullptr, UpdateHint::CaretLine, this);
        setFocus();
        return;
    }
    if (!CurrentSection)
        return;
    LyricsEditor = MakeLyricsEditor();
    LyricsEditor->show();
    LyricsEditor->setFocus();
    // Emptied so that no place from an earlier editor is left; the update at the end brings the
    // drawing that places the new one.
    LyricRect = QRect();
    SetCurrentStaff(EditCaret.Staff);
    // The syllables belong to the first layer, so that layer is selected before the caret's bar
    // is.
    CurrentSection->SelectLayer(0);
    SelectCaretBar();
    UpdateAllViews(nullptr, UpdateHint::CaretMeasure, this);
}

// Builds the editor without showing it. It lives in the viewport until OnEditLyrics deletes it.
CMyEdit* CVelmaroView::MakeLyricsEditor()
{
    // The drawing places it over the caret's syllable.
    auto* editor = new CMyEdit(TextHost(), viewport());
    editor->setFrameShape(QFrame::StyledPanel);
    editor->setFrameShadow(QFrame::Sunken);
    // It opens on the syllable the column holds; setting it up stores nothing.
    if (const CBar* bar = TextHost().CaretBar(); bar && EditCaret.Column <= bar->GetLastColumn())
        editor->ShowStoredText(bar->GetColumnText(EditCaret.Column));
    editor->setAcceptDrops(false);
    // Starts with an empty rectangle, so it covers nothing until the drawing has placed it.
    editor->setGeometry(QRect());
    if (IsEmbedded()) {
        // In an embedded view the text field takes the window's background colour instead of its
        // usual base colour.
        QPalette palette = editor->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
        editor->setPalette(palette);
    }
    // Lets the view see the editor's events before the editor handles them.
    editor->installEventFilter(this);
    return editor;
}

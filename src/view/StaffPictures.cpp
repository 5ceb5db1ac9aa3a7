// What the Staves menu attaches to the caret's staff: a picture in front of it, in the first
// system's indent, and the lyrics editor under the notes of a staff-notation staff.
#include "view/CVelmaroView.h"

#include "dialogs/CommandIds.h"
#include "model/NoteFlags.h"
#include "model/Piece.h"
#include "model/StaffAttributes.h"
#include "model/VelmaroDoc.h"
#include "pages/CMyEdit.h"
#include "platform/MessageService.h"
#include "platform/gui/WaitCursor.h"
#include "view/UpdateHint.h"
#include "view/ViewDialogs.h"
#include "view/ViewStrings.h"
#include "view/ViewTextHost.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QScopeGuard>
#include <QTextEdit>

#include <optional>

namespace {
// An item's size is kept in hundredths of a millimetre.
constexpr double kItemUnitsPerMetre = 100000.0;
// A picture that names no resolution is taken at 96 dots per inch.
constexpr int kDefaultDotsPerMetre = 3780;
// The rhythm words of the columns that take no syllable: placeholders, rests and hidden notes.
constexpr quint32 kNoSyllable = NoteFlags::Placeholder | NoteFlags::Rest | NoteFlags::HiddenRhythmNote;

struct StaffPictureFile {
    QByteArray png;
    QSize size;
};

int DotsPerMetre(int stored, int unnamed) { return stored > 0 && stored != unnamed ? stored : kDefaultDotsPerMetre; }

// The picture of a file as PNG bytes with its size in item units; none when no image reader
// makes a picture of it.
std::optional<StaffPictureFile> ReadPictureFile(const QString& path)
{
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    // An image whose file names no resolution carries the one every new image has.
    const QImage unnamed(1, 1, QImage::Format_RGB32);
    const int x = DotsPerMetre(image.dotsPerMeterX(), unnamed.dotsPerMeterX());
    const int y = DotsPerMetre(image.dotsPerMeterY(), unnamed.dotsPerMeterY());
    StaffPictureFile picture;
    picture.size = QSize(qRound(image.width() * kItemUnitsPerMetre / x), qRound(image.height() * kItemUnitsPerMetre / y));
    QBuffer buffer(&picture.png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return std::nullopt;
    return picture;
}
} // namespace

void CVelmaroView::RegisterStaffPictureHandlers()
{
    OnCommand(ID_EDIT_ADD_STAFF_PICTURE, [this] { OnAddStaffPicture(); });
    OnUpdate(ID_EDIT_ADD_STAFF_PICTURE, [this](CommandUpdate& u) {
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

void CVelmaroView::OnAddStaffPicture()
{
    ViewDialogs* dialogs = ViewDialogs::Installed();
    if (!dialogs || !CurrentSection || EditCaret.Staff > LastStaffIndex)
        return;
    const QString path = dialogs->StaffPictureFile(this);
    if (path.isEmpty())
        return;
    std::optional<StaffPictureFile> picture;
    {
        const WaitCursor wait;
        LayoutBusy = 1;
        const auto notBusy = qScopeGuard([this] { LayoutBusy = 0; });
        picture = ReadPictureFile(path);
    }
    if (!picture) {
        ShowMessage(IDS_CANNOT_EMBED, MessageButtons::Ok, MessageIcon::Error);
        return;
    }
    if (!SaveUndoState(UndoMode::SectionKeepCaret))
        return;
    CVelmaroCntrItem* item = Document->CreateClientItem(CVelmaroCntrItem::PictureObjectData(picture->png));
    item->textTarget = TextTargetStaffLine;
    item->index = EditCaret.Section;
    item->position = EditCaret.Staff;
    item->width = picture->size.width();
    item->height = picture->size.height();
    // The picture takes the place of the staff's name.
    CurrentSection->Staff(EditCaret.Staff).name.clear();
    if (QTextEdit* window = OverlayWindows.Window(EditCaret.Section, EditCaret.Staff))
        window->clear();
    MarkModified();
    UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
}

void CVelmaroView::OnDeleteStaffPicture()
{
    if (!StaffPicture(EditCaret.Staff) || !SaveUndoState(UndoMode::SectionKeepCaret))
        return;
    if (CVelmaroCntrItem* picture = StaffPicture(EditCaret.Staff))
        Document->DeleteItem(picture);
    MarkModified();
    UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
}

bool CVelmaroView::CanEditLyrics() const
{
    if (!IsEditable() || EditCaret.Staff < 0 || EditCaret.Staff > CurrentSection->GetLastStaffIndex()
        || EditCaret.Measure < 0 || EditCaret.Measure > CurrentSection->GetLastBarIndex())
        return false;
    const PieceStaff& staff = CurrentSection->Staff(EditCaret.Staff);
    // Lyrics go under the first layer of a staff-notation staff that is no continuo.
    if (!StaffAttributes::IsStaffNotation(staff.attributes) || (staff.type >> 4) != 0
        || CPiece::SelectedLayerOf(staff) != 0)
        return false;
    const CBar& bar = CurrentSection->BarAt(EditCaret.Staff, 0, EditCaret.Measure);
    const BarColumn* column = bar.GetColumn(EditCaret.Column);
    return column && !bar.IsBlankColumn(column, true) && !(column->StaffFlags(0) & kNoSyllable);
}

void CVelmaroView::OnEditLyrics()
{
    if (LyricsEditor) {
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
    LyricRect = QRect();
    SetCurrentStaff(EditCaret.Staff);
    CurrentSection->SelectLayer(0);
    SelectCaretBar();
    UpdateAllViews(nullptr, UpdateHint::CaretMeasure, this);
}

CMyEdit* CVelmaroView::MakeLyricsEditor()
{
    // The drawing places it over the caret's syllable.
    auto* editor = new CMyEdit(TextHost(), viewport());
    editor->setFrameShape(QFrame::StyledPanel);
    editor->setFrameShadow(QFrame::Sunken);
    editor->setAlignment(Qt::AlignCenter);
    editor->setAcceptDrops(false);
    editor->setGeometry(QRect());
    if (IsEmbedded()) {
        QPalette palette = editor->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
        editor->setPalette(palette);
    }
    editor->installEventFilter(this);
    return editor;
}

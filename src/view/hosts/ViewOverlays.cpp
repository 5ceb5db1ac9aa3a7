// The child windows that follow the drawing: the overlay windows over the staff lines of the first
// system's indent (a staff's picture or its name), the lyrics editor over the caret's syllable and
// the scroll bars.
#include "view/CVelmaroView.h"

#include "model/sections/Piece.h"
#include "model/document/TextTarget.h"
#include "model/document/VelmaroCntrItem.h"
#include "model/document/VelmaroDoc.h"
#include "pages/content/TextItems.h"
#include "pages/score-texts/CMyEdit.h"
#include "pages/score-texts/CMyEdit2.h"
#include "pages/score-texts/CMyEdit3.h"
#include "platform/strings/RtfPlainText.h"
#include "platform/strings/TextLines.h"
#include "view/drawing/DisplayColours.h"
#include "view/drawing/ViewMetrics.h"
#include "view/UpdateHint.h"
#include "view/hosts/ViewShell.h"
#include "view/hosts/ViewTextHost.h"

#include <QImage>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// The name a window was made with, to tell whether the user changed it.
constexpr const char* kPlacedNameProperty = "velmaroPlacedName";
// The background of the overlay windows by the paper look ("PaperBack" 1 to 4).
const QColor kPaperBackgrounds[] = {QColor(251, 249, 244), QColor(247, 244, 226), QColor(234, 228, 212),
                                    QColor(244, 233, 207)};
// The lyrics editor stands this many pixels around its syllable.
constexpr int kLyricMarginX = 5;
constexpr int kLyricMarginY = 2;
constexpr int kBoldWeight = 700;
constexpr int kMaxFaceCharacters = 31;
// An item's size (a staff picture's too) is kept in hundredths of a millimetre.
constexpr int kItemUnitsPerInch = 2540;
// A stored size is untrusted: a picture window never exceeds this many pixels a side.
constexpr double kMaxPicturePixels = 32767.0;

int PicturePixels(double itemUnits, int pixelsPerInch, double zoom)
{
    return int(std::clamp(itemUnits / kItemUnitsPerInch * pixelsPerInch * zoom, 0.0, kMaxPicturePixels));
}

// The item of a staff picture's window; 0 for a staff name's.
quint64 ItemOf(const QTextEdit* window)
{
    const auto* picture = qobject_cast<const CMyEdit2*>(window);
    return picture ? picture->ItemId() : 0;
}

// A staff's name as its window shows it, the lines broken as the window breaks them: the name is
// stored with CR LF between its lines, as the document's texts are.
QString ShownName(const QString& stored) { return TextLines::Edited(HeadingPlainText(stored)); }

bool Wanted(const std::vector<OverlayRequest>& requests, int row, int staff, const QTextEdit* window)
{
    return std::any_of(requests.begin(), requests.end(), [&](const OverlayRequest& r) {
        return r.section == row && r.staff == staff && window && ItemOf(window) == r.itemId;
    });
}
} // namespace

OverlayRequest CVelmaroView::StaffOverlay(int section, int staff, const QRect& rect, double zoom) const
{
    OverlayRequest request;
    request.section = section;
    request.staff = staff;
    request.rect = rect;
    const ViewShell& shell = ViewShell::Instance();
    const int paper = shell.PaperBack();
    const std::optional<DisplayColours> colours = shell.Colours();
    request.background = paper >= 1 && paper <= int(std::size(kPaperBackgrounds)) ? kPaperBackgrounds[paper - 1]
                         : colours                                              ? colours->background
                                                                                : QColor(Qt::white);
    Document->SetTextTarget(TextTargetStaffLine);
    // The items follow the open text editor's objects first.
    Document->GetItems();
    if (const CVelmaroCntrItem* item = Document->StaffLineItem(section, staff)) {
        request.itemId = item->Id();
        request.pictureSize =
            QSize(PicturePixels(item->width, LogPixelsX, zoom), PicturePixels(item->height, LogPixelsY, zoom));
        return request;
    }
    const DocumentFont& font = Document->staffFont;
    request.name = Document->GetSection(section).Staff(staff).name;
    request.nameFont.setFamily(font.faceName.left(kMaxFaceCharacters));
    request.nameFont.setBold(font.weight >= kBoldWeight);
    request.nameFont.setItalic(font.italic != 0);
    const int points = font.size > 0 ? font.size : ViewMetrics::kDefaultFontPoints;
    request.nameFont.setPointSizeF(qMax(1.0, double(points) * zoom));
    return request;
}

void CVelmaroView::PlaceLyricsEditor(DeviceContext& dc, const DcRect& syllable, const QString& text, const Font& font)
{
    // The editor moves when its syllable's rectangle changed, and shows the syllable's text.
    const QRect rect = ToDevice(dc, syllable).adjusted(-kLyricMarginX, -kLyricMarginY, kLyricMarginX, kLyricMarginY);
    LyricRect = rect;
    PendingLyrics.pending = true;
    PendingLyrics.rect = rect;
    PendingLyrics.text = text;
    // The font's em is in logical units, which the drawing scales to the device.
    PendingLyrics.font = font.QtFont();
    PendingLyrics.pixels = font.QtFont().pixelSize() * std::abs(dc.LogicalToDevice().m22());
}

void CVelmaroView::ApplyPendingWindows()
{
    m_windowsPending = false;
    const std::vector<OverlayRequest> requests = PendingOverlays;
    TakeDownOverlayWindows([&](int row, int staff) {
        return !Wanted(requests, row, staff, OverlayWindows.Window(row, staff));
    });
    for (const OverlayRequest& request : requests) {
        QTextEdit* window = OverlayWindows.Window(request.section, request.staff);
        const bool made = !window;
        if (made) {
            window = MakeOverlayWindow(request);
            if (!window)
                continue;
            PlaceOverlayWindow(request.section, request.staff, window);
        }
        const bool moved = window->geometry() != request.rect;
        if (moved)
            window->setGeometry(request.rect);
        window->show();
        if (auto* name = qobject_cast<CMyEdit3*>(window))
            ShowStoredName(request, *name, made || moved);
        // The window that had the keyboard when it was taken down takes it back.
        if (m_keyboardOverlay == std::pair(request.section, request.staff)) {
            window->setFocus();
            window->moveCursor(QTextCursor::End);
        }
    }
    m_keyboardOverlay.reset();

    if (PendingScrollBars) {
        const ScrollBarState bars = *std::exchange(PendingScrollBars, std::nullopt);
        QScrollBar* horizontal = horizontalScrollBar();
        const QSignalBlocker quietHorizontal(horizontal);
        if (bars.horizontal) {
            horizontal->setRange(0, bars.lastBar);
            horizontal->setValue(bars.firstMeasure);
        }
        horizontal->setEnabled(bars.horizontal);
        QScrollBar* vertical = verticalScrollBar();
        const QSignalBlocker quietVertical(vertical);
        if (bars.vertical) {
            vertical->setRange(0, bars.lastStaff);
            vertical->setValue(bars.caretStaff);
        }
        vertical->setEnabled(bars.vertical);
    }

    if (!PendingLyrics.pending)
        return;
    PendingLyrics.pending = false;
    if (!LyricsEditor)
        return;
    // The text is the caret syllable's; setting it stores nothing.
    CMyEdit& lyrics = *LyricsEditor;
    lyrics.ShowStoredText(PendingLyrics.text);
    lyrics.SetShownFont(PendingLyrics.font, PendingLyrics.pixels);
    lyrics.PlaceOver(PendingLyrics.rect);
}

void CVelmaroView::ShowStoredName(const OverlayRequest& request, CMyEdit3& window, bool placed)
{
    // A window the user has not typed into shows what its staff holds now (an Undo changed it).
    const QString stored = ShownName(request.name);
    const QString shown = window.property(kPlacedNameProperty).toString();
    const bool stale = stored != shown && window.toPlainText() == shown;
    if (stale) {
        const QSignalBlocker quiet(&window);
        window.setProperty(kPlacedNameProperty, stored);
        window.setPlainText(stored);
    }
    // The name follows the zoom, and stands beside its staff in a window of any size.
    if (stale || window.NameFont() != request.nameFont)
        window.SetNameFont(request.nameFont);
    else if (placed)
        OverlayTextEdit::CentreText(window);
}

void CVelmaroView::OnStaffNameEdited(QTextEdit* window)
{
    // The name goes to its staff as it is typed, so that a save, a print, another section or the
    // window's closing finds it there; a change of its look alone changes no name.
    const QString name = window->toPlainText();
    if (!Document || name == window->property(kPlacedNameProperty).toString())
        return;
    int section = -1;
    int staff = -1;
    OverlayWindows.Visit([&](int, int s, const CPiece* owner, QTextEdit* w) {
        if (w == window) {
            section = SectionIndexOf(owner);
            staff = s;
        }
    });
    if (section < 0 || staff >= Document->GetSection(section).GetStaffCount())
        return;
    window->setProperty(kPlacedNameProperty, name);
    // One step while the window keeps the keyboard and no other step came meanwhile; inside an
    // open step a part of that one. A user who declines to go on without a snapshot still keeps
    // the name typed.
    const bool typing = m_nameStep && m_nameStep->section == section && m_nameStep->staff == staff
                        && UndoRing.NewestToken().serial == m_nameStep->token.serial;
    if (!typing && !m_openStep) {
        const UndoSave save = WriteUndoSnapshot(UndoMode::SectionKeepCaret, true, section,
                                                section == EditCaret.Section ? EditCaret.Measure : 0, {});
        m_nameStep = NameStep{section, staff, save.token};
    }
    Document->GetSection(section).Staff(staff).name = TextLines::Stored(name);
    MarkModified();
    UpdateAllViews(this, UpdateHint::Full, nullptr);
}

void CVelmaroView::TakeDownOverlayWindows(const std::function<bool(int row, int staff)>& remove)
{
    // The keyboard goes to the view meanwhile, and back to the window once it is made again.
    OverlayWindows.Visit([&](int row, int staff, const CPiece*, QTextEdit* window) {
        if (remove(row, staff) && window->hasFocus()) {
            m_keyboardOverlay = std::pair(row, staff);
            setFocus();
        }
    });
    OverlayWindows.TakeDown(remove);
}

QTextEdit* CVelmaroView::MakeOverlayWindow(const OverlayRequest& request)
{
    if (request.itemId != 0) {
        const CVelmaroCntrItem* item = Document ? Document->LookupItem(request.itemId) : nullptr;
        if (!item)
            return nullptr;
        // A picture that is no bitmap shows as a bitmap of the size it takes.
        const ObjectPicture shown = ItemPicture(*item);
        QSize pixels = request.pictureSize;
        if (pixels.isEmpty()) {
            const QSize own = shown.SizeHundredths().isEmpty() ? QSize(kItemUnitsPerInch, kItemUnitsPerInch)
                                                               : shown.SizeHundredths();
            pixels = QSize(own.width() * logicalDpiX() / kItemUnitsPerInch, own.height() * logicalDpiY() / kItemUnitsPerInch);
        }
        const QImage picture = !shown.Image().isNull() ? shown.Image() : shown.ToImage(pixels);
        if (picture.isNull())
            return nullptr;
        return new CMyEdit2(TextHost(), request.itemId, picture, request.pictureSize, request.background, viewport());
    }
    auto* window = new CMyEdit3(request.background, viewport());
    const QString name = ShownName(request.name);
    window->setProperty(kPlacedNameProperty, name);
    window->setPlainText(name);
    window->SetNameFont(request.nameFont);
    return window;
}

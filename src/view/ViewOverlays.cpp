// The child windows that follow the drawing: the overlay windows over the staff lines of the first
// system's indent (a staff's picture or its name), the lyrics editor over the caret's syllable and
// the scroll bars.
#include "view/CVelmaroView.h"

#include "model/Piece.h"
#include "model/VelmaroDoc.h"
#include "pages/CMyEdit.h"
#include "pages/CMyEdit2.h"
#include "pages/CMyEdit3.h"
#include "platform/RtfPlainText.h"
#include "view/ViewTextHost.h"

#include <QImage>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>
#include <utility>

namespace {
// The name a window was made with, to tell whether the user changed it.
constexpr const char* kPlacedNameProperty = "velmaroPlacedName";

// The item of a staff picture's window; 0 for a staff name's.
quint64 ItemOf(const QTextEdit* window)
{
    const auto* picture = qobject_cast<const CMyEdit2*>(window);
    return picture ? picture->ItemId() : 0;
}

bool Wanted(const std::vector<OverlayRequest>& requests, int row, int staff, const QTextEdit* window)
{
    return std::any_of(requests.begin(), requests.end(), [&](const OverlayRequest& r) {
        return r.section == row && r.staff == staff && window && ItemOf(window) == r.itemId;
    });
}
} // namespace

void CVelmaroView::ApplyPendingWindows()
{
    m_windowsPending = false;
    const std::vector<OverlayRequest> requests = PendingOverlays;
    TakeDownOverlayWindows([&](int row, int staff) {
        return !Wanted(requests, row, staff, OverlayWindows.Window(row, staff));
    });
    for (const OverlayRequest& request : requests) {
        QTextEdit* window = OverlayWindows.Window(request.section, request.staff);
        if (!window) {
            window = MakeOverlayWindow(request);
            if (!window)
                continue;
            PlaceOverlayWindow(request.section, request.staff, window);
        }
        if (window->geometry() != request.rect)
            window->setGeometry(request.rect);
        window->show();
    }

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
    if (LyricsEditor->geometry() != PendingLyrics.rect) {
        LyricsEditor->setGeometry(PendingLyrics.rect);
        LyricsEditor->raise();
    }
    // The text is the caret syllable's; setting it stores nothing.
    CMyEdit& lyrics = *LyricsEditor;
    if (lyrics.toPlainText() == PendingLyrics.text)
        return;
    lyrics.SuspendTextSync();
    const QTextCursor before = lyrics.textCursor();
    lyrics.setPlainText(PendingLyrics.text);
    QTextCursor restored = lyrics.textCursor();
    const int length = int(PendingLyrics.text.size());
    restored.setPosition(std::min(before.anchor(), length));
    restored.setPosition(std::min(before.position(), length), QTextCursor::KeepAnchor);
    lyrics.setTextCursor(restored);
    lyrics.ResumeTextSync();
}

void CVelmaroView::TakeDownOverlayWindows(const std::function<bool(int row, int staff)>& remove)
{
    OverlayWindows.TakeDown(remove, [this](int, int staff, const CPiece* owner, QTextEdit* window) {
        // A picture lives on as the document's item; a name typed into its window goes to the
        // section that the window showed, if the document still has it.
        if (!Document || ItemOf(window) != 0)
            return;
        const QString name = window->toPlainText();
        if (name == window->property(kPlacedNameProperty).toString())
            return;
        for (int i = 0; i <= Document->GetLastSectionIndex(); ++i) {
            CPiece& section = Document->GetSection(i);
            if (&section == owner && staff < section.GetStaffCount()) {
                section.Staff(staff).name = name;
                return;
            }
        }
    });
}

QTextEdit* CVelmaroView::MakeOverlayWindow(const OverlayRequest& request)
{
    if (request.itemId != 0) {
        const CVelmaroCntrItem* item = Document ? Document->LookupItem(request.itemId) : nullptr;
        QImage picture;
        if (!item || !picture.loadFromData(item->PictureData()))
            return nullptr;
        return new CMyEdit2(TextHost(), request.itemId, picture, request.pictureSize, request.background, viewport());
    }
    auto* window = new CMyEdit3(request.background, viewport());
    const QString name = HeadingPlainText(request.name);
    window->setProperty(kPlacedNameProperty, name);
    window->setCurrentFont(request.nameFont);
    window->document()->setDefaultFont(request.nameFont);
    window->setPlainText(name);
    window->setAlignment(Qt::AlignRight);
    return window;
}

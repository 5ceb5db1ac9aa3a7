/*
 * Answers the text editor and the rich-text windows on the score from the edit view's state, held
 * by reference, so the view must outlive this object. An editor ends by one of two paths, closed
 * or failed. Both settle the undo step that OpenTextEditor began and free the view's editor slot,
 * without which no further editor could open.
 */
#include "view/hosts/ViewTextHost.h"

#include "model/sections/Piece.h"
#include "model/document/VelmaroDoc.h"
#include "platform/gui/device-context/InformationContext.h"
#include "view/CVelmaroView.h"
#include "view/UpdateHint.h"
#include "view/hosts/ViewShell.h"

#include <cstdlib>

CVelmaroDoc& ViewTextHost::Document() { return *m_view.Document; }

QWidget* ViewTextHost::Window() { return &m_view; }

InformationContext* ViewTextHost::PrinterInformationContext() { return &m_view.PrinterContext(); }

int ViewTextHost::CurrentSectionIndex() const { return m_view.EditCaret.Section; }

void ViewTextHost::TextEditorClosed(int section)
{
    // The slot is free before OnTextEditorClosed moves the caret and shows the page. While the
    // view is closing, the undo step still ends, but caret, page and focus are left alone.
    m_view.EndTextEditorStep(true);
    m_view.TextEditorWindow.clear();
    m_view.TextEditorOpen = 0;
    if (!m_viewClosing)
        m_view.OnTextEditorClosed(section);
}

void ViewTextHost::TextEditorFailed()
{
    // The step is dropped rather than kept, and OnTextEditorClosed is not called, so the caret
    // stays where it was.
    m_view.EndTextEditorStep(false);
    m_view.TextEditorWindow.clear();
    m_view.TextEditorOpen = 0;
}

CBar* ViewTextHost::CaretBar()
{
    CVelmaroDoc* doc = m_view.Document;
    const EditCaret& caret = m_view.EditCaret;
    if (!doc || caret.Section < 0 || caret.Section > doc->GetLastSectionIndex())
        return nullptr;
    CPiece& section = doc->GetSection(caret.Section);
    // The staff limit is a count, the measure limit a last index: with 2 staves and last bar index
    // 9, staff 1 and measure 9 pass, while staff 2 or measure 10 gives null.
    if (caret.Staff < 0 || caret.Staff >= section.GetStaffCount() || caret.Measure < 0
        || caret.Measure > section.GetLastBarIndex())
        return nullptr;
    const PieceStaff& staff = section.Staff(caret.Staff);
    if (staff.currentLayer < 0 || staff.currentLayer > staff.lastLayer)
        return nullptr;
    return &section.BarAt(caret.Staff, staff.currentLayer, caret.Measure);
}

int ViewTextHost::CaretColumn() const { return m_view.EditCaret.Column; }

void ViewTextHost::FormatCaretMeasure() { m_view.FormatMeasures(m_view.EditCaret.Measure, -1); }

void ViewTextHost::RunTypedChange(const QObject* field, const std::function<void()>& change)
{
    m_view.RunControlUndoStep(UndoMode::CaretMeasure, field, change);
}

void ViewTextHost::UpdateCaretMeasure() { m_view.UpdateAllViews(nullptr, UpdateHint::CaretMeasure, &m_view); }

const DocumentFont& ViewTextHost::LyricsFont() const { return m_view.Document->lyricsFont; }

int ViewTextHost::LyricsFontPixels()
{
    InformationContext dc(DeviceInfo::Of(*m_view.viewport()));
    // The conversion depends on the view's mapping, so that is set on the context first; the sign
    // of the result is dropped.
    m_view.OnPrepareDC(dc);
    return std::abs(dc.LPtoDP(QSize(0, m_view.Document->lyricsFont.height)).height());
}

QColor ViewTextHost::BackgroundColour() const
{
    const std::optional<DisplayColours> colours = ViewShell::Instance().Colours();
    return colours ? colours->background : QColor(Qt::white);
}

StaffPictureScale ViewTextHost::PictureScale() const
{
    StaffPictureScale scale;
    scale.pageMode = m_view.PageMode != 0;
    scale.tablatureSize = m_view.Document ? m_view.Document->tablatureFont.size : 0;
    scale.lastFontHeight = m_view.LastFontHeight;
    scale.dpiX = m_view.LogPixelsX;
    scale.dpiY = m_view.LogPixelsY;
    scale.pageScale = m_view.PageDrawingScale;
    return scale;
}

CVelmaroCntrItem* ViewTextHost::Item(quint64 itemId)
{
    return m_view.Document ? m_view.Document->LookupItem(itemId) : nullptr;
}

void ViewTextHost::UpdateAllViews() { m_view.UpdateAllViews(nullptr, UpdateHint::Full, nullptr); }

void ViewTextHost::SetModified()
{
    if (m_view.Document)
        m_view.Document->SetModifiedFlag();
}

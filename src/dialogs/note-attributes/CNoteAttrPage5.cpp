#include "dialogs/note-attributes/CNoteAttrPage5.h"

#include "dialogs/note-attributes/NoteAttribHost.h"
#include "model/bars/Bar.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/Piece.h"
#include "render/layout/MeasureDrawingRules.h"

namespace {
// Note entry's key for "the flag word only".
constexpr int kFlagsOnly = -1;
} // namespace

CNoteAttrPage5::CNoteAttrPage5(NoteAttribHost& host, QWidget* parent)
    : ActionPage(host, tr("Signs"), {}, parent)
{
    for (const NoteAttribButton& button : kSignButtons) {
        if (button.control == NoteAttribControl::Remove)
            AddButton(kSignSideButton);
        AddButton(button);
    }
}

void CNoteAttrPage5::OnButton(const NoteAttribButton& button)
{
    if (button.control != NoteAttribControl::SignSide) {
        m_host.SetNoteAttribute(button.code);
    } else if (ToggleSignSide()) {
        m_host.MarkDocumentModified();
        m_host.UpdateDocumentViews(NoteBoxHint::CaretColumn);
    }
    m_host.ReturnFocusToView();
}

bool CNoteAttrPage5::ToggleSignSide()
{
    CBar* caretBar = CaretBar();
    if (!caretBar)
        return false;
    const CPiece& section = *m_host.HostSection();
    const NoteBoxCaret caret = m_host.HostCaret();
    const int layer = CPiece::SelectedLayerOf(section.Staff(caret.staff));
    // The clef in force as the view's own sign entry finds it, a Treble clef set on a bar included.
    const int clef = MeasureDrawingRules::ClefInForce(section, caret.staff, layer, caret.measure);
    CBar& bar = *caretBar;
    if (!bar.IsStaffBar() || !bar.SetCurrentColumn(caret.column))
        return false;
    quint8 rhythm = 0;
    quint32 flags = 0;
    const int step = bar.GetStaffNote(0, rhythm, flags, clef);
    if ((flags & NoteFlags::Placeholder) || NoteFlags::Sign(flags) == NoteFlags::GraceSign || step != caret.line)
        return false;
    // One undo step, so that an Undo after it never brings back an older measure and leaves this
    // sign turned over.
    return m_host.RunCaretMeasureStep([&] {
        const BarColumn before = *bar.GetColumn(caret.column);
        if (bar.SetCurrentColumn(caret.column)
            && bar.PutStaffNote(step, kFlagsOnly, flags ^ NoteAttributeCode::SignOtherSide, clef))
            return true;
        bar.SetColumn(caret.column, before);
        return false;
    });
}

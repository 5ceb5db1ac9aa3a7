#include "dialogs/note-attributes/CNoteAttrPage5.h"

#include "model/bars/Bar.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/Piece.h"
#include "render/layout/MeasureDrawingRules.h"

#include <QLabel>
#include <QLayout>

namespace {
// Note entry's key for "the flag word only".
constexpr int kFlagsOnly = -1;

bool SamePlace(const NoteBoxCaret& a, const NoteBoxCaret& b)
{
    return a.staff == b.staff && a.measure == b.measure && a.column == b.column && a.line == b.line;
}
} // namespace

CNoteAttrPage5::CNoteAttrPage5(NoteAttribHost& host, QWidget* parent)
    : ActionPage(host, tr("Signs"), {}, parent), m_armedHint(new QLabel(this))
{
    for (const NoteAttribButton& button : kSignButtons) {
        if (button.control == NoteAttribControl::Remove)
            AddButton(kSignSideButton);
        QAbstractButton& added = AddButton(button);
        added.setCheckable(button.control != NoteAttribControl::Remove);
    }
    m_armedHint->setText(tr("No note at the caret: click a note to put the sign on it, or press the button again"));
    m_armedHint->setWordWrap(true);
    // The hint's room stays when it goes, so that the buttons stay where the pointer is.
    QSizePolicy room = m_armedHint->sizePolicy();
    room.setRetainSizeWhenHidden(true);
    m_armedHint->setSizePolicy(room);
    m_armedHint->hide();
    layout()->addWidget(m_armedHint);
}

void CNoteAttrPage5::OnButton(const NoteAttribButton& button)
{
    if (button.control == NoteAttribControl::SignSide) {
        if (ToggleSignSide()) {
            m_host.MarkDocumentModified();
            m_host.UpdateDocumentViews(NoteBoxHint::CaretColumn);
        }
    } else {
        const bool wasArmed = m_armed == &button;
        Disarm();
        if (!wasArmed && !m_host.SetNoteAttribute(button.code) && button.code != NoteAttributeCode::Remove
            && !CaretChordCarries(quint32(button.code)))
            Arm(button);
    }
    m_host.ReturnFocusToView();
}

bool CNoteAttrPage5::CaretChordCarries(quint32 sign) const
{
    const CBar* bar = CaretBar();
    const int column = m_host.HostCaret().column;
    return bar && column >= 0 && column <= bar->GetLastColumn() && NoteFlags::Sign(bar->GetNoteFlags(column, 0)) == sign;
}

void CNoteAttrPage5::Arm(const NoteAttribButton& button)
{
    m_armed = &button;
    m_armedAt = m_host.HostCaret();
    if (QAbstractButton* pressed = Button(button.control))
        pressed->setChecked(true);
    m_armedHint->show();
}

void CNoteAttrPage5::Disarm()
{
    m_armed = nullptr;
    m_armedHint->hide();
    for (const NoteAttribButton& entry : kSignButtons) {
        if (QAbstractButton* button = Button(entry.control))
            button->setChecked(false);
    }
}

void CNoteAttrPage5::FollowCaret()
{
    if (!m_armed)
        return;
    const NoteBoxCaret caret = m_host.HostCaret();
    if (SamePlace(caret, m_armedAt))
        return;
    m_armedAt = caret;
    if (m_host.SetNoteAttribute(m_armed->code))
        Disarm();
}

void CNoteAttrPage5::hideEvent(QHideEvent* event)
{
    ActionPage::hideEvent(event);
    Disarm();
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
    // The sign stands over the chord's first note, wherever in the chord the caret is.
    const int step = bar.GetStaffNote(0, rhythm, flags, clef);
    if ((flags & NoteFlags::Placeholder) || NoteFlags::Sign(flags) == NoteFlags::GraceSign)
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

/*
 * Judges for each ornament button whether the place at the caret can take it, and passes clicks on
 * to the host. WhyNot gives the reason as text, FollowCaret turns it into the state of the
 * buttons, and OnButton asks again after the host has acted. Section, caret and bar are read from
 * the host at each call, so no answer is kept between calls.
 */
#include "dialogs/note-attributes/CNoteAttrPage1.h"

#include "dialogs/note-attributes/NoteAttribHost.h"
#include "dialogs/note-attributes/NoteAttribPicture.h"
#include "model/bars/Bar.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "model/tablature/TabFormat.h"
#include "render/tablature/TabGlyphs.h"

#include <algorithm>

CNoteAttrPage1::CNoteAttrPage1(NoteAttribHost& host, QWidget* parent)
    : ActionPage(host, tr("Ornaments"), kOrnamentButtons, parent)
{
    AddButton(kOrnamentSideButton);
}

QString CNoteAttrPage1::WhyNot(const NoteAttribButton& button) const
{
    // The staff index is checked before GetStaffKind uses it; off a tablature staff no reason is
    // given.
    const CPiece* section = m_host.HostSection();
    const NoteBoxCaret caret = m_host.HostCaret();
    if (!section || caret.staff < 0 || caret.staff >= section->GetStaffCount()
        || section->GetStaffKind(caret.staff) != StaffAttributes::Tablature)
        return {};
    const int format = section->tabFormat;
    if (TabFormat::IsGerman(format))
        return tr("German tablature shows no ornaments");
    const auto& digits = NoteAttribControl::DottedDigits;
    if (std::find(digits.begin(), digits.end(), button.control) != digits.end()
        && TabFormat::Base(format) != TabFormat::Italian)
        return tr("Only in Italian tablature");
    CBar* bar = CaretBar();
    quint8 character = BarColumn::kBlank;
    quint32 flags = 0;
    // The order matters: ReadTabNote is given no column, so the checked column is made current
    // first. It fills character and flags, which otherwise stay blank and 0.
    const bool onCourse = bar && caret.line > TabFormat::kRhythmLine && caret.line <= TabFormat::LastEntryLine(format)
                          && caret.column >= 0 && caret.column <= bar->GetLastColumn()
                          && bar->SetCurrentColumn(caret.column)
                          && bar->ReadTabNote(caret.line, character, flags, format);
    if (!onCourse)
        return tr("Put the caret on a course line of a column");
    const bool letter = character != BarColumn::kBlank;
    if (button.control == NoteAttribControl::OrnamentSide) {
        if (!letter || !TabGlyphs::HasOtherSide(flags))
            return tr("Needs a letter at the caret with an ornament that can stand on its other side");
        return {};
    }
    // Note entry keeps the high ornaments on letters only.
    if ((quint32(button.code) & NoteFlags::OrnamentHigh) && !letter)
        return tr("Needs a letter on the caret's line");
    return {};
}

void CNoteAttrPage1::FollowCaret()
{
    const auto follow = [this](const NoteAttribButton& entry) {
        if (QAbstractButton* button = Button(entry.control))
            NoteAttribPicture::SetAvailable(*button, entry, WhyNot(entry));
    };
    for (const NoteAttribButton& entry : kOrnamentButtons)
        follow(entry);
    follow(kOrnamentSideButton);
}

void CNoteAttrPage1::OnButton(const NoteAttribButton& button)
{
    if (button.control == NoteAttribControl::OrnamentSide)
        m_host.ToggleOrnamentSide();
    else
        m_host.SetNoteAttribute(button.code);
    // An ornament just set or removed changes the answer for the side button, so the buttons are
    // judged again.
    FollowCaret();
    m_host.ReturnFocusToView();
}

void CNoteAttrPage1::showEvent(QShowEvent* event)
{
    ActionPage::showEvent(event);
    FollowCaret();
}

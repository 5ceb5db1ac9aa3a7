/*
 * Pages of toggle buttons that arm a value: a note code on the fingering page, a span kind on the
 * span page. ArmingPage builds the buttons from a table and passes each click to the page's
 * OnButton. LeaveTab disarms and releases the buttons, while Rederive sets the value again from
 * the button still down. FollowCaret makes the span tools depend on the staff at the caret.
 */
#include "dialogs/note-attributes/ArmingPage.h"

#include "dialogs/controls/CToggleButton.h"
#include "dialogs/note-attributes/NoteAttribHost.h"
#include "dialogs/note-attributes/NoteAttribPicture.h"
#include "model/bars/Bar.h"
#include "model/sections/Piece.h"

#include <QButtonGroup>

ArmingPage::ArmingPage(NoteAttribHost& host, ArmedValues& armed, const QString& caption,
                       std::span<const NoteAttribButton> buttons, QWidget* parent)
    : NoteAttribPage(host, caption, parent), m_armed(armed)
{
    auto* group = new QButtonGroup(this);
    // An exclusive group would not let a click release the pressed button; here all of them can be
    // up.
    group->setExclusive(false);
    // The page and its click handlers keep pointers and references to the table's entries, so the
    // table must outlive the page.
    for (const NoteAttribButton& entry : buttons) {
        auto* button = new CToggleButton(QString(), this);
        NoteAttribPicture::Dress(*button, entry);
        group->addButton(button);
        AddToGrid(*button);
        m_buttons.emplace_back(&entry, button);
        connect(button, &QAbstractButton::clicked, this,
                [this, &entry, button] { OnButton(entry, button->isChecked()); });
    }
}

void ArmingPage::Click(int control)
{
    for (const auto& [entry, button] : m_buttons) {
        if (entry->control == control) {
            // Works like a click by the user, so OnButton runs too; a disabled button ignores it.
            button->click();
            return;
        }
    }
}

const NoteAttribButton* ArmingPage::Pressed() const
{
    for (const auto& [entry, button] : m_buttons) {
        if (button->isChecked())
            return entry;
    }
    return nullptr;
}

void ArmingPage::ReleaseAll()
{
    // This emits no clicked signal, so OnButton does not run and the caller must clear the armed
    // value itself.
    for (const auto& pair : m_buttons)
        pair.second->setChecked(false);
}

void FingeringPage::OnButton(const NoteAttribButton& button, bool pressed)
{
    m_armed.noteCode = pressed ? quint32(button.code) : 0;
}

void FingeringPage::LeaveTab()
{
    ReleaseAll();
    m_armed.noteCode = 0;
}

void FingeringPage::Rederive()
{
    const NoteAttribButton* pressed = Pressed();
    m_armed.noteCode = pressed ? quint32(pressed->code) : 0;
}

SpanPage::SpanPage(NoteAttribHost& host, ArmedValues& armed, const QString& caption,
                   std::span<const NoteAttribButton> buttons, bool turnsDisplacementOff, QWidget* parent)
    : ArmingPage(host, armed, caption, buttons, parent), m_turnsDisplacementOff(turnsDisplacementOff)
{
}

void SpanPage::Arm(int kind)
{
    m_armed.spanKind = kind;
    if (kind != ArmedSpan::None && m_turnsDisplacementOff)
        m_host.SetMeasureDisplacementOff();
}

void SpanPage::OnButton(const NoteAttribButton& button, bool pressed)
{
    const int kind = KindOf(button);
    if (ArmedSpan::IsTool(kind)) {
        Arm(pressed ? kind : ArmedSpan::None);
        m_host.RepaintView();
        return;
    }
    // When a plain span kind follows a tool, the tool is dropped and the view repainted before the
    // new kind is armed.
    if (ArmedSpan::IsTool(m_armed.spanKind)) {
        m_armed.spanKind = ArmedSpan::None;
        m_host.RepaintView();
    }
    Arm(pressed ? kind : ArmedSpan::None);
}

void SpanPage::LeaveTab()
{
    // The test must precede the reset below, after which the kind no longer tells that a tool was
    // armed.
    if (ArmedSpan::IsTool(m_armed.spanKind))
        m_host.RepaintView();
    m_armed.spanKind = ArmedSpan::None;
    ReleaseAll();
}

void SpanPage::Rederive()
{
    const NoteAttribButton* pressed = Pressed();
    // Cleared first, since Arm is called only when a button is down.
    m_armed.spanKind = ArmedSpan::None;
    if (pressed)
        Arm(KindOf(*pressed));
}

void SpanPage::FollowCaret()
{
    const CPiece* section = m_host.HostSection();
    const int staff = m_host.HostCaret().staff;
    bool spans = false;
    if (section && staff >= 0 && staff < section->GetStaffCount()) {
        const auto& bars = section->Staff(staff).layers[size_t(CPiece::SelectedLayerOf(section->Staff(staff)))];
        // Looks through the staff's selected layer and stops at the first measure with a span; a
        // missing layer counts as having none.
        for (size_t m = 0; bars && m < bars->size() && !spans; ++m)
            spans = (*bars)[m]->GetSpanCount() > 0;
    }
    const QString whyNot = spans ? QString() : tr("This staff has no spans yet");
    for (const auto& [entry, button] : Buttons()) {
        if (!ArmedSpan::IsTool(entry->code))
            continue;
        if (!spans && button->isChecked()) {
            button->setChecked(false);
            // Releasing by setChecked raises no click, so the tool is disarmed by a direct call.
            OnButton(*entry, false);
        }
        NoteAttribPicture::SetAvailable(*button, *entry, whyNot);
    }
}

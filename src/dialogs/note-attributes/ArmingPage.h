// A page whose buttons arm a value for the next click or drag in the score instead of acting at
// once: one group of toggle buttons, at most one pressed and none pressed valid. The box keeps
// the armed values; the page sets them from its buttons.
#pragma once

#include "dialogs/note-attributes/NoteAttribPage.h"

#include <utility>
#include <vector>

class CToggleButton;

// What the Note Attributes box has armed for the view's mouse handlers; 0 none.
struct ArmedValues {
    quint32 noteCode = 0;
    int spanKind = 0;
};

class ArmingPage : public NoteAttribPage {
    Q_OBJECT
public:
    ArmingPage(NoteAttribHost& host, ArmedValues& armed, const QString& caption,
               std::span<const NoteAttribButton> buttons, QWidget* parent);

    // The user clicked a button, which has already flipped itself and released the others.
    void Click(int control);
    // The page is left for another tab, or is no longer shown: its buttons are released and what
    // it armed is disarmed.
    virtual void LeaveTab() = 0;
    // The box became active: the armed value is derived again from the pressed button.
    virtual void Rederive() = 0;
    // The entry of the pressed button, or nullptr.
    const NoteAttribButton* Pressed() const;
    void ReleaseAll();
    // Each button with its entry, in the page's order.
    const std::vector<std::pair<const NoteAttribButton*, CToggleButton*>>& Buttons() const { return m_buttons; }

protected:
    virtual void OnButton(const NoteAttribButton& button, bool pressed) = 0;

    ArmedValues& m_armed;

private:
    std::vector<std::pair<const NoteAttribButton*, CToggleButton*>> m_buttons;
};

// A Fingering page: the pressed button's code is the armed note code.
class FingeringPage : public ArmingPage {
    Q_OBJECT
public:
    using ArmingPage::ArmingPage;

    void LeaveTab() override;
    void Rederive() override;

protected:
    void OnButton(const NoteAttribButton& button, bool pressed) override;
};

// A slur page: the pressed button's kind is the armed span kind. While a tool kind is armed the
// view shows the span handles, so arming or disarming one repaints it.
class SpanPage : public ArmingPage {
    Q_OBJECT
public:
    // turnsDisplacementOff: arming also ends the view's measure displacement mode.
    SpanPage(NoteAttribHost& host, ArmedValues& armed, const QString& caption,
             std::span<const NoteAttribButton> buttons, bool turnsDisplacementOff, QWidget* parent);

    void LeaveTab() override;
    void Rederive() override;
    // The tools that pick spans are disabled, and say why, on a staff without spans; a tool armed
    // there is put down.
    void FollowCaret();

protected:
    // The kind a button arms now.
    virtual int KindOf(const NoteAttribButton& button) const { return button.code; }
    void OnButton(const NoteAttribButton& button, bool pressed) override;
    void Arm(int kind);

private:
    bool m_turnsDisplacementOff;
};

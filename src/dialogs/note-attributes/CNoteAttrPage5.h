// The "Signs" page of staff notation: each button puts its sign on the chord at the caret (over its
// first note, whichever of its notes the caret stands on), the red cross removes it, and the side
// button turns over the side on which the sign is drawn. A sign that the caret's place cannot take
// (no note there, a rest) is armed instead: its button stays down and the sign goes on the next
// note the caret is put on, by a click or a key; a second press puts it down.
#pragma once

#include "dialogs/note-attributes/NoteAttribHost.h"
#include "dialogs/note-attributes/NoteAttribPage.h"

class QLabel;

class CNoteAttrPage5 : public ActionPage {
    Q_OBJECT
public:
    explicit CNoteAttrPage5(NoteAttribHost& host, QWidget* parent = nullptr);

    // The caret moved: an armed sign goes on the note it stands on now.
    void FollowCaret();
    // The armed sign's button, or nullptr.
    const NoteAttribButton* Armed() const { return m_armed; }
    void Disarm();

protected:
    void OnButton(const NoteAttribButton& button) override;
    void hideEvent(QHideEvent* event) override;

private:
    // True when the first note of the caret column changed sides.
    bool ToggleSignSide();
    void Arm(const NoteAttribButton& button);
    // Whether the chord at the caret carries the sign already (a second press leaves it).
    bool CaretChordCarries(quint32 sign) const;

    const NoteAttribButton* m_armed = nullptr;
    // Where the caret stood when the sign was armed: it goes on a note the caret moves to.
    NoteBoxCaret m_armedAt;
    QLabel* m_armedHint;
};

// The "Marks" page: a sign of congruence, a segno or a coda on a column's rhythm position, or
// none. On a note column it toggles the mark of the column at the caret's time in every layer of
// the caret staff; on a blank column it marks the first blank column of the caret's bar in every
// staff and layer. Each button is an undo step of the caret measure, none when nothing changed.
#pragma once

#include "dialogs/note-attributes/NoteAttribPage.h"

#include <functional>

class CBar;
class CPiece;

class CNoteAttrPage3 : public ActionPage {
    Q_OBJECT
public:
    explicit CNoteAttrPage3(NoteAttribHost& host, QWidget* parent = nullptr);

    void OnMark(quint32 mark);
    void OnRemoveMarks();

protected:
    void OnButton(const NoteAttribButton& button) override;

private:
    // The change of a button as one undo step, and then Changed.
    void RunMarkStep(const std::function<bool()>& change);
    // The changes of the buttons; false when they changed nothing.
    bool PutMark(quint32 mark);
    bool RemoveMarks();
    // Sets or toggles the mark of a column's rhythm word; false when the column is a placeholder.
    static bool WriteMark(CBar& bar, int column, quint32 mark, bool toggle);
    // After a change: the document marked, the caret's measure laid out again, the views updated.
    void Changed();
};

// Shift+Right and Shift+Left in the rich-text windows on the score: the selection grows or shrinks
// by one character on the side away from an anchor that the windows of one kind share.
#pragma once

class QKeyEvent;
class QTextEdit;

struct TextSelection {
    int start = 0;
    int end = 0;
    bool operator==(const TextSelection&) const = default;
};

// The selection after Shift+Right (`right`) or Shift+Left in a text of `length` characters. An
// empty selection puts the anchor where it stands; the selection never leaves the text.
TextSelection ShiftSelection(TextSelection selection, int& anchor, bool right, int length);

// Shift+Right or Shift+Left (either Shift key, no other modifier).
bool IsShiftArrow(const QKeyEvent& key);
// Moves the window's selection as ShiftSelection says.
void ApplyShiftSelection(QTextEdit& edit, int& anchor, bool right);

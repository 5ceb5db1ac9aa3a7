// Dresses a button of the Note Attributes box from its entry in the tables of buttons: its size,
// control id, picture (from our music fonts or the boxes' SVG pictures) and tooltip.
#pragma once

class QAbstractButton;
struct NoteAttribButton;

namespace NoteAttribPicture {
void Dress(QAbstractButton& button, const NoteAttribButton& entry);
} // namespace NoteAttribPicture

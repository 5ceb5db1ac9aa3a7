// Dresses a button of the Note Attributes box from its entry in the tables of buttons: its size,
// control id, picture (from our music fonts or the boxes' SVG pictures) and tooltip; and tells in
// the tooltip why a button is disabled.
#pragma once

class QAbstractButton;
class QString;
struct NoteAttribButton;

namespace NoteAttribPicture {
void Dress(QAbstractButton& button, const NoteAttribButton& entry);
// Enables the button, or disables it with the reason under its name in the tooltip.
void SetAvailable(QAbstractButton& button, const NoteAttribButton& entry, const QString& whyNot);
} // namespace NoteAttribPicture

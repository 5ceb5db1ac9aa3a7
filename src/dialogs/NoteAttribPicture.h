// The pictures of the Note Attributes box's buttons: a sign's text drawn in a picture of the
// attribute boxes' button size, with a grey look when the button is disabled. Dressing gives a
// button (a plain one or a toggle button) its size, control id, picture and tooltip.
#pragma once

#include <QIcon>
#include <QString>

class QAbstractButton;

namespace NoteAttribPicture {
QIcon SignIcon(const QString& picture);
void Dress(QAbstractButton& button, int control, const QString& picture, const QString& tooltip);
} // namespace NoteAttribPicture

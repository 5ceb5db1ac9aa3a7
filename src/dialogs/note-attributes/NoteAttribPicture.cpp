/*
 * Sets up a button from its table entry and later switches it on or off. Both functions translate
 * the entry's tooltip in the context under which the tables mark their strings, so the name stays
 * the same in either state.
 */
#include "dialogs/note-attributes/NoteAttribPicture.h"

#include "dialogs/base/DialogControls.h"
#include "dialogs/controls/ButtonPicture.h"
#include "dialogs/controls/PictureButton.h"
#include "dialogs/note-attributes/NoteAttributeCodes.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QString>

namespace {
// The picture inside the button's frame.
constexpr int kPictureSize = PictureButton::kSize - 4;
} // namespace

void NoteAttribPicture::Dress(QAbstractButton& button, const NoteAttribButton& entry)
{
    SetControlId(button, entry.control);
    button.setFixedSize(PictureButton::kSize, PictureButton::kSize);
    button.setIcon(ButtonPicture(entry.picture).Icon(kPictureSize));
    button.setIconSize(QSize(kPictureSize, kPictureSize));
    const QString tooltip = QCoreApplication::translate("NoteAttribButton", entry.tooltip);
    button.setToolTip(tooltip);
    button.setAccessibleName(tooltip);
    // A click leaves the keyboard focus where it was.
    button.setFocusPolicy(Qt::NoFocus);
}

// An empty reason enables the button. The tooltip is rebuilt from the entry each time, so repeated
// calls never pile up reasons.
void NoteAttribPicture::SetAvailable(QAbstractButton& button, const NoteAttribButton& entry, const QString& whyNot)
{
    const QString name = QCoreApplication::translate("NoteAttribButton", entry.tooltip);
    button.setEnabled(whyNot.isEmpty());
    button.setToolTip(whyNot.isEmpty() ? name : name + QLatin1Char('\n') + whyNot);
}

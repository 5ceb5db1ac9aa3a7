// The integer exchange of the dialogs' number fields.
#pragma once

class QLineEdit;

// Reads the integer typed in a field (blanks around it allowed). Anything else is refused with
// "Enter an integer.", and the field gets the focus with its text selected; the value is then
// left as it was.
bool ReadIntegerField(QLineEdit& field, int& value);

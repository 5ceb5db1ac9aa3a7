// The exchange of a dialog's number field that accepts a range of integers.
#pragma once

#include <optional>

class QLineEdit;

// The integer typed in a field (blanks around it allowed) when it lies within lowest and highest;
// none otherwise.
std::optional<int> IntegerInRange(const QLineEdit& field, int lowest, int highest);
// Reads the integer as IntegerInRange does. Anything else is refused with the range message, and
// the field gets the focus with its text selected; the value is then left as it was.
bool ReadIntegerInRange(QLineEdit& field, int lowest, int highest, int& value);

// The moment a user leaves an edit field for another control of its dialog, at which the pages
// check and rewrite what was typed: not while it is typed, not when the window itself loses the
// focus (a message box comes up, the dialog closes), and not on the way to the dialog's Cancel,
// which closes it without looking at what the fields hold.
#pragma once

#include <functional>

class QLineEdit;

// Runs check when field loses the focus to another control of its window while it is enabled
// and shown, unless that control is a button that cancels the dialog. A check that shows a
// message puts the focus back on its field: the focus changes it makes do not run other fields'
// checks.
void WhenFieldLeft(QLineEdit& field, std::function<void()> check);

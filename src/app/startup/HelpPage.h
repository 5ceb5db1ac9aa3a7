// The program's help: a short HTML page installed beside the program ("help/index.html", and
// "help/index_<code>.html" in each other language), shown in the program's own help window by
// Help > Contents, F1 and the help requests of the sheets.
#pragma once

#include <QString>

class HelpWindow;

namespace HelpPage {

// The page of a language ("en", "de", ...) under a program folder (given with its trailing
// separator).
QString Path(const QString& programFolder, const QString& language = QStringLiteral("en"));

// Shows the page of the language in use, or the English page where that language has none, from
// the application's program folder, in the help window; a missing page is reported to the user,
// and false returned.
bool Show();

// The help window once Show has opened it, else nullptr.
HelpWindow* Window();

} // namespace HelpPage

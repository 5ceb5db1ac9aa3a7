// The program's help: a short HTML page installed beside the program ("help/index.html", and
// "help/index_<code>.html" in each other language), shown in the user's web browser by
// Help > Contents, F1 and the help requests of the sheets.
#pragma once

#include <QString>

namespace HelpPage {

// The page of a language ("en", "de", ...) under a program folder (given with its trailing
// separator).
QString Path(const QString& programFolder, const QString& language = QStringLiteral("en"));

// Opens the page of the language in use, or the English page where that language has none, from
// the application's program folder; a page that is missing or that no program opens is reported
// to the user, and false returned.
bool Show();

} // namespace HelpPage

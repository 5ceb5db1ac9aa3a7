// The program's folder, where the default template "default.qvt" lives: the executable's folder
// unless the application (or a test) chose another.
#pragma once

#include <QString>

QString ProgramFolder();
void SetProgramFolder(const QString& folder);
// The default template "default.qvt" in the program's folder.
QString DefaultTemplatePath();

// The way the interface's language writes numbers and dates, for what the program shows in it.
#pragma once

#include <QLocale>

// The locale of the language whose catalogue is installed (StringTable::Language), whatever the
// system's own language.
QLocale InterfaceLocale();

/*
 * Builds the locale afresh on each call from the string table's current language.
 */
#include "platform/strings/InterfaceLocale.h"

#include "platform/strings/StringTable.h"

QLocale InterfaceLocale() { return QLocale(StringTable::Instance().Language()); }

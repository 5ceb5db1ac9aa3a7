// The sections of the profile that several parts of the program read and write.
#pragma once

#include <QString>

namespace ProfileSection {
// Program-wide values: defaults of new documents, display and editing options.
inline const QString kDefaults = QStringLiteral("Defaults");
// The settings base: the tablature colour and the framework's workspace state.
inline const QString kSettings = QStringLiteral("Settings v3.0");
} // namespace ProfileSection

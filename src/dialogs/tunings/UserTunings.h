// The user's own tunings: binary values of the profile section "Tuning", each the 32-byte tuning
// block (the 16 course pitches, then the 16 octave flags) under the tuning's name. They are listed
// in the profile's own order: the registry's order of writing, by name under QSettings.
#pragma once

#include "model/tablature/StaffTuning.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace UserTunings {

inline const QString kSection = QStringLiteral("Tuning");

struct UserTuning {
    QString name;
    StaffTuning tuning;
};

// The tunings stored. Values of another kind or size, names longer than a tuning list row holds,
// and blocks that no staff can hold (a pitch above 127, an octave flag other than 0 or 1) are
// left out.
std::vector<UserTuning> Read();
// Stores a tuning under a name, in place of a value of that name.
void Write(const QString& name, const StaffTuning& tuning);
// Deletes the value of that name; nothing when there is none.
void Delete(const QString& name);

// The stored form of a tuning, and the tuning a stored block holds.
QByteArray Block(const StaffTuning& tuning);
std::optional<StaffTuning> FromBlock(const QByteArray& block);

} // namespace UserTunings

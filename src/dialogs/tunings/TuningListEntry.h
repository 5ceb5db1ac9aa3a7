// One row of the Instrument page's tuning list: a built-in tuning, one of the user's own or the
// staff's custom tuning.
#pragma once

#include "model/tablature/StaffTuning.h"

#include <QString>

struct TuningListEntry {
    // A row's name field: names longer than it are not listed, and a row shows one character less.
    static constexpr int kMaxNameLength = 40;
    static constexpr int kMaxShownName = kMaxNameLength - 1;

    QString name;
    // A user tuning's name in the profile, which may be longer than the name shown; empty on the
    // other rows.
    QString storedName;
    StaffTuning tuning;
};

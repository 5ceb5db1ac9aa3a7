#include "dialogs/midi/BeatUnits.h"

#include <QCoreApplication>

namespace BeatUnits {

QStringList Names()
{
    const QStringList names = {
        QCoreApplication::translate("BeatUnits", "Whole Note"),
        QCoreApplication::translate("BeatUnits", "Dotted Half Note"),
        QCoreApplication::translate("BeatUnits", "Half Note"),
        QCoreApplication::translate("BeatUnits", "Dotted Quarter Note"),
        QCoreApplication::translate("BeatUnits", "Quarter Note"),
        QCoreApplication::translate("BeatUnits", "Dotted Eight Note"),
        QCoreApplication::translate("BeatUnits", "Eight Note"),
        QCoreApplication::translate("BeatUnits", "Dotted Sixteen Note"),
        QCoreApplication::translate("BeatUnits", "Sixteen Note"),
    };
    Q_ASSERT(names.size() == kCount);
    return names;
}

} // namespace BeatUnits

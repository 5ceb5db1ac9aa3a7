/*
 * Supplies the translated beat unit names in beat code order, so that a list filled with them has
 * the beat code as its item index.
 */
#include "dialogs/midi/BeatUnits.h"

#include <QCoreApplication>

namespace BeatUnits {

QStringList Names()
{
    // The position is the code: index 4 is the quarter note, so an entry inserted or moved here
    // changes what stored codes mean.
    const QStringList names = {
        QCoreApplication::translate("BeatUnits", "Whole Note"),
        QCoreApplication::translate("BeatUnits", "Dotted Half Note"),
        QCoreApplication::translate("BeatUnits", "Half Note"),
        QCoreApplication::translate("BeatUnits", "Dotted Quarter Note"),
        QCoreApplication::translate("BeatUnits", "Quarter Note"),
        QCoreApplication::translate("BeatUnits", "Dotted Eighth Note"),
        QCoreApplication::translate("BeatUnits", "Eighth Note"),
        QCoreApplication::translate("BeatUnits", "Dotted Sixteenth Note"),
        QCoreApplication::translate("BeatUnits", "Sixteenth Note"),
    };
    Q_ASSERT(names.size() == kCount);
    return names;
}

} // namespace BeatUnits

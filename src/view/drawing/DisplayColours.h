// The edit window's colours as the profile keeps them: three decimal numbers, red, green and
// blue, separated by blanks.
#pragma once

#include "platform/services/ColorRef.h"
#include "render/layout/MeasureDrawingRules.h"

#include <QColor>
#include <QString>

class Profile;

// The colour a profile text names; the fallback when the text is not three numbers of 0 to 255.
QColor ParseProfileColour(const QString& text, const QColor& fallback);
// "%d %d %d" of red, green and blue.
QString FormatProfileColour(const QColor& colour);
// Each component times 0.7, truncated: the selection drawn over dimmed symbols.
QColor SelectionShade(const QColor& selection);

// A colour as the device context takes it.
inline ColorRef ToColorRef(const QColor& colour) { return Rgb(colour.red(), colour.green(), colour.blue()); }

struct DisplayColours {
    QColor background;
    QColor symbol;
    QColor dimmedNote;
    QColor selection;
    QColor selectionShade;
    QColor hiddenNote;

    // Reads the five colours from "Defaults", each falling back to its default.
    static DisplayColours Load(const Profile& profile);
    // The colours the layers of a staff are drawn in.
    MeasureDrawingRules::LayerColours LayerColours() const
    {
        return {ToColorRef(symbol), ToColorRef(dimmedNote), ToColorRef(selection), ToColorRef(SelectionShade(selection))};
    }
};

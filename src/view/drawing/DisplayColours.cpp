/*
 * Turns colours into profile text and back, and builds the edit window's set of colours from the
 * profile. Load passes each stored entry through ReadColour, which parses it with the entry's
 * default as fallback. The selection's shade isn't stored but computed from the selection colour.
 */
#include "view/drawing/DisplayColours.h"

#include "model/document/ProfileSections.h"
#include "platform/services/Profile.h"
#include "view/ViewProfile.h"

namespace {
constexpr double kShadeFactor = 0.7;

QColor ReadColour(const Profile& profile, const QString& entry, const QString& defaultText)
{
    // The default text also serves when the stored text can't be parsed; black remains if the
    // default can't be parsed either.
    const QColor fallback = ParseProfileColour(defaultText, Qt::black);
    return ParseProfileColour(profile.GetString(ProfileSection::kDefaults, entry, defaultText), fallback);
}
} // namespace

QColor ParseProfileColour(const QString& text, const QColor& fallback)
{
    // Tabs and runs of blanks count as one separator, so "  12   0 255 " gives 12, 0 and 255.
    const QStringList parts = text.simplified().split(u' ', Qt::SkipEmptyParts);
    if (parts.size() < 3)
        return fallback;
    int rgb[3] = {};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        rgb[i] = parts[i].toInt(&ok);
        if (!ok || rgb[i] < 0 || rgb[i] > 255)
            return fallback;
    }
    return QColor(rgb[0], rgb[1], rgb[2]);
}

QString FormatProfileColour(const QColor& colour)
{
    return QStringLiteral("%1 %2 %3").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

QColor SelectionShade(const QColor& selection)
{
    // 255 becomes 178.5 and is cut to 178; 128 becomes 89.
    return QColor(static_cast<int>(selection.red() * kShadeFactor), static_cast<int>(selection.green() * kShadeFactor),
                  static_cast<int>(selection.blue() * kShadeFactor));
}

DisplayColours DisplayColours::Load(const Profile& profile)
{
    DisplayColours c;
    c.background = ReadColour(profile, ViewProfile::kBackgroundColour, ViewProfile::kBackgroundColourDefault);
    c.symbol = ReadColour(profile, ViewProfile::kSymbolColour, ViewProfile::kSymbolColourDefault);
    c.dimmedNote = ReadColour(profile, ViewProfile::kDimmedNoteColour, ViewProfile::kDimmedNoteColourDefault);
    c.selection = ReadColour(profile, ViewProfile::kSelectionColour, ViewProfile::kSelectionColourDefault);
    // Needs the selection read just above.
    c.selectionShade = SelectionShade(c.selection);
    c.hiddenNote = ReadColour(profile, ViewProfile::kHiddenNoteColour, ViewProfile::kHiddenNoteColourDefault);
    return c;
}

/*
 * Converts colours between QColor and the profile's text form of three decimal numbers, and loads
 * the set of display colours from the profile. Each entry falls back to its own default, and the
 * selection shade is computed from the loaded selection colour rather than read.
 */
#include "app/DisplayColours.h"

#include "app/AppProfile.h"
#include "model/ProfileSections.h"
#include "platform/Profile.h"

namespace {
constexpr double kShadeFactor = 0.7;

QColor ReadColour(const Profile& profile, const QString& entry, const QString& defaultText)
{
    // The default is parsed first, so unreadable profile text yields the entry's default, and
    // black appears only if that default is unreadable too.
    const QColor fallback = ParseProfileColour(defaultText, Qt::black);
    return ParseProfileColour(profile.GetString(ProfileSection::kDefaults, entry, defaultText), fallback);
}
} // namespace

QColor ParseProfileColour(const QString& text, const QColor& fallback)
{
    // Runs of blanks count as one and parts after the third are ignored: "255  0 0 9" is red,
    // while "255 0" and "255 0 256" give the fallback.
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
    // Alpha is not written, so a colour read back is opaque.
    return QStringLiteral("%1 %2 %3").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

QColor SelectionShade(const QColor& selection)
{
    // The casts cut off the fraction: 255 x 0.7 = 178.5 becomes 178.
    return QColor(static_cast<int>(selection.red() * kShadeFactor), static_cast<int>(selection.green() * kShadeFactor),
                  static_cast<int>(selection.blue() * kShadeFactor));
}

DisplayColours DisplayColours::Load(const Profile& profile)
{
    DisplayColours c;
    c.background = ReadColour(profile, AppProfile::kBackgroundColour, AppProfile::kBackgroundColourDefault);
    c.symbol = ReadColour(profile, AppProfile::kSymbolColour, AppProfile::kSymbolColourDefault);
    c.dimmedNote = ReadColour(profile, AppProfile::kDimmedNoteColour, AppProfile::kDimmedNoteColourDefault);
    c.selection = ReadColour(profile, AppProfile::kSelectionColour, AppProfile::kSelectionColourDefault);
    c.selectionShade = SelectionShade(c.selection);
    c.hiddenNote = ReadColour(profile, AppProfile::kHiddenNoteColour, AppProfile::kHiddenNoteColourDefault);
    return c;
}

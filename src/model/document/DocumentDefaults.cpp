/*
 * Reads and writes the profile values that give new documents their fonts and tablature colour.
 * One table ties each text font to its profile entries and built-in defaults, and both reading and
 * writing loop over it, so the two directions use the same entry names. The tablature weight and
 * the size and boldness of staff notation don't fit the table's shape and are handled singly after
 * the loop. Nothing is cached here: each call goes to the shared profile instance.
 */
#include "model/document/DocumentDefaults.h"

#include "model/document/DocumentStringIds.h"
#include "model/document/ProfileSections.h"
#include "model/document/VelmaroDoc.h"
#include "platform/services/Profile.h"
#include "platform/strings/StringTable.h"

namespace {
const QString kTablatureColorEntry = QStringLiteral("TablatureColor");
const QString kTablatureWeightEntry = QStringLiteral("TabFontWeight");
const QString kNotationSizeEntry = QStringLiteral("NoteFontPH");
const QString kNotationBoldEntry = QStringLiteral("NoteFontBold");
constexpr int kDefaultTablatureWeight = 400;
constexpr int kDefaultNotationSize = 12;

// A text font: its face and size values and their defaults.
struct ProfileFont {
    // A pointer to member, so that one loop can reach the same font in whichever FontDefaults it
    // is working on.
    DocumentFont FontDefaults::*font;
    const char* faceEntry;
    int defaultFaceId;
    const char* sizeEntry;
    int defaultSize;
};

// A text font added to FontDefaults needs a row here, or it is neither read nor stored. The
// columns follow the field order of ProfileFont.
const ProfileFont kProfileFonts[] = {
    {&FontDefaults::title, "TitleFontName", IDS_TEXT_FONT_FACE, "TitleFontPH", 24},
    {&FontDefaults::subtitle, "SubTitleFontName", IDS_TEXT_FONT_FACE, "SubTitleFontPH", 16},
    {&FontDefaults::composer, "ComposerFontName", IDS_TEXT_FONT_FACE, "ComposerFontPH", 14},
    {&FontDefaults::lyrics, "LyricsFontName", IDS_TEXT_FONT_FACE, "LyricsFontPH", 12},
    {&FontDefaults::staff, "StaffFontName", IDS_TEXT_FONT_FACE, "StaffFontPH", 14},
    {&FontDefaults::bar, "BarFontName", IDS_BAR_FONT_FACE, "BarFontPH", 8},
    {&FontDefaults::tablature, "TabFontName", IDS_TABLATURE_FONT_FACE, "TabFontPH", 12},
};
} // namespace

// With nothing stored, the title gets the face of IDS_TEXT_FONT_FACE and size 24. Heights stay 0
// here; FitHeightToSize derives them from the size, -333 for 24 points.
FontDefaults FontDefaults::Read()
{
    const Profile& profile = Profile::Instance();
    FontDefaults defaults;
    for (const ProfileFont& entry : kProfileFonts) {
        DocumentFont& font = defaults.*entry.font;
        // Goes through SetFaceName, so a longer face name from the profile is cut to 31
        // characters.
        font.SetFaceName(profile.GetString(ProfileSection::kDefaults, QLatin1String(entry.faceEntry),
                                           LoadString(entry.defaultFaceId)));
        font.size = profile.GetInt(ProfileSection::kDefaults, QLatin1String(entry.sizeEntry), entry.defaultSize);
    }
    defaults.tablature.weight = profile.GetInt(ProfileSection::kDefaults, kTablatureWeightEntry, kDefaultTablatureWeight);
    defaults.notationSize = profile.GetInt(ProfileSection::kDefaults, kNotationSizeEntry, kDefaultNotationSize);
    defaults.notationBold = profile.GetInt(ProfileSection::kDefaults, kNotationBoldEntry, 0);
    return defaults;
}

void FontDefaults::Write() const
{
    Profile& profile = Profile::Instance();
    for (const ProfileFont& entry : kProfileFonts) {
        const DocumentFont& font = this->*entry.font;
        profile.WriteString(ProfileSection::kDefaults, QLatin1String(entry.faceEntry), font.faceName);
        profile.WriteInt(ProfileSection::kDefaults, QLatin1String(entry.sizeEntry), font.size);
    }
    profile.WriteInt(ProfileSection::kDefaults, kTablatureWeightEntry, tablature.weight);
    profile.WriteInt(ProfileSection::kDefaults, kNotationSizeEntry, notationSize);
    profile.WriteInt(ProfileSection::kDefaults, kNotationBoldEntry, notationBold);
}

quint32 TablatureColourDefault::Read()
{
    // The profile holds the colour as a signed integer; the casts here and in Write keep its 32
    // bits unchanged.
    return quint32(Profile::Instance().GetInt(ProfileSection::kSettings, kTablatureColorEntry,
                                              int(CVelmaroDoc::kDefaultTablatureColor)));
}

void TablatureColourDefault::Write(quint32 colour)
{
    Profile::Instance().WriteInt(ProfileSection::kSettings, kTablatureColorEntry, int(colour));
}

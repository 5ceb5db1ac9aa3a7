/*
 * Reads and writes the new-section defaults as integers in one profile section. Checks happen on
 * reading only: writers store what they are given, and a value that fails its check later reads as
 * the default.
 */
#include "dialogs/section-options/SectionDefaults.h"

#include "model/sections/Piece.h"
#include "model/document/ProfileSections.h"
#include "model/tablature/TabFormat.h"
#include "platform/services/Profile.h"

namespace SectionDefaults {
namespace {

// A value of "Defaults", or its default when the stored value lies outside first..last.
int Read(const QString& entry, int defaultValue, int first, int last)
{
    const int value = Profile::Instance().GetInt(ProfileSection::kDefaults, entry, defaultValue);
    // An outlier is replaced, not clamped: a stored tabStyle of 9 with the range 1 to 8 gives the
    // default 1, not 8.
    return value >= first && value <= last ? value : defaultValue;
}

void Write(const QString& entry, int value) { Profile::Instance().WriteInt(ProfileSection::kDefaults, entry, value); }

} // namespace

Styles Styles::Read()
{
    Styles styles;
    const int format = Profile::Instance().GetInt(ProfileSection::kDefaults, kTabFormat, kTabFormatDefault);
    // The format is checked by TabFormat itself instead of against a first and last value.
    styles.tabFormat = TabFormat::IsValid(format) ? format : kTabFormatDefault;
    // The qualification is needed: inside this member a plain Read would name Styles::Read, which
    // takes no arguments.
    styles.lettersOnSpaces = SectionDefaults::Read(kLettersOnSpaces, kLettersOnSpacesDefault, 0, 1);
    styles.tabStyle = SectionDefaults::Read(kTabStyle, kTabStyleDefault, 1, kLastTabStyle);
    styles.mensStyle = SectionDefaults::Read(kMensStyle, kMensStyleDefault, 1, kLastMensStyle);
    styles.rhythmicRelation = SectionDefaults::Read(kRhythmicRelation, kRhythmicRelationDefault, 0, 1);
    return styles;
}

void Styles::Write() const
{
    SectionDefaults::Write(kTabFormat, tabFormat);
    SectionDefaults::Write(kTabStyle, tabStyle);
    SectionDefaults::Write(kMensStyle, mensStyle);
    SectionDefaults::Write(kLettersOnSpaces, lettersOnSpaces);
    SectionDefaults::Write(kRhythmicRelation, rhythmicRelation);
}

// Despite the entry's name the value is not a yes/no flag but one of three alignments, 0 to 2.
int TitleAlignment() { return Read(kTitleCentered, kTitleAlignmentDefault, 0, kLastTitleAlignment); }

void WriteTitleAlignment(int alignment) { Write(kTitleCentered, alignment); }

int HorizontalStep()
{
    return Read(kDefHStep, kHorizontalStepDefault, CPiece::kMinMinimumSpacing, CPiece::kMaxMinimumSpacing);
}

void WriteHorizontalStep(int step) { Write(kDefHStep, step); }

} // namespace SectionDefaults

// The defaults that new sections take from the profile section "Defaults": the title alignment,
// the tablature and staff-notation styles and the horizontal step. The Section Options sheet keeps
// its last choices there; a stored value outside its range reads as the default.
#pragma once

#include <QString>

namespace SectionDefaults {

inline const QString kTitleCentered = QStringLiteral("TitleCentered");
inline const QString kTabFormat = QStringLiteral("TabFormat");
inline const QString kLettersOnSpaces = QStringLiteral("LettersOnSpaces");
inline const QString kTabStyle = QStringLiteral("TabStyle");
inline const QString kMensStyle = QStringLiteral("MensStyle");
inline const QString kRhythmicRelation = QStringLiteral("RhythmicRelation");
inline const QString kDefHStep = QStringLiteral("DefHStep");

// 0 left, 1 centred, 2 right.
constexpr int kTitleAlignmentDefault = 1;
constexpr int kLastTitleAlignment = 2;
constexpr int kTabFormatDefault = 0;
constexpr int kLettersOnSpacesDefault = 1;
constexpr int kTabStyleDefault = 1;
constexpr int kLastTabStyle = 8;
constexpr int kMensStyleDefault = 1;
constexpr int kLastMensStyle = 3;
constexpr int kRhythmicRelationDefault = 0;
// Hundredths of a millimetre.
constexpr int kHorizontalStepDefault = 400;

// The tablature and staff-notation styles of a new section.
struct Styles {
    int tabFormat = kTabFormatDefault;
    int lettersOnSpaces = kLettersOnSpacesDefault;
    int tabStyle = kTabStyleDefault;
    int mensStyle = kMensStyleDefault;
    int rhythmicRelation = kRhythmicRelationDefault;

    static Styles Read();
    void Write() const;
};

int TitleAlignment();
void WriteTitleAlignment(int alignment);
int HorizontalStep();
void WriteHorizontalStep(int step);

} // namespace SectionDefaults

// The edit view's values in the profile section "Defaults", with their defaults.
#pragma once

#include "model/document/ProfileSections.h"
#include "platform/services/Profile.h"

#include <QString>

namespace ViewProfile {

// The stored value of `entry` in "Defaults", or `defaultValue` where none is stored.
inline int Read(const QString& entry, int defaultValue)
{
    return Profile::Instance().GetInt(ProfileSection::kDefaults, entry, defaultValue);
}

inline const QString kViewFullPage = QStringLiteral("ViewFullPage");
inline const QString kReplaceNotes = QStringLiteral("ReplaceNotes");
inline const QString kEditFontHeight = QStringLiteral("EditFontHeight");
inline const QString kMidiDeviceId = QStringLiteral("MIDIDeviceID");
inline const QString kAutoRebeam = QStringLiteral("AutoRebeam");
inline const QString kAutoVerify = QStringLiteral("AutoVerify");
inline const QString kHighlightLayer = QStringLiteral("HighlightLayer");
inline const QString kHiddenNotes = QStringLiteral("HiddenNotes");
inline const QString kPlayOctaves = QStringLiteral("PlayOctaves");
inline const QString kPageMode = QStringLiteral("PageMode");
// The view command a double click runs, chosen in the customisation dialog; 0 none.
inline const QString kDoubleClickCommand = QStringLiteral("DoubleClickCommand");

constexpr int kViewFullPageDefault = 0;
constexpr int kReplaceNotesDefault = 1;
// The MIDI mapper: the program's own synthesizer.
constexpr int kMidiDeviceIdDefault = -1;
constexpr int kAutoRebeamDefault = 1;
constexpr int kAutoVerifyDefault = 0;
constexpr int kHighlightLayerDefault = 1;
constexpr int kHiddenNotesDefault = 1;
constexpr int kPlayOctavesDefault = 0;
constexpr int kPageModeDefault = 0;

// The edit window's background: 0 a plain colour, 1 to 4 a paper texture.
inline const QString kPaperBack = QStringLiteral("PaperBack");
constexpr int kPaperBackDefault = 0;

// The colour values keep the program's historical spelling "BackgroudColour".
inline const QString kBackgroundColour = QStringLiteral("BackgroudColour");
inline const QString kSymbolColour = QStringLiteral("SymbolColour");
inline const QString kDimmedNoteColour = QStringLiteral("DimmedNoteColour");
inline const QString kSelectionColour = QStringLiteral("SelectionColour");
inline const QString kHiddenNoteColour = QStringLiteral("HiddenNoteColour");
inline const QString kBackgroundColourDefault = QStringLiteral("255 255 255");
inline const QString kSymbolColourDefault = QStringLiteral("0 0 0");
inline const QString kDimmedNoteColourDefault = QStringLiteral("128 128 128");
inline const QString kSelectionColourDefault = QStringLiteral("128 0 0");
inline const QString kHiddenNoteColourDefault = QStringLiteral("17 193 193");

} // namespace ViewProfile

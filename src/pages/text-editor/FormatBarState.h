// What a text editor shows on its format bar for a selection (CText::OnSelChange): the selection's
// font, size and colours and the command each menu button shows and applies when clicked.
#pragma once

#include "platform/gui/rich-text/RichTextFormats.h"

// The colour of a colour button that stands for the automatic colour.
inline constexpr int kAutomaticColour = -1;

struct FormatBarState {
    // An empty family: the selection has several faces.
    RichTextFormats::FontFace face;
    // Twips; 0 when the selection has several heights.
    int heightTwips = 0;
    // A ColorRef, or kAutomaticColour.
    int textColour = kAutomaticColour;
    int backColour = kAutomaticColour;
    // The command each menu button shows and applies when clicked.
    int underlineCommand = 0;
    int superSubCommand = 0;
    int alignmentCommand = 0;
    int lineSpacingCommand = 0;
    int listCommand = 0;
    int punctuationCommand = 0;

    bool operator==(const FormatBarState&) const = default;
};

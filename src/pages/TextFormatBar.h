// What a text editor shows on its format bar and reads back from it: the selection's font, size
// and colours and the command each menu button shows, and the font, size and colours the user
// chose there. The format bar implements it; until it lands the editor holds an empty bar that
// shows nothing and gives back what it was last shown.
#pragma once

#include "platform/gui/RichTextFormats.h"

#include <QString>
#include <QToolBar>

// The colour of a colour button that stands for the automatic colour.
inline constexpr int kAutomaticColour = -1;

// The format bar's state for a selection (CText::OnSelChange).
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

class TextFormatBar {
public:
    virtual ~TextFormatBar() = default;

    // The bar's window, placed above the ruler.
    virtual QWidget* Widget() = 0;
    // The text of the font box and of the size box, as the user left them.
    virtual QString FontText() const = 0;
    virtual QString SizeText() const = 0;
    // The colour of the colour button of a command (the text or the background colour): a
    // ColorRef, or kAutomaticColour.
    virtual int ButtonColour(int command) const = 0;
    // Shows the selection's formats.
    virtual void ShowSelection(const FormatBarState& state) = 0;
    // Asks the editor at once for the state (enabled, ticked) of every button.
    virtual void UpdateCommandStates() = 0;
};

// The bar (59392) in its place until the format bar lands: no buttons; it gives back what it was
// last shown.
class EmptyFormatBar : public QToolBar, public TextFormatBar {
public:
    static constexpr int kBarId = 59392;

    explicit EmptyFormatBar(QWidget* parent);

    QWidget* Widget() override { return this; }
    QString FontText() const override;
    QString SizeText() const override;
    int ButtonColour(int command) const override;
    void ShowSelection(const FormatBarState& state) override { m_shown = state; }
    void UpdateCommandStates() override {}

private:
    FormatBarState m_shown;
};

// The format bar at the top of every text editor: the font and size boxes, Undo, Bold, Italic,
// six menu buttons whose face shows and applies the style of the selection (underline, super- or
// subscript, alignment, line spacing, list kind, list punctuation), the text and background
// colour buttons and the paste drop-down. Its buttons send their commands to the editor, which
// tells it what the selection holds; it asks the editor for its commands' states when the program
// goes idle and when the editor asks it to at once.
#pragma once

#include "pages/text-editor/FormatBarState.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QToolBar>

#include <functional>

class CMyToolBarMenuButton;
class ColourPalette;
class CommandTarget;
class QComboBox;
class QFontComboBox;
class QMenu;
class QToolButton;

class CFormatBar : public QToolBar {
    Q_OBJECT
public:
    static constexpr int kBarId = 59392;
    // The six menu buttons, by the ids they stand in place of.
    static constexpr int kUnderlineButton = 32907;
    static constexpr int kSuperSubButton = 33033;
    static constexpr int kAlignmentButton = 32908;
    static constexpr int kLineSpacingButton = 33038;
    static constexpr int kListButton = 32777;
    static constexpr int kPunctuationButton = 33026;
    // The boxes are this many average characters wide (the size box 10 pixels more).
    static constexpr int kFontBoxCharacters = 32;
    static constexpr int kSizeBoxCharacters = 8;
    static constexpr int kSizeBoxExtra = 10;

    // A bar whose commands go to `editor`, which must outlive it.
    CFormatBar(CommandTarget& editor, QWidget* parent);

    // The text of the font box and of the size box, as the user left them.
    QString FontText() const;
    QString SizeText() const;
    // The colour of the colour button of a command (the text or the background colour): a
    // ColorRef, or kAutomaticColour.
    int ButtonColour(int command) const;
    // Shows the selection's formats.
    void ShowSelection(const FormatBarState& state);
    // Asks the editor at once for the state (enabled, ticked) of every button.
    void UpdateCommandStates();
    // Where the colour buttons' "Document's Colors" come from.
    void SetDocumentColours(std::function<QList<QColor>()> colours);

    // The icon of a command of the bar.
    static QIcon CommandIcon(int command);

    QFontComboBox* FontBox() const { return m_fontBox; }
    QComboBox* SizeBox() const { return m_sizeBox; }
    // The menu button that stands in place of an id, or nullptr.
    CMyToolBarMenuButton* MenuButton(int placeholder) const { return m_menuButtons.value(placeholder); }
    // The colour button of a command and its palette.
    QToolButton* ColourButton(int command) const { return m_colourButtons.value(command); }
    ColourPalette* Palette(int command) const { return m_palettes.value(command); }
    QToolButton* PasteButton() const { return m_pasteButton; }
    // The action of a command that the bar sends, or nullptr.
    QAction* Action(int command) const { return m_actions.value(command); }

private:
    void AddBoxes();
    QAction* MakeAction(int command);
    void AddMenuButton(int placeholder, const QList<int>& commands, int rows);
    void AddColourButton(int command, const QString& text, QPalette::ColorRole automatic);
    void AddPasteButton();
    void Run(int command);
    // The command of a box, typed into or chosen from; 0 for anything else.
    int BoxCommand(const QObject* box) const;
    void RunBox(int command);
    // The text size box's entries for a face.
    void FillSizes(const QString& family);
    void SetButtonColour(int command, int colour);
    void ShowButtonColour(int command);
    void FollowCommand(CMyToolBarMenuButton& button);
    bool eventFilter(QObject* watched, QEvent* event) override;

    CommandTarget& m_editor;
    QFontComboBox* m_fontBox = nullptr;
    QComboBox* m_sizeBox = nullptr;
    QString m_sizesFamily;
    // The boxes typed into since their command last ran.
    QSet<QComboBox*> m_typedIn;
    QToolButton* m_pasteButton = nullptr;
    QHash<int, QAction*> m_actions;
    QHash<int, CMyToolBarMenuButton*> m_menuButtons;
    QHash<int, QToolButton*> m_colourButtons;
    QHash<int, ColourPalette*> m_palettes;
    // By command: a ColorRef or kAutomaticColour.
    QHash<int, int> m_colours;
    QHash<int, QPalette::ColorRole> m_automaticRoles;
};

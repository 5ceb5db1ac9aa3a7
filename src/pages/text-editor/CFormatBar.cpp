/*
 * Builds the text editor's toolbar and ties it to a CommandTarget in both directions. A click, a
 * picked colour or an entry in a box ends in Run, which sends the editor a command number only;
 * the chosen value stays in the bar, to be read through FontText, SizeText or ButtonColour. The
 * other way, ShowSelection puts the selection's formats into the controls, and UpdateCommandStates
 * renews the enabled and checked states at idle passes. The controls are kept in maps by number,
 * which the constructor fills before either direction looks them up.
 */
#include "pages/text-editor/CFormatBar.h"

#include "dialogs/controls/CMyToolBarMenuButton.h"
#include "pages/text-editor/FormatBarColours.h"
#include "pages/text-editor/TextCommandIds.h"
#include "pages/text-editor/TextCommandTables.h"
#include "platform/services/ColorRef.h"
#include "platform/services/CommandTarget.h"
#include "platform/services/ReportedCall.h"
#include "platform/strings/StringTable.h"
#include "platform/gui/desktop/ColourPalette.h"
#include "platform/gui/desktop/IdleUpdates.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontComboBox>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QToolButton>
#include <QWidgetAction>

namespace {

using namespace TextCommandTables;

constexpr QSize kIconSize(16, 16);
// The strip under a colour button's image that shows its colour.
constexpr QRect kColourStrip(1, 13, 14, 3);

struct CommandIconEntry {
    int command;
    const char* icon;
};
// The names are those of the SVG files in the program's resources. A command without an entry gets
// an empty icon from CommandIcon.
constexpr CommandIconEntry kIcons[] = {
    {ID_TEXT_UNDO, "undo"},
    {ID_TEXT_BOLD, "bold"},
    {ID_TEXT_ITALIC, "italic"},
    {ID_TEXT_UNDERLINE_SINGLE, "underline-single"},
    {ID_TEXT_UNDERLINE_DOTTED, "underline-dotted"},
    {ID_TEXT_UNDERLINE_DASH, "underline-dash"},
    {ID_TEXT_UNDERLINE_DASH_DOT, "underline-dash-dot"},
    {ID_TEXT_UNDERLINE_DASH_DOT_DOT, "underline-dash-dot-dot"},
    {ID_TEXT_UNDERLINE_WAVE, "underline-wave"},
    {ID_TEXT_UNDERLINE_THICK, "underline-thick"},
    {ID_TEXT_SUPERSCRIPT, "superscript"},
    {ID_TEXT_SUBSCRIPT, "subscript"},
    {ID_TEXT_COLOR, "text-colour"},
    {ID_TEXT_BACK_COLOR, "back-colour"},
    {ID_TEXT_ALIGN_LEFT, "align-left"},
    {ID_TEXT_ALIGN_CENTER, "align-center"},
    {ID_TEXT_ALIGN_RIGHT, "align-right"},
    {ID_TEXT_ALIGN_JUSTIFY, "align-justify"},
    {ID_TEXT_LINE_SINGLE, "line-single"},
    {ID_TEXT_LINE_ONE_AND_HALF, "line-one-and-half"},
    {ID_TEXT_LINE_DOUBLE, "line-double"},
    {ID_TEXT_LIST_BULLET, "list-bullet"},
    {ID_TEXT_LIST_NUMBERS, "list-numbers"},
    {ID_TEXT_LIST_LOWER_LETTERS, "list-lower-letters"},
    {ID_TEXT_LIST_UPPER_LETTERS, "list-upper-letters"},
    {ID_TEXT_LIST_LOWER_ROMAN, "list-lower-roman"},
    {ID_TEXT_LIST_UPPER_ROMAN, "list-upper-roman"},
    {ID_TEXT_PUNCTUATION_PARENTHESIS, "punctuation-parenthesis"},
    {ID_TEXT_PUNCTUATION_ENCLOSED, "punctuation-enclosed"},
    {ID_TEXT_PUNCTUATION_PERIOD, "punctuation-period"},
    {ID_TEXT_PUNCTUATION_PLAIN, "punctuation-plain"},
    {ID_TEXT_PUNCTUATION_NONE, "punctuation-none"},
    {ID_TEXT_PASTE_MENU, "paste-menu"},
};

// The commands of a table, in its order.
template <typename Entry, std::size_t N>
QList<int> CommandsOf(const Entry (&table)[N])
{
    QList<int> commands;
    for (const Entry& entry : table)
        commands.append(entry.command);
    return commands;
}

// A command's text in the string table is its prompt, a line break and its tooltip.
QString Prompt(int command) { return LoadString(command).section(u'\n', 0, 0); }
// Takes everything after the first line break; a text without a break gives an empty tooltip.
QString Tooltip(int command) { return LoadString(command).section(u'\n', 1); }

QList<ColourPalette::NamedColour> PaletteColours()
{
    QList<ColourPalette::NamedColour> colours;
    for (const FormatBarColour& entry : kFormatBarColours)
        colours.append({QColor(entry.rgb), QCoreApplication::translate("CFormatBar", entry.name)});
    return colours;
}

// Takes a packed colour only: ShowButtonColour replaces kAutomaticColour with a palette colour
// before it gets here.
QColor ToColor(int colour)
{
    const auto c = ColorRef(colour);
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

// A palette of buttons, one per action, in a drop-down of the given number of rows.
QMenu* PaletteMenu(const QList<QAction*>& actions, int rows, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    auto* grid = new QWidget(menu);
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(1);
    // Rounded up, so that the last row may be shorter: 7 actions in 2 rows make 4 columns, with
    // actions 0 to 3 above and 4 to 6 below.
    const int columns = (int(actions.size()) + rows - 1) / rows;
    for (int i = 0; i < actions.size(); ++i) {
        auto* button = new QToolButton(grid);
        button->setAutoRaise(true);
        button->setDefaultAction(actions[i]);
        // A button inside a widget action does not close the menu by itself as a plain menu item
        // does.
        QObject::connect(button, &QToolButton::clicked, menu, &QMenu::close);
        layout->addWidget(button, i / columns, i % columns);
    }
    auto* holder = new QWidgetAction(menu);
    holder->setDefaultWidget(grid);
    menu->addAction(holder);
    return menu;
}

} // namespace

CFormatBar::CFormatBar(CommandTarget& editor, QWidget* parent) : QToolBar(parent), m_editor(editor)
{
    setObjectName(QStringLiteral("FormatBar"));
    setProperty("controlId", kBarId);
    setIconSize(kIconSize);
    setFloatable(false);
    setMovable(false);

    // The controls stand on the bar in the order of these calls.
    AddBoxes();
    addAction(MakeAction(ID_TEXT_UNDO));
    addSeparator();
    addAction(MakeAction(ID_TEXT_BOLD));
    addAction(MakeAction(ID_TEXT_ITALIC));
    AddMenuButton(kUnderlineButton, CommandsOf(kUnderlines), 2);
    AddMenuButton(kSuperSubButton, {ID_TEXT_SUPERSCRIPT, ID_TEXT_SUBSCRIPT}, 1);
    AddColourButton(ID_TEXT_COLOR, tr("Text Color..."), QPalette::WindowText);
    AddColourButton(ID_TEXT_BACK_COLOR, tr("Background Color..."), QPalette::Base);
    addSeparator();
    AddMenuButton(kAlignmentButton, CommandsOf(kAlignments), 1);
    AddMenuButton(kLineSpacingButton, CommandsOf(kLineSpacings), 1);
    AddMenuButton(kListButton, CommandsOf(kLists), 2);
    AddMenuButton(kPunctuationButton, CommandsOf(kPunctuations), 2);
    addSeparator();
    AddPasteButton();

    // The buttons follow the editor's states at the program's idle passes.
    connect(&IdleUpdates::Instance(), &IdleUpdates::Idle, this, [this] {
        // A hidden bar skips the work; the first idle pass after it is shown brings the states up
        // to date.
        if (isVisible())
            RunReported([&] { UpdateCommandStates(); });
    });
}

QIcon CFormatBar::CommandIcon(int command)
{
    for (const CommandIconEntry& entry : kIcons) {
        if (entry.command == command)
            return QIcon(QStringLiteral(":/icons/text/%1.svg").arg(QLatin1StringView(entry.icon)));
    }
    return {};
}

void CFormatBar::Run(int command)
{
    RunReported([&] { m_editor.OnCmdMsg(command); });
}

// Every action made here goes into m_actions, so UpdateCommandStates keeps it enabled and checked
// as the editor says, whether it stands on the bar itself or in a drop-down.
QAction* CFormatBar::MakeAction(int command)
{
    auto* action = new QAction(CommandIcon(command), Tooltip(command), this);
    action->setObjectName(QString::number(command));
    action->setStatusTip(Prompt(command));
    action->setToolTip(Tooltip(command));
    connect(action, &QAction::triggered, this, [this, command] { Run(command); });
    m_actions.insert(command, action);
    return action;
}

// ---- The font and size boxes ----

void CFormatBar::AddBoxes()
{
    const int average = fontMetrics().averageCharWidth();
    m_fontBox = new QFontComboBox(this);
    m_fontBox->setObjectName(QString::number(ID_TEXT_FONT));
    m_fontBox->setFontFilters(QFontComboBox::ScalableFonts);
    m_fontBox->setFixedWidth(kFontBoxCharacters * average);
    m_fontBox->setToolTip(Tooltip(ID_TEXT_FONT));
    m_fontBox->setStatusTip(Prompt(ID_TEXT_FONT));
    addWidget(m_fontBox);

    m_sizeBox = new QComboBox(this);
    m_sizeBox->setObjectName(QString::number(ID_TEXT_SIZE));
    m_sizeBox->setEditable(true);
    // Enter would otherwise add the typed text to the list, which is to hold only the sizes
    // FillSizes puts there.
    m_sizeBox->setInsertPolicy(QComboBox::NoInsert);
    m_sizeBox->setFixedWidth(kSizeBoxCharacters * average + kSizeBoxExtra);
    m_sizeBox->setToolTip(Tooltip(ID_TEXT_SIZE));
    m_sizeBox->setStatusTip(Prompt(ID_TEXT_SIZE));
    addWidget(m_sizeBox);

    // A choice from a list is the box's command; so is a typed text, on Enter or when the box
    // loses the focus. The keys reach the box, which hands them to its line edit itself, so the
    // box is watched and its own handling of Enter kept out: a typed text reaches the command as
    // it stands.
    connect(m_fontBox, &QComboBox::activated, this, [this] { RunBox(ID_TEXT_FONT); });
    connect(m_sizeBox, &QComboBox::activated, this, [this] { RunBox(ID_TEXT_SIZE); });
    for (QComboBox* box : {static_cast<QComboBox*>(m_fontBox), m_sizeBox}) {
        box->installEventFilter(this);
        // The signal comes from the user's typing only, not from setEditText, so a text that
        // ShowSelection writes is never taken for a typed one and run as a command.
        connect(box->lineEdit(), &QLineEdit::textEdited, this, [this, box] { m_typedIn.insert(box); });
    }
}

// The result 0 means that the object is neither box; the event filter relies on it to leave other
// objects alone.
int CFormatBar::BoxCommand(const QObject* box) const
{
    if (box == m_fontBox)
        return ID_TEXT_FONT;
    return box == m_sizeBox ? ID_TEXT_SIZE : 0;
}

void CFormatBar::RunBox(int command)
{
    // The mark goes before the command runs, so that a loss of focus during the command or after
    // it does not run the same text a second time.
    m_typedIn.remove(command == ID_TEXT_FONT ? static_cast<QComboBox*>(m_fontBox) : m_sizeBox);
    Run(command);
}

// The filter sees an event before the box does. Enter runs the command even where nothing was
// typed and stops here, while a loss of focus runs it only for a typed text and then still goes on
// to the box.
bool CFormatBar::eventFilter(QObject* watched, QEvent* event)
{
    const int command = BoxCommand(watched);
    if (command == 0)
        return QToolBar::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            RunBox(command);
            return true;
        }
    } else if (event->type() == QEvent::FocusOut && m_typedIn.contains(static_cast<QComboBox*>(watched))) {
        // A text typed and left applies to the selection it was typed for, before the click that
        // took the focus away moves it; the box's own drop-down takes the focus without leaving.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            RunBox(command);
    }
    return QToolBar::eventFilter(watched, event);
}

QString CFormatBar::FontText() const { return m_fontBox->currentText(); }

QString CFormatBar::SizeText() const { return m_sizeBox->currentText(); }

void CFormatBar::FillSizes(const QString& family)
{
    // ShowSelection comes here for each selection with a font family, so the list is built again
    // only when the family differs from the last one.
    if (family == m_sizesFamily)
        return;
    m_sizesFamily = family;
    QList<int> sizes = QFontDatabase::pointSizes(family);
    // A family for which the font database reports no sizes gets the standard list instead.
    if (sizes.isEmpty())
        sizes = QFontDatabase::standardSizes();
    // Clearing the list empties the edit text too, and the first size added may become the current
    // one, so the text shown before is kept and put back at the end.
    const QString shown = m_sizeBox->currentText();
    m_sizeBox->clear();
    for (const int size : std::as_const(sizes))
        m_sizeBox->addItem(QString::number(size));
    m_sizeBox->setEditText(shown);
}

// ---- The menu buttons ----

void CFormatBar::AddMenuButton(int placeholder, const QList<int>& commands, int rows)
{
    QList<QAction*> actions;
    for (const int command : commands)
        actions.append(MakeAction(command));
    // The first command is the one the button starts with, for its icon and tooltip too, so the
    // list must not be empty. ShowSelection later exchanges it for the command that fits the
    // selection.
    auto* button = new CMyToolBarMenuButton(commands.front(), PaletteMenu(actions, rows, this),
                                            CommandIcon(commands.front()), this);
    button->setObjectName(QString::number(placeholder));
    button->setAutoRaise(true);
    button->setToolTip(Tooltip(commands.front()));
    connect(button, &CMyToolBarMenuButton::CommandClicked, this, [this](int command) { Run(command); });
    addWidget(button);
    // The placeholder is the key under which ShowSelection finds the button, whichever command it
    // shows at the time.
    m_menuButtons.insert(placeholder, button);
}

void CFormatBar::FollowCommand(CMyToolBarMenuButton& button)
{
    const int command = button.CommandId();
    CommandUpdate update(command);
    // When the editor gives no state for the command, the button is enabled exactly if the editor
    // has a handler for it.
    if (!m_editor.OnUpdateCmdUI(update))
        update.Enable(m_editor.HasHandler(command));
    button.setEnabled(update.IsEnabled());
    // The order matters: a button that is not checkable ignores setChecked. A command without a
    // check state makes the button a plain one again.
    button.setCheckable(update.Checked().has_value());
    button.setChecked(update.Checked().value_or(false));
    if (const QString tip = Tooltip(command); button.toolTip() != tip)
        button.setToolTip(tip);
}

// ---- The colour buttons ----

void CFormatBar::AddColourButton(int command, const QString& text, QPalette::ColorRole automatic)
{
    auto* palette = new ColourPalette(PaletteColours(), kFormatBarColourColumns);
    palette->EnableAutomaticButton(tr("Automatic"), this->palette().color(automatic));
    // The palette starts without a source of document colours; SetDocumentColours hands one over
    // later, and the menu asks for the colours afresh each time it opens.
    palette->EnableDocumentColours(tr("Document's Colors"), {});
    palette->EnableOtherButton(tr("More Colors..."), this);

    auto* menu = new QMenu(this);
    auto* holder = new QWidgetAction(menu);
    holder->setDefaultWidget(palette);
    menu->addAction(holder);
    connect(menu, &QMenu::aboutToShow, palette, &ColourPalette::RefreshDocumentColours);
    connect(palette, &ColourPalette::Done, menu, &QMenu::close);
    connect(palette, &ColourPalette::ColourPicked, this, [this, command](const QColor& colour) {
        // The colour is stored before the command runs, so that an editor asking ButtonColour
        // while it handles the command gets the new colour and not the previous one.
        SetButtonColour(command, int(Rgb(colour.red(), colour.green(), colour.blue())));
        Run(command);
    });
    connect(palette, &ColourPalette::AutomaticPicked, this, [this, command] {
        SetButtonColour(command, kAutomaticColour);
        Run(command);
    });

    auto* button = new QToolButton(this);
    button->setObjectName(QString::number(command));
    button->setText(text);
    button->setToolTip(Tooltip(command));
    button->setStatusTip(Prompt(command));
    button->setAutoRaise(true);
    button->setMenu(menu);
    button->setPopupMode(QToolButton::MenuButtonPopup);
    // A click on the button itself, beside its arrow, applies the colour it already shows without
    // opening the palette.
    connect(button, &QToolButton::clicked, this, [this, command] { Run(command); });
    addWidget(button);

    m_colourButtons.insert(command, button);
    m_palettes.insert(command, palette);
    m_automaticRoles.insert(command, automatic);
    // Comes last because ShowButtonColour looks up the button, its palette and its automatic role
    // in the maps filled above.
    SetButtonColour(command, kAutomaticColour);
}

void CFormatBar::SetDocumentColours(std::function<QList<QColor>()> colours)
{
    for (ColourPalette* palette : std::as_const(m_palettes))
        palette->EnableDocumentColours(tr("Document's Colors"), colours);
}

int CFormatBar::ButtonColour(int command) const { return m_colours.value(command, kAutomaticColour); }

void CFormatBar::SetButtonColour(int command, int colour)
{
    // A colour never stored before passes this test even when it is kAutomaticColour, so the first
    // call from AddColourButton still draws the button's image.
    if (m_colours.contains(command) && m_colours.value(command) == colour)
        return;
    m_colours.insert(command, colour);
    ShowButtonColour(command);
}

void CFormatBar::ShowButtonColour(int command)
{
    QToolButton* button = m_colourButtons.value(command);
    if (!button)
        return;
    const int colour = m_colours.value(command, kAutomaticColour);
    // The automatic colour has no value of its own and is looked up in the bar's palette by role:
    // window text for the text colour, base for the background.
    const QColor shown = colour == kAutomaticColour ? palette().color(m_automaticRoles.value(command)) : ToColor(colour);
    QPixmap image(kIconSize);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    CommandIcon(command).paint(&painter, QRect(QPoint(), kIconSize));
    // Painted after the icon, the strip covers its lowest three pixel rows, 13 to 15, from column
    // 1 to 14.
    painter.fillRect(kColourStrip, shown);
    // The painter has to let go of the pixmap before the icon takes a copy of it.
    painter.end();
    button->setIcon(QIcon(image));
    m_palettes.value(command)->SetCurrent(shown);
}

// ---- The paste drop-down ----

void CFormatBar::AddPasteButton()
{
    auto* menu = new QMenu(this);
    const struct {
        int command;
        QString text;
    } items[] = {
        {ID_EDIT_PASTE_SPECIAL, tr("Paste Special...")},
        {ID_OLE_INSERT_NEW, tr("Insert Object...")},
    };
    for (const auto& item : items) {
        QAction* action = MakeAction(item.command);
        // MakeAction uses the tooltip as the action's text; a menu item shows this wording
        // instead.
        action->setText(item.text);
        menu->addAction(action);
    }
    // The button carries no command of its own and stays out of m_menuButtons, so FollowCommand
    // never touches it. Its two items still follow the editor through m_actions.
    m_pasteButton = new CMyToolBarMenuButton(0, menu, CommandIcon(ID_TEXT_PASTE_MENU), this);
    m_pasteButton->setObjectName(QString::number(ID_TEXT_PASTE_MENU));
    m_pasteButton->setAutoRaise(true);
    m_pasteButton->setToolTip(Tooltip(ID_TEXT_PASTE_MENU));
    m_pasteButton->setStatusTip(Prompt(ID_TEXT_PASTE_MENU));
    addWidget(m_pasteButton);
}

// ---- What the editor tells the bar ----

void CFormatBar::ShowSelection(const FormatBarState& state)
{
    const QString& family = state.face.family;
    if (family.isEmpty()) {
        m_fontBox->setEditText(QString());
    } else {
        // The match ignores case, so a listed family appears in the list's own spelling. A family
        // that is not in the list is shown as the text gives it.
        const int listed = m_fontBox->findText(family, Qt::MatchFixedString);
        if (listed >= 0)
            m_fontBox->setCurrentIndex(listed);
        m_fontBox->setEditText(listed >= 0 ? m_fontBox->itemText(listed) : family);
        FillSizes(family);
    }
    // The division keeps fractions: at 20 twips to the point, 210 shows as 10.5 and 240 as 12. A
    // height of 0 or less leaves the box blank.
    m_sizeBox->setEditText(state.heightTwips > 0
                               ? QString::number(state.heightTwips / double(RichTextFormats::kTwipsPerPoint))
                               : QString());
    SetButtonColour(ID_TEXT_COLOR, state.textColour);
    SetButtonColour(ID_TEXT_BACK_COLOR, state.backColour);
    const struct {
        int placeholder;
        int command;
    } shown[] = {
        {kUnderlineButton, state.underlineCommand},   {kSuperSubButton, state.superSubCommand},
        {kAlignmentButton, state.alignmentCommand},   {kLineSpacingButton, state.lineSpacingCommand},
        {kListButton, state.listCommand},             {kPunctuationButton, state.punctuationCommand},
    };
    for (const auto& entry : shown) {
        CMyToolBarMenuButton* button = m_menuButtons.value(entry.placeholder);
        // A command of 0 leaves the button with the command it last showed; its state is renewed
        // below all the same.
        if (entry.command != 0 && entry.command != button->CommandId())
            button->SetCommand(entry.command, CommandIcon(entry.command));
        FollowCommand(*button);
    }
}

void CFormatBar::UpdateCommandStates()
{
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it) {
        CommandUpdate update(it.key());
        if (!m_editor.OnUpdateCmdUI(update))
            update.Enable(m_editor.HasHandler(it.key()));
        QAction* action = it.value();
        // The comparison spares the action a needless change at every idle pass.
        if (action->isEnabled() != update.IsEnabled())
            action->setEnabled(update.IsEnabled());
        if (const std::optional<bool>& checked = update.Checked()) {
            action->setCheckable(true);
            // Setting the check does not trigger the action, so following the editor's state sends
            // no command back to it.
            if (action->isChecked() != *checked)
                action->setChecked(*checked);
        }
    }
    // These buttons are not in m_actions, only the entries of their menus are, so each one's state
    // is asked for separately by the command it shows.
    for (CMyToolBarMenuButton* button : std::as_const(m_menuButtons))
        FollowCommand(*button);
}

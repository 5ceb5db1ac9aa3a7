#include "view/input/ViewKeys.h"

#include <array>
#include <utility>

namespace {
// Each dead key and the character it types when followed by a space.
constexpr std::array<std::pair<int, char16_t>, 13> kDeadKeyAccents{{
    {Qt::Key_Dead_Grave, u'`'},
    {Qt::Key_Dead_Acute, u'\u00B4'},
    {Qt::Key_Dead_Circumflex, u'^'},
    {Qt::Key_Dead_Tilde, u'~'},
    {Qt::Key_Dead_Macron, u'\u00AF'},
    {Qt::Key_Dead_Breve, u'\u02D8'},
    {Qt::Key_Dead_Abovedot, u'\u02D9'},
    {Qt::Key_Dead_Diaeresis, u'\u00A8'},
    {Qt::Key_Dead_Abovering, u'\u02DA'},
    {Qt::Key_Dead_Doubleacute, u'\u02DD'},
    {Qt::Key_Dead_Caron, u'\u02C7'},
    {Qt::Key_Dead_Cedilla, u'\u00B8'},
    {Qt::Key_Dead_Ogonek, u'\u02DB'},
}};

// The main keys of the key handler; the keypad's keys with NumLock off arrive as these too.
constexpr std::array<std::pair<int, EditKey>, 12> kEditKeys{{
    {Qt::Key_Left, EditKey::Left},
    {Qt::Key_Right, EditKey::Right},
    {Qt::Key_Up, EditKey::Up},
    {Qt::Key_Down, EditKey::Down},
    {Qt::Key_Home, EditKey::Home},
    {Qt::Key_End, EditKey::End},
    {Qt::Key_PageUp, EditKey::PageUp},
    {Qt::Key_PageDown, EditKey::PageDown},
    {Qt::Key_Return, EditKey::Enter},
    {Qt::Key_Enter, EditKey::Enter},
    {Qt::Key_Insert, EditKey::Insert},
    {Qt::Key_Delete, EditKey::Delete},
}};

// X11 and Wayland hand out the evdev code plus this.
constexpr quint32 kEvdevOffset = 8;

// Ctrl without the Alt that types the third character of a key.
bool PlainControl(Qt::KeyboardModifiers modifiers)
{
    return modifiers.testFlag(Qt::ControlModifier) && !modifiers.testFlag(Qt::AltModifier)
           && !modifiers.testFlag(Qt::GroupSwitchModifier);
}

// The editing keys that change the score.
bool ChangesScore(EditKey key) { return key == EditKey::Enter || key == EditKey::Insert || key == EditKey::Delete; }
} // namespace

bool TypesCharacters(Qt::KeyboardModifiers modifiers)
{
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    // Both together are the third character's AltGr as Windows reports it.
    return control == alt;
}

QChar DeadKeyAccent(int key)
{
    for (const auto& [deadKey, accent] : kDeadKeyAccents) {
        if (deadKey == key)
            return QChar(accent);
    }
    return QChar();
}

KeyAction TranslateKey(int key, Qt::KeyboardModifiers modifiers, const KeyContext& context)
{
    const QChar accent = DeadKeyAccent(key);
    if (!accent.isNull() && TypesCharacters(modifiers))
        return context.lyricsEditorOpen ? KeyAction() : KeyAction{KeyRoute::Char, key, modifiers, accent};
    if (context.textEditorOpen)
        return {KeyRoute::TextEditor, key, modifiers, {}};
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    if (PlainControl(modifiers) && key >= Qt::Key_0 && key <= Qt::Key_9)
        return {KeyRoute::KeyDown, key, modifiers | Qt::KeypadModifier, {}};
    if (key == Qt::Key_Escape && context.pressHoldActive)
        return {KeyRoute::EndPressHold, key, modifiers, {}};
    if (key == Qt::Key_Escape && context.toolArmed && !modifiers.testAnyFlags(Qt::ControlModifier | Qt::AltModifier))
        return {KeyRoute::Disarm, key, modifiers, {}};
    if ((key == Qt::Key_PageUp || key == Qt::Key_PageDown) && !control && !modifiers.testFlag(Qt::ShiftModifier))
        return {KeyRoute::KeyDown, key, modifiers, {}};
    if (context.lyricsEditorOpen && control) {
        if (key == Qt::Key_L)
            return KeyAction();
        if (key == Qt::Key_Left || key == Qt::Key_Right)
            return {KeyRoute::LyricsCaret, key, modifiers, {}};
        return {KeyRoute::Swallow, key, modifiers, {}};
    }
    return KeyAction();
}

EditKeyPress ClassifyEditKey(int key, Qt::KeyboardModifiers modifiers)
{
    // A key held with Alt or Ctrl is a command's key: when the command is disabled it reaches
    // the view, and must not change the score in its place. Ctrl+digit is routed here as a
    // keypad digit on purpose.
    const bool commandKey = modifiers.testFlag(Qt::AltModifier) || modifiers.testFlag(Qt::ControlModifier);
    if (modifiers.testFlag(Qt::KeypadModifier)) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9) {
            if (modifiers.testFlag(Qt::AltModifier))
                return {};
            return {EditKey::KeypadDigit, key - Qt::Key_0};
        }
        if (key == Qt::Key_Period || key == Qt::Key_Comma)
            return commandKey ? EditKeyPress() : EditKeyPress{EditKey::KeypadDecimal, 0};
    }
    for (const auto& [qtKey, editKey] : kEditKeys) {
        if (qtKey == key)
            return commandKey && ChangesScore(editKey) ? EditKeyPress() : EditKeyPress{editKey, 0};
    }
    return {};
}

int KeyScanCode(quint32 nativeScanCode)
{
#ifdef Q_OS_WIN
    return int(nativeScanCode);
#else
    return nativeScanCode > kEvdevOffset ? int(nativeScanCode - kEvdevOffset) : 0;
#endif
}

#include "view/input/TypedCharacters.h"

#include "model/bars/NoteFlags.h"
#include "model/tablature/TabFormat.h"
#include "model/tablature/TabKeys.h"

#include <array>
#include <string_view>

namespace {
// The keys whose scan codes type one character whatever the layout, and the digit they carry.
struct ScanCodeKey {
    int scanCode;
    char16_t character;
    char16_t digit;
};
constexpr std::array<ScanCodeKey, 3> kScanCodeKeys{{
    {2, u'!', u'1'},
    {3, u'@', u'2'},
    {11, u')', u'0'},
}};

// The sign keys of a tablature course line and the ornament code each puts on the note.
struct SignKey {
    char16_t character;
    quint32 code;
};
constexpr std::array<SignKey, 11> kSignKeys{{
    {u'#', 0x400},
    {u'+', 0x800},
    {u'x', 0xC00},
    {u',', 0x1000},
    {u'\'', 0x1400},
    {u'_', 0x1800},
    {u'(', 0x1C00},
    {u'^', 0x2000},
    {u'/', 0x3C00},
    {u'*', 0x4000},
    // Ornament 0x4800 on its other side.
    {u'.', 0x4A00},
}};
constexpr char16_t kOrnamentSideKey = u'\\';

// The line of the bass row, where '/' types a character unless the note there is a keypad number.
constexpr int kBassRowLine = 8;

constexpr std::u16string_view kIgnoredBeyondTabMeasure = u"[.+#,'*/_^(";
constexpr std::u16string_view kActingOnColumnBefore = u"[.+fspaerh";

bool In(std::u16string_view characters, QChar c) { return characters.find(c.unicode()) != std::u16string_view::npos; }
} // namespace

namespace TypedCharacters {

QChar ByScanCode(QChar typed, int scanCode)
{
    for (const ScanCodeKey& key : kScanCodeKeys) {
        if (key.scanCode == scanCode && typed != QChar(key.character) && typed != QChar(key.digit))
            return QChar(key.character);
    }
    return typed;
}

std::optional<NoteSignKey> SpanKey(QChar typed)
{
    if (typed != u'>' && typed != u'<')
        return std::nullopt;
    return NoteSignKey{NoteSignKey::Kind::SpanToNextNote, typed == u'>' ? 1u : 0u};
}

bool FretOnEmptyLine(QChar typed, int tabFormat, int line)
{
    // The format's key table decides: only Italian course lines take '<'.
    return typed == u'<' && TabKeys::IsAccepted(tabFormat, line, '<');
}

bool IgnoredBeyondTabMeasure(QChar typed, int tabFormat)
{
    return In(kIgnoredBeyondTabMeasure, typed) || (typed == u'x' && !TabFormat::IsGerman(tabFormat));
}

bool ActsOnColumnBefore(QChar typed) { return In(kActingOnColumnBefore, typed); }

bool DigitAccepted(QChar c, int line, int tabFormat, int rhythmicRelation)
{
    if (!c.isDigit() || c.unicode() > u'9')
        return true;
    if (line != TabFormat::kRhythmLine)
        return tabFormat != TabFormat::French;
    // Rhythmic relation 1 counts the values from 0.
    const char16_t first = rhythmicRelation == 0 ? u'1' : u'0';
    return c.unicode() >= first && c.unicode() <= first + 6;
}

std::optional<NoteSignKey> TabNoteSign(QChar c, int tabFormat, int line, bool noteOnLine, quint32 noteFlags)
{
    if (line == TabFormat::kRhythmLine)
        return std::nullopt;
    if (c == kOrnamentSideKey)
        return NoteSignKey{NoteSignKey::Kind::OrnamentSide, 0};
    // Italian and Spanish tablature write these as characters on an empty line.
    const bool characterFormat = tabFormat == TabFormat::Italian || tabFormat == TabFormat::Spanish;
    if ((c == u'#' || c == u'^') && !noteOnLine && characterFormat)
        return std::nullopt;
    if (c == u'x' && TabFormat::IsGerman(tabFormat))
        return std::nullopt;
    if (c == u'/' && line == kBassRowLine && !(noteFlags & NoteFlags::BassFormCourseNumber))
        return std::nullopt;
    for (const SignKey& key : kSignKeys) {
        if (c == QChar(key.character))
            return NoteSignKey{NoteSignKey::Kind::Attribute, key.code};
    }
    return std::nullopt;
}

} // namespace TypedCharacters

/*
 * Translates RTF control words between their names and enum values, and tells what a word means to
 * a reader, all from one constant table. Queries that start from a value index the table directly,
 * which works because a compile-time check holds its rows in enum order. Queries that start from a
 * name run a binary search over a second list, sorted by name, of pointers into the same table. A
 * name or value outside the table ends up as Unknown, whose row has an empty name and a null
 * character.
 */
#include "platform/strings/RtfWords.h"

#include <algorithm>
#include <array>

namespace {

// Plain covers formatting words and also the destinations the program reads, such as fonttbl.
// Character marks words that are replaced by one character.
enum class Kind : quint8 { Plain, HiddenDestination, Character };

// The defaults let a row give only its word and name; such a row is Plain with a null character.
struct Entry {
    RtfWord word;
    const char* name;
    Kind kind = Kind::Plain;
    char16_t character = 0;
};

// Separators U+2029 and U+2028 instead of a line feed keep a paragraph end distinct from a line
// break within a paragraph.
constexpr char16_t kParagraphEnd = QChar::ParagraphSeparator;
constexpr char16_t kLineBreak = QChar::LineSeparator;

// In the order of RtfWord.
constexpr Entry kEntries[] = {
    {RtfWord::Unknown, ""},
    {RtfWord::Rtf, "rtf"},
    {RtfWord::Ansi, "ansi"},
    {RtfWord::AnsiCodePage, "ansicpg"},
    {RtfWord::DefaultFont, "deff"},
    {RtfWord::ViewKind, "viewkind"},
    {RtfWord::UnicodeSkip, "uc"},
    {RtfWord::Unicode, "u"},
    {RtfWord::Binary, "bin"},
    {RtfWord::FontTable, "fonttbl"},
    {RtfWord::ColorTable, "colortbl"},
    {RtfWord::Picture, "pict"},
    {RtfWord::Object, "object"},
    {RtfWord::Numbering, "pn"},
    {RtfWord::NumberingBefore, "pntxtb"},
    {RtfWord::NumberingAfter, "pntxta"},
    {RtfWord::Stylesheet, "stylesheet", Kind::HiddenDestination},
    {RtfWord::Info, "info", Kind::HiddenDestination},
    {RtfWord::Header, "header", Kind::HiddenDestination},
    {RtfWord::HeaderLeft, "headerl", Kind::HiddenDestination},
    {RtfWord::HeaderRight, "headerr", Kind::HiddenDestination},
    {RtfWord::HeaderFirst, "headerf", Kind::HiddenDestination},
    {RtfWord::Footer, "footer", Kind::HiddenDestination},
    {RtfWord::FooterLeft, "footerl", Kind::HiddenDestination},
    {RtfWord::FooterRight, "footerr", Kind::HiddenDestination},
    {RtfWord::FooterFirst, "footerf", Kind::HiddenDestination},
    {RtfWord::Footnote, "footnote", Kind::HiddenDestination},
    {RtfWord::FieldInstruction, "fldinst", Kind::HiddenDestination},
    {RtfWord::ListTable, "listtable", Kind::HiddenDestination},
    {RtfWord::ListOverrideTable, "listoverridetable", Kind::HiddenDestination},
    {RtfWord::RevisionTable, "rsidtbl", Kind::HiddenDestination},
    {RtfWord::Generator, "generator", Kind::HiddenDestination},
    {RtfWord::ThemeData, "themedata", Kind::HiddenDestination},
    {RtfWord::DataStore, "datastore", Kind::HiddenDestination},
    {RtfWord::LatentStyles, "latentstyles", Kind::HiddenDestination},
    {RtfWord::ColorSchemeMapping, "colorschememapping", Kind::HiddenDestination},
    {RtfWord::XmlNamespaceTable, "xmlnstbl", Kind::HiddenDestination},
    {RtfWord::NumberingText, "pntext", Kind::HiddenDestination},
    {RtfWord::NonShapePicture, "nonshppict", Kind::HiddenDestination},
    {RtfWord::Shape, "shp", Kind::HiddenDestination},
    {RtfWord::Paragraph, "par", Kind::Character, kParagraphEnd},
    {RtfWord::Section, "sect", Kind::Character, kParagraphEnd},
    {RtfWord::Page, "page", Kind::Character, kParagraphEnd},
    {RtfWord::Row, "row", Kind::Character, kParagraphEnd},
    {RtfWord::Line, "line", Kind::Character, kLineBreak},
    {RtfWord::Tab, "tab", Kind::Character, u'\t'},
    {RtfWord::Cell, "cell", Kind::Character, u'\t'},
    {RtfWord::EmDash, "emdash", Kind::Character, 0x2014},
    {RtfWord::EnDash, "endash", Kind::Character, 0x2013},
    {RtfWord::Bullet, "bullet", Kind::Character, 0x2022},
    {RtfWord::LeftQuote, "lquote", Kind::Character, 0x2018},
    {RtfWord::RightQuote, "rquote", Kind::Character, 0x2019},
    {RtfWord::LeftDoubleQuote, "ldblquote", Kind::Character, 0x201C},
    {RtfWord::RightDoubleQuote, "rdblquote", Kind::Character, 0x201D},
    {RtfWord::EmSpace, "emspace", Kind::Character, 0x2003},
    {RtfWord::EnSpace, "enspace", Kind::Character, 0x2002},
    {RtfWord::QuarterEmSpace, "qmspace", Kind::Character, 0x2005},
    {RtfWord::Font, "f"},
    {RtfWord::FamilyNil, "fnil"},
    {RtfWord::FamilyRoman, "froman"},
    {RtfWord::FamilySwiss, "fswiss"},
    {RtfWord::FamilyModern, "fmodern"},
    {RtfWord::FamilyScript, "fscript"},
    {RtfWord::FamilyDecorative, "fdecor"},
    {RtfWord::Charset, "fcharset"},
    {RtfWord::Pitch, "fprq"},
    {RtfWord::Red, "red"},
    {RtfWord::Green, "green"},
    {RtfWord::Blue, "blue"},
    {RtfWord::Plain, "plain"},
    {RtfWord::FontSize, "fs"},
    {RtfWord::Bold, "b"},
    {RtfWord::Italic, "i"},
    {RtfWord::Strike, "strike"},
    {RtfWord::Underline, "ul"},
    {RtfWord::UnderlineNone, "ulnone"},
    {RtfWord::UnderlineWords, "ulw"},
    {RtfWord::UnderlineDouble, "uldb"},
    {RtfWord::UnderlineDotted, "uld"},
    {RtfWord::UnderlineDash, "uldash"},
    {RtfWord::UnderlineDashDot, "uldashd"},
    {RtfWord::UnderlineDashDotDot, "uldashdd"},
    {RtfWord::UnderlineWave, "ulwave"},
    {RtfWord::UnderlineThick, "ulth"},
    {RtfWord::Superscript, "super"},
    {RtfWord::Subscript, "sub"},
    {RtfWord::NoSuperSub, "nosupersub"},
    {RtfWord::ForeColor, "cf"},
    {RtfWord::BackColor, "cb"},
    {RtfWord::Highlight, "highlight"},
    {RtfWord::ParagraphDefault, "pard"},
    {RtfWord::AlignLeft, "ql"},
    {RtfWord::AlignRight, "qr"},
    {RtfWord::AlignCenter, "qc"},
    {RtfWord::AlignJustify, "qj"},
    {RtfWord::LeftIndent, "li"},
    {RtfWord::RightIndent, "ri"},
    {RtfWord::FirstLineIndent, "fi"},
    {RtfWord::SpaceBefore, "sb"},
    {RtfWord::SpaceAfter, "sa"},
    {RtfWord::LineSpacing, "sl"},
    {RtfWord::LineMultiple, "slmult"},
    {RtfWord::TabStop, "tx"},
    {RtfWord::TabRight, "tqr"},
    {RtfWord::TabCenter, "tqc"},
    {RtfWord::TabDecimal, "tqdec"},
    {RtfWord::NumberingBody, "pnlvlbody"},
    {RtfWord::NumberingBullet, "pnlvlblt"},
    {RtfWord::NumberingContinue, "pnlvlcont"},
    {RtfWord::NumberingLevel, "pnlvl"},
    {RtfWord::NumberingDecimal, "pndec"},
    {RtfWord::NumberingLowerLetter, "pnlcltr"},
    {RtfWord::NumberingUpperLetter, "pnucltr"},
    {RtfWord::NumberingLowerRoman, "pnlcrm"},
    {RtfWord::NumberingUpperRoman, "pnucrm"},
    {RtfWord::NumberingStart, "pnstart"},
    {RtfWord::NumberingIndent, "pnindent"},
    {RtfWord::NumberingFont, "pnf"},
    {RtfWord::ObjectWidth, "objw"},
    {RtfWord::ObjectHeight, "objh"},
    {RtfWord::ObjectScaleX, "objscalex"},
    {RtfWord::ObjectScaleY, "objscaley"},
    {RtfWord::PictureWidth, "picw"},
    {RtfWord::PictureHeight, "pich"},
    {RtfWord::PictureGoalWidth, "picwgoal"},
    {RtfWord::PictureGoalHeight, "pichgoal"},
    {RtfWord::PictureScaleX, "picscalex"},
    {RtfWord::PictureScaleY, "picscaley"},
};
constexpr std::size_t kEntryCount = std::size(kEntries);

// Compares the enum value of each row with its index. With the ansi row moved to index 1, 2 would
// meet 1 and the build would stop; otherwise EntryOf would return the wrong row.
constexpr bool InWordOrder()
{
    for (std::size_t i = 0; i < kEntryCount; ++i) {
        if (std::size_t(kEntries[i].word) != i)
            return false;
    }
    return true;
}
static_assert(InWordOrder(), "the table follows the order of RtfWord");

// Finds the row by index, without a search. A value at or past the end of the table falls back to
// row 0, so the reference is valid for every input.
const Entry& EntryOf(RtfWord word)
{
    const auto i = std::size_t(word);
    return kEntries[i < kEntryCount ? i : 0];
}

// The entries sorted by name, for looking names up.
const std::array<const Entry*, kEntryCount>& ByName()
{
    // Built on the first call and reused afterwards; the language guarantees a single
    // initialisation even when threads arrive together. The pointers stay valid because kEntries
    // has static storage.
    static const std::array<const Entry*, kEntryCount> sorted = [] {
        std::array<const Entry*, kEntryCount> entries;
        for (std::size_t i = 0; i < kEntryCount; ++i)
            entries[i] = &kEntries[i];
        // The order is case-sensitive and puts a prefix before its longer forms: ul, uld, uldash,
        // uldb. The binary search in Lookup depends on this same order.
        std::sort(entries.begin(), entries.end(), [](const Entry* a, const Entry* b) {
            return QLatin1StringView(a->name) < QLatin1StringView(b->name);
        });
        return entries;
    }();
    return sorted;
}

} // namespace

RtfWord RtfWords::Lookup(QStringView name)
{
    if (name.isEmpty())
        return RtfWord::Unknown;
    const auto& sorted = ByName();
    // The predicate holds while an entry's name sorts before the wanted one, so the search stops
    // at the first entry that is equal or greater. For "ulx" that is viewkind, the entry after
    // ulwave.
    const auto it = std::lower_bound(sorted.begin(), sorted.end(), name, [](const Entry* e, QStringView n) {
        return n.compare(QLatin1StringView(e->name)) > 0;
    });
    // Stopping there does not prove a match, so the name is compared again, after the check for
    // the end that makes the dereference valid. "ulx" differs from viewkind and gives Unknown, as
    // does "PAR", since case counts.
    return it != sorted.end() && name.compare(QLatin1StringView((*it)->name)) == 0 ? (*it)->word : RtfWord::Unknown;
}

// The view points at a string literal, so it never dangles; Unknown gives an empty one.
QLatin1StringView RtfWords::Name(RtfWord word) { return QLatin1StringView(EntryOf(word).name); }

// False for destinations the program reads itself, such as pict, and for Unknown.
bool RtfWords::IsHiddenDestination(RtfWord word) { return EntryOf(word).kind == Kind::HiddenDestination; }

// Several words share a character (par, sect, page and row all give U+2029), so the word cannot be
// recovered from the result.
QChar RtfWords::Character(RtfWord word) { return QChar(EntryOf(word).character); }

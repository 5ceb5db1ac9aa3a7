/*
 * Walks RTF text once from left to right and reports groups, control words and runs of text to a
 * handler. Characters gather in a run that is flushed before a group or a reported control word,
 * so the handler gets events in document order. The handler's answer to a word decides whether the
 * rest of its group is read, skipped or handed over verbatim. Reading stops when the outermost
 * group closes.
 */
#include "platform/strings/RtfReader.h"

#include "platform/strings/CodePage1252.h"

#include <array>
#include <limits>
#include <utility>

namespace {

constexpr int kDefaultUnicodeSkip = 1;
constexpr int kHexDigitsPerByte = 2;

bool IsAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

bool IsDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

int HexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// Holds the state of a single pass. m_pos only moves forward, and m_depth counts the groups
// reported to the handler as open.
class Reading {
public:
    Reading(QStringView rtf, RtfReader::Handler& handler) : m_rtf(rtf), m_handler(handler) {}

    void Run()
    {
        while (m_pos < m_rtf.size() && !m_ended) {
            const QChar c = m_rtf[m_pos];
            if (c == u'{') {
                StartGroup();
            } else if (c == u'}') {
                ++m_pos;
                EndGroup();
            } else if (m_depth == 0) {
                ++m_pos;  // outside the text's group
            } else if (c == u'\\') {
                ReadControl();
            } else {
                ++m_pos;
                // Raw line ends in RTF source are mere layout; paragraph breaks come from control
                // words or an escaped line end.
                if (c != u'\r' && c != u'\n')
                    Append(c);
            }
        }
        Flush();
        // Text that ends early leaves groups open; closing them here gives the handler a GroupEnd
        // for each GroupStart.
        while (m_depth > 0)
            PopGroup();
    }

private:
    struct Parsed {
        QStringView name;
        bool hasParameter = false;
        int parameter = 0;
    };

    void StartGroup()
    {
        Flush();
        // A group beyond the depth limit is passed over whole and unreported, which keeps the
        // indexes into the per-group arrays in range.
        if (m_depth == RtfReader::kMaxGroupDepth) {
            ++m_pos;
            SkipToGroupEnd();
            m_atGroupStart = false;
            return;
        }
        m_groupStart[m_depth] = m_pos++;
        ++m_depth;
        // The fallback length is inherited, and a change inside the group ends with it because the
        // outer entry is left untouched.
        m_unicodeSkip[m_depth] = m_unicodeSkip[m_depth - 1];
        m_pendingSkip = 0;
        m_ignorable = false;
        m_atGroupStart = true;
        m_handler.GroupStart();
    }

    // Expects m_pos to be past the "}" already, as both callers leave it.
    void EndGroup()
    {
        Flush();
        if (m_depth == 0)
            return;  // a stray "}" before the text's group
        PopGroup();
        if (m_depth == 0)
            m_ended = true;
    }

    // A closed group, even an empty "{}", is content of the group around it, whose first word
    // after it no longer opens it.
    void PopGroup()
    {
        m_pendingSkip = 0;
        m_ignorable = false;
        m_atGroupStart = false;
        m_handler.GroupEnd();
        --m_depth;
    }

    void Append(QChar c)
    {
        m_atGroupStart = false;
        if (m_pendingSkip > 0) {
            --m_pendingSkip;
            return;
        }
        m_run.append(c);
    }

    void Flush()
    {
        if (m_run.isEmpty())
            return;
        // The handler gets a view of m_run, which is cleared right after, so it must copy what it
        // wants to keep.
        m_handler.Text(m_run);
        m_run.clear();
    }

    // Reads a control word from its letters on (m_pos past the backslash).
    Parsed ParseWord()
    {
        Parsed parsed;
        const qsizetype start = m_pos;
        while (m_pos < m_rtf.size() && IsAsciiLetter(m_rtf[m_pos]))
            ++m_pos;
        parsed.name = m_rtf.sliced(start, m_pos - start);
        const bool negative = m_pos < m_rtf.size() && m_rtf[m_pos] == u'-';
        if (negative)
            ++m_pos;
        qint64 value = 0;
        while (m_pos < m_rtf.size() && IsDigit(m_rtf[m_pos])) {
            parsed.hasParameter = true;
            // Digits stop counting once the value exceeds the int range, so the 64-bit sum can't
            // overflow, yet all of them are consumed. 99999999999 ends up as 2147483647.
            if (value <= std::numeric_limits<int>::max())
                value = value * 10 + (m_rtf[m_pos].unicode() - u'0');
            ++m_pos;
        }
        value = qMin<qint64>(value, std::numeric_limits<int>::max());
        parsed.parameter = int(negative ? -value : value);
        // One space after the word is its delimiter and not text; a second one would be.
        if (m_pos < m_rtf.size() && m_rtf[m_pos] == u' ')
            ++m_pos;
        return parsed;
    }

    // Jumps over raw data, whose braces and backslashes must not be read as RTF. The length is cut
    // to what is left of the text.
    void SkipBinary(const Parsed& word)
    {
        if (word.hasParameter && word.parameter > 0)
            m_pos += qMin<qsizetype>(word.parameter, m_rtf.size() - m_pos);
    }

    void ReadControl()
    {
        ++m_pos;
        if (m_pos >= m_rtf.size())
            return;
        const QChar c = m_rtf[m_pos];
        if (IsAsciiLetter(c)) {
            ReadWord();
            return;
        }
        ++m_pos;
        // Only \* keeps the group's first control word to come.
        if (c != u'*')
            m_atGroupStart = false;
        switch (c.unicode()) {
        case u'\\': case u'{': case u'}': Append(c); break;
        case u'~': Append(QChar(QChar::Nbsp)); break;
        case u'_': Append(QChar(0x2011)); break;
        case u'*': m_ignorable = true; break;
        case u'\'': ReadHexByte(); break;
        case u'\r': case u'\n': Append(QChar(QChar::ParagraphSeparator)); break;
        default:
            // Other symbols (optional hyphen, index entries...) are read past; they still count
            // as a fallback character of \uN.
            if (m_pendingSkip > 0)
                --m_pendingSkip;
            break;
        }
    }

    void ReadHexByte()
    {
        int byte = 0;
        int digits = 0;
        for (; digits < kHexDigitsPerByte && m_pos < m_rtf.size(); ++digits, ++m_pos) {
            const int value = HexValue(m_rtf[m_pos]);
            if (value < 0)
                break;
            byte = byte * 16 + value;
        }
        if (digits != kHexDigitsPerByte)
            return;  // a broken escape is dropped
        const char raw = char(byte);
        Append(CodePage1252::Decode(QByteArrayView(&raw, 1)).front());
    }

    void ReadWord()
    {
        const Parsed parsed = ParseWord();
        const RtfWord word = RtfWords::Lookup(parsed.name);
        // Cleared for each word, including those handled below without the handler, so only the
        // first word can be reported as opening its group.
        const bool opensGroup = std::exchange(m_atGroupStart, false);
        // Tested before the pending fallback, since the raw data has to be jumped over in either
        // case.
        if (word == RtfWord::Binary) {
            SkipBinary(parsed);
            return;
        }
        if (m_pendingSkip > 0) {
            --m_pendingSkip;
            return;
        }
        if (word == RtfWord::UnicodeSkip) {
            if (parsed.hasParameter)
                m_unicodeSkip[m_depth] = qMax(parsed.parameter, 0);
            return;
        }
        if (word == RtfWord::Unicode) {
            if (!parsed.hasParameter)
                return;
            // RTF writes the parameter as a signed 16-bit number, so units above 0x7FFF arrive
            // negative: -4051 + 65536 = 61485, which is 0xF02D.
            const int code = parsed.parameter < 0 ? parsed.parameter + 0x10000 : parsed.parameter;
            if (code >= 0 && code <= 0xFFFF)
                m_run.append(QChar(char16_t(code)));
            m_pendingSkip = m_unicodeSkip[m_depth];
            return;
        }
        // A word that stands for a character joins the run as text and is not reported to the
        // handler.
        if (const QChar character = RtfWords::Character(word); !character.isNull()) {
            Append(character);
            return;
        }
        Flush();
        RtfReader::ControlWord control{word, parsed.name, parsed.hasParameter, parsed.parameter, m_ignorable, opensGroup};
        m_ignorable = false;
        RtfReader::Next next = m_handler.Control(control);
        // An unknown word marked \* skips its group whatever the handler answered, though the
        // handler has been told of it.
        if (control.ignorable && word == RtfWord::Unknown)
            next = RtfReader::Next::SkipGroup;
        if (next == RtfReader::Next::Read)
            return;
        // m_depth is at least 1 here, as Run reads control words only inside a group.
        const qsizetype groupStart = m_groupStart[m_depth - 1];
        // KeptGroup gets the source from "{" to "}" inclusive, and only if the "}" was found;
        // EndGroup still reports the close after it.
        if (SkipToGroupEnd() && next == RtfReader::Next::KeepGroup)
            m_handler.KeptGroup(m_rtf.sliced(groupStart, m_pos - groupStart));
        EndGroup();
    }

    // Reads past the rest of the current group, up to and with its "}" (m_pos inside the group).
    // False when the text ends first.
    bool SkipToGroupEnd()
    {
        int nested = 0;
        while (m_pos < m_rtf.size()) {
            const QChar c = m_rtf[m_pos++];
            if (c == u'{') {
                ++nested;
            } else if (c == u'}') {
                if (nested-- == 0)
                    return true;
            } else if (c == u'\\' && m_pos < m_rtf.size()) {
                // Steps over an escaped symbol, so that "\}" does not close the group; words are
                // parsed only to find binary data.
                if (!IsAsciiLetter(m_rtf[m_pos]))
                    ++m_pos;
                else if (const Parsed parsed = ParseWord(); RtfWords::Lookup(parsed.name) == RtfWord::Binary)
                    SkipBinary(parsed);
            }
        }
        return false;
    }

    QStringView m_rtf;
    RtfReader::Handler& m_handler;
    qsizetype m_pos = 0;
    int m_depth = 0;
    bool m_ended = false;
    bool m_ignorable = false;
    bool m_atGroupStart = false;
    int m_pendingSkip = 0;
    QString m_run;
    // Per open group: where its "{" is, and the fallback length of \uN (index 0 outside groups).
    std::array<qsizetype, RtfReader::kMaxGroupDepth> m_groupStart{};
    // Only index 0 gets the default here; StartGroup fills the deeper entries as groups open.
    std::array<int, RtfReader::kMaxGroupDepth + 1> m_unicodeSkip{kDefaultUnicodeSkip};
};

} // namespace

// The reading object lives only for this call, so nothing carries over from one text to the next.
void RtfReader::Read(QStringView rtf, Handler& handler) { Reading(rtf, handler).Run(); }

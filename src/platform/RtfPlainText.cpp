/*
 * Extracts the readable text from RTF in a single pass, without building a document. RtfReader
 * goes through the characters once, keeps a stack of group states for the braces, and sends both
 * plain characters and decoded control words through Emit, which decides whether they reach the
 * result. Text in hidden destinations and the substitutes after Unicode characters are dropped
 * there. HeadingPlainText applies this only to headings that begin as RTF and returns others
 * unchanged.
 */
#include "platform/RtfPlainText.h"

#include "platform/CodePage1252.h"

#include <QSet>

#include <vector>

namespace {
const QString kRtfStart = QStringLiteral("{\\rtf1");
// A longer run of letters is cut here, and the remaining letters are read as text.
constexpr int kMaxControlWordLength = 32;
constexpr int kDefaultUnicodeSkip = 1;

// Destinations whose text is not part of what the reader sees.
const QSet<QString>& HiddenDestinations()
{
    static const QSet<QString> words{
        QStringLiteral("fonttbl"),  QStringLiteral("colortbl"),   QStringLiteral("stylesheet"),
        QStringLiteral("info"),     QStringLiteral("pict"),       QStringLiteral("object"),
        QStringLiteral("header"),   QStringLiteral("headerl"),    QStringLiteral("headerr"),
        QStringLiteral("headerf"),  QStringLiteral("footer"),     QStringLiteral("footerl"),
        QStringLiteral("footerr"),  QStringLiteral("footerf"),    QStringLiteral("footnote"),
        QStringLiteral("fldinst"),  QStringLiteral("listtable"),  QStringLiteral("listoverridetable"),
        QStringLiteral("rsidtbl"),  QStringLiteral("generator"),  QStringLiteral("themedata"),
        QStringLiteral("datastore"), QStringLiteral("latentstyles"), QStringLiteral("colorschememapping"),
        QStringLiteral("xmlnstbl"), QStringLiteral("pntext"),     QStringLiteral("pntxta"),
        QStringLiteral("pntxtb"),   QStringLiteral("nonshppict"), QStringLiteral("shp"),
    };
    return words;
}

// Control words that stand for one character.
QString CharacterOf(const QString& word)
{
    static const QHash<QString, QString> characters{
        {QStringLiteral("par"), QStringLiteral("\n")},       {QStringLiteral("line"), QStringLiteral("\n")},
        {QStringLiteral("sect"), QStringLiteral("\n")},      {QStringLiteral("page"), QStringLiteral("\n")},
        {QStringLiteral("row"), QStringLiteral("\n")},       {QStringLiteral("tab"), QStringLiteral("\t")},
        {QStringLiteral("cell"), QStringLiteral("\t")},      {QStringLiteral("emdash"), QString(QChar(0x2014))},
        {QStringLiteral("endash"), QString(QChar(0x2013))},  {QStringLiteral("bullet"), QString(QChar(0x2022))},
        {QStringLiteral("lquote"), QString(QChar(0x2018))},  {QStringLiteral("rquote"), QString(QChar(0x2019))},
        {QStringLiteral("ldblquote"), QString(QChar(0x201C))}, {QStringLiteral("rdblquote"), QString(QChar(0x201D))},
        {QStringLiteral("emspace"), QStringLiteral(" ")},    {QStringLiteral("enspace"), QStringLiteral(" ")},
        {QStringLiteral("qmspace"), QStringLiteral(" ")},
    };
    // An unknown word gives an empty string, which ReadControlWord takes as nothing to write.
    return characters.value(word);
}

bool IsHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
}

class RtfReader {
public:
    // The bottom group belongs to no brace; it keeps m_groups.back() valid for text outside all
    // braces.
    explicit RtfReader(QStringView rtf) : m_rtf(rtf) { m_groups.push_back(Group()); }

    QString Read()
    {
        while (m_pos < m_rtf.size()) {
            const QChar c = m_rtf[m_pos++];
            if (c == u'{')
                m_groups.push_back(m_groups.back());
            else if (c == u'}')
                EndGroup();
            else if (c == u'\\')
                ReadControl();
            else if (c != u'\r' && c != u'\n')
                Emit(QString(c));
        }
        // Only line breaks at the end are removed, such as the one from a final \par; those inside
        // the text stay.
        while (m_text.endsWith(u'\n'))
            m_text.chop(1);
        return m_text;
    }

private:
    struct Group {
        bool hidden = false;
        int unicodeSkip = kDefaultUnicodeSkip;
    };

    void EndGroup()
    {
        // A closing brace too many is ignored, so the bottom group is never removed.
        if (m_groups.size() > 1)
            m_groups.pop_back();
    }

    void Emit(const QString& text)
    {
        if (m_groups.back().hidden)
            return;
        if (m_pendingSkip > 0) {
            --m_pendingSkip;
            return;
        }
        m_text += text;
    }

    void ReadControl()
    {
        if (m_pos >= m_rtf.size())
            return;
        const QChar c = m_rtf[m_pos];
        if (c.isLetter() && c.unicode() < 0x80) {
            ReadControlWord();
            return;
        }
        ++m_pos;
        switch (c.unicode()) {
        case u'\\': case u'{': case u'}': Emit(QString(c)); break;
        case u'~': Emit(QString(QChar(0xA0))); break;
        case u'_': Emit(QString(QChar(0x2011))); break;
        // This mark introduces a destination that a reader may ignore if it does not know it; here
        // the rest of the group is hidden in every case.
        case u'*': m_groups.back().hidden = true; break;
        case u'\'': ReadHexByte(); break;
        case u'\r': case u'\n': Emit(QStringLiteral("\n")); break;
        default: break;
        }
    }

    void ReadControlWord()
    {
        const qsizetype start = m_pos;
        while (m_pos < m_rtf.size() && m_pos - start < kMaxControlWordLength && m_rtf[m_pos].unicode() < 0x80
               && m_rtf[m_pos].isLetter())
            ++m_pos;
        const QString word = m_rtf.mid(start, m_pos - start).toString();
        const qsizetype numberStart = m_pos;
        if (m_pos < m_rtf.size() && m_rtf[m_pos] == u'-')
            ++m_pos;
        // Eleven characters, sign included, are enough for -2147483648. A value outside int leaves
        // hasNumber false, and the number is then treated as absent.
        while (m_pos < m_rtf.size() && m_rtf[m_pos].isDigit() && m_pos - numberStart < 11)
            ++m_pos;
        bool hasNumber = false;
        const int number = m_rtf.mid(numberStart, m_pos - numberStart).toInt(&hasNumber);
        // One space after a control word belongs to the word; a second one is text.
        if (m_pos < m_rtf.size() && m_rtf[m_pos] == u' ')
            ++m_pos;

        if (HiddenDestinations().contains(word)) {
            m_groups.back().hidden = true;
        } else if (word == u"u" && hasNumber) {
            // RTF writes the number as a signed 16-bit value, so -3913 stands for 61623. The skip
            // is set after Emit, or the character itself would be dropped.
            Emit(QString(QChar(char16_t(number < 0 ? number + 0x10000 : number))));
            m_pendingSkip = m_groups.back().unicodeSkip;
        } else if (word == u"uc" && hasNumber) {
            m_groups.back().unicodeSkip = qMax(number, 0);
        } else if (word == u"bin" && hasNumber) {
            // The raw data after \bin may contain braces and backslashes, so it is jumped over
            // unread, at most to the end of the text.
            m_pos = qMin(m_pos + qMax<qsizetype>(number, 0), m_rtf.size());
        } else if (const QString character = CharacterOf(word); !character.isEmpty()) {
            Emit(character);
        }
    }

    void ReadHexByte()
    {
        qsizetype end = m_pos;
        // At most two digits are taken, so \'e91 gives the character E9 followed by the text "1".
        while (end < m_rtf.size() && end - m_pos < 2 && IsHexDigit(m_rtf[end]))
            ++end;
        const QStringView digits = m_rtf.mid(m_pos, end - m_pos);
        m_pos = end;
        // A broken escape is dropped.
        if (digits.size() != 2)
            return;
        const char raw = char(digits.toInt(nullptr, 16));
        Emit(CodePage1252::Decode(QByteArrayView(&raw, 1)));
    }

    QStringView m_rtf;
    qsizetype m_pos = 0;
    std::vector<Group> m_groups;
    // Kept outside the groups, so a brace between a Unicode character and its substitute does not
    // end the skip.
    int m_pendingSkip = 0;
    QString m_text;
};
} // namespace

QString HeadingPlainText(const QString& heading)
{
    return heading.startsWith(kRtfStart) ? RtfToPlainText(heading) : heading;
}

QString RtfToPlainText(QStringView rtf) { return RtfReader(rtf).Read(); }

/*
 * Collects the text that the RTF reader reports and ignores formatting. The handler steers the
 * reader by its answer to each control word: skip the enclosing group or read on. Text is gathered
 * over the whole read and taken once at the end.
 */
#include "platform/strings/RtfPlainText.h"

#include "platform/strings/RtfReader.h"

namespace {

class PlainTextHandler : public RtfReader::Handler {
public:
    QString TakeText()
    {
        while (m_text.endsWith(u'\n'))
            m_text.chop(1);
        // Moves the text out, so the handler is finished after this call.
        return std::move(m_text);
    }

    void GroupStart() override {}
    void GroupEnd() override {}

    RtfReader::Next Control(const RtfReader::ControlWord& word) override
    {
        // A group marked \* is skipped even when its word is known, so its content never reaches
        // Text.
        return word.ignorable || IsHidden(word.word) ? RtfReader::Next::SkipGroup : RtfReader::Next::Read;
    }

    void Text(QStringView text) override
    {
        for (const QChar c : text)
            m_text.append(c == QChar::ParagraphSeparator || c == QChar::LineSeparator ? QChar(u'\n') : c);
    }

private:
    static bool IsHidden(RtfWord word)
    {
        switch (word) {
        // These are hidden here in addition to the destinations that RtfWords itself counts as
        // hidden.
        case RtfWord::FontTable: case RtfWord::ColorTable: case RtfWord::Picture: case RtfWord::Object:
        case RtfWord::Numbering: case RtfWord::NumberingBefore: case RtfWord::NumberingAfter:
            return true;
        default:
            return RtfWords::IsHiddenDestination(word);
        }
    }

    QString m_text;
};

} // namespace

QString HeadingPlainText(const QString& heading) { return IsRichText(heading) ? RtfToPlainText(heading) : heading; }

QString RtfToPlainText(QStringView rtf)
{
    PlainTextHandler handler;
    RtfReader::Read(rtf, handler);
    return handler.TakeText();
}

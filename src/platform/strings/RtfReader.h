// Stands in for the reading half of the rich edit control's RTF streams: the one reader of the
// document texts' RTF, which hands groups, control words and characters to a handler.
#pragma once

#include "platform/strings/RtfWords.h"

#include <QString>
#include <QStringView>

// A document text is rich text when it begins with these characters, and plain text otherwise.
inline constexpr QLatin1StringView kRichTextStart("{\\rtf1");
inline bool IsRichText(QStringView text) { return text.startsWith(kRichTextStart); }

// Reads an RTF text in one pass. Characters come as text: escaped bytes through code page 1252,
// \uN with the \ucN fallback characters skipped, the character words (\par, \tab, \emdash...) as
// their characters. A control word preceded by \* in a group the handler does not know is read
// past with its group.
//
// The text is untrusted: groups nested deeper than kMaxGroupDepth are read past unseen, \binN
// skips at most the characters left, numbers are clamped to int, and a text that is truncated or
// unbalanced ends with what was read (every open group is closed); what comes after the group
// that opened the text is not read. Nothing is allocated beyond the size of the text.
class RtfReader {
public:
    static constexpr int kMaxGroupDepth = 200;

    // What the reader does with the rest of the current group after a control word.
    enum class Next { Read, SkipGroup, KeepGroup };

    struct ControlWord {
        RtfWord word = RtfWord::Unknown;
        QStringView name;
        bool hasParameter = false;
        int parameter = 0;
        // Preceded by \*: a destination that a reader that does not know it skips.
        bool ignorable = false;
        // The first word of its group (after \* if any): where a destination belongs.
        bool opensGroup = false;
    };

    class Handler {
    public:
        virtual ~Handler() = default;
        virtual void GroupStart() = 0;
        // Every started group ends, also one that was skipped or kept, or left open at the end.
        virtual void GroupEnd() = 0;
        virtual Next Control(const ControlWord& word) = 0;
        virtual void Text(QStringView text) = 0;
        // A group read past after Next::KeepGroup: its text from "{" to "}" as it stands. A group
        // that the text ends inside is not kept. GroupEnd follows.
        virtual void KeptGroup(QStringView /*group*/) {}
    };

    static void Read(QStringView rtf, Handler& handler);
};

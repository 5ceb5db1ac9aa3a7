/*
 * Lays out a section's heading line once, keeps the result by section and line, and draws or
 * measures from it until its inputs change. Draw compares the call's Signature with the stored
 * one, has LayOutHeading rebuild the layout when they differ, then turns the layout's height and
 * text span into the call's rectangle. Plain text takes the line's font while it is read; rich
 * text is read first and has the font merged over it. Prune bounds the map, whose keys are section
 * addresses.
 */
#include "pages/content/HeadingDocuments.h"

#include "model/document/VelmaroDoc.h"
#include "pages/content/PageTextDocument.h"
#include "pages/engine/LayoutFingerprint.h"
#include "pages/engine/PageContent.h"
#include "platform/strings/RtfReader.h"

#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>

#include <algorithm>
#include <vector>

namespace {
// A font description's weight 0 is the normal weight.
constexpr int kNormalWeight = 400;
constexpr int kHeaviestWeight = 1000;

Qt::Alignment QtAlignment(HeadingAlignment alignment)
{
    switch (alignment) {
    case HeadingAlignment::Left: return Qt::AlignLeft;
    case HeadingAlignment::Right: return Qt::AlignRight;
    case HeadingAlignment::Centre: break;
    }
    return Qt::AlignHCenter;
}

// Everything LayOutHeading depends on must be added here, or a change to it would go on showing
// the old layout. The rectangle counts by its width alone, so a heading that merely moves on the
// page keeps its layout.
quint64 Signature(const HeadingCall& call)
{
    const LogFont& font = call.font;
    Fingerprint f;
    f.Add(call.text);
    f.Add(font.faceName);
    for (const int value : {font.weight, int(font.italic), int(font.underline), int(font.strikeOut), int(font.charSet),
                            int(font.pitchAndFamily), call.points, int(call.alignment), call.rect.right - call.rect.left,
                            call.printer.dpiX, call.printer.dpiY})
        f.Add(quint64(quint32(value)));
    return f.Value();
}

// Zero or a negative weight gives 400, 700 stays 700 and 1200 is cut to 1000.
int Weight(const LogFont& font) { return font.weight > 0 ? std::min(int(font.weight), kHeaviestWeight) : kNormalWeight; }

// The line font's effects over a rich heading: its weight where the heading is lighter, and its
// slant, underline and strike-out where it has them; the heading's own effects stay elsewhere.
void AddFontEffects(QTextDocument& document, const LogFont& font)
{
    // Only the effects the font has are set, since merging overwrites just the properties present:
    // setting italic to false here would wipe the heading's own italics.
    QTextCharFormat effects;
    if (font.italic)
        effects.setFontItalic(true);
    if (font.underline)
        effects.setFontUnderline(true);
    if (font.strikeOut)
        effects.setFontStrikeOut(true);
    QTextCursor cursor(&document);
    cursor.select(QTextCursor::Document);
    cursor.mergeCharFormat(effects);

    const int weight = Weight(font);
    struct Light {
        int position;
        int length;
    };
    // The ranges are gathered before any is changed, because merging a format can split or join
    // the fragments being iterated. Positions stay valid in the second loop, as formatting neither
    // adds nor removes characters.
    std::vector<Light> lighter;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().fontWeight() < weight)
                lighter.push_back({fragment.position(), fragment.length()});
        }
    }
    QTextCharFormat heavier;
    heavier.setFontWeight(weight);
    for (const Light& light : lighter) {
        cursor.setPosition(light.position);
        cursor.setPosition(light.position + light.length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(heavier);
    }
}

void LayOutHeading(PageTextDocument& layout, const HeadingCall& call)
{
    const LogFont& font = call.font;
    QTextCharFormat face = FontFaceFormat(font.faceName, font.charSet, font.pitchAndFamily, call.points);
    QTextDocument& document = layout.Document();
    if (IsRichText(call.text)) {
        layout.Read(call.text, face);
        // The face is merged again after reading so that it also replaces the fonts and sizes set
        // inside the rich text.
        QTextCursor all(&document);
        all.select(QTextCursor::Document);
        all.mergeCharFormat(face);
        AddFontEffects(document, font);
    } else {
        face.setFontWeight(Weight(font));
        face.setFontItalic(font.italic);
        face.setFontUnderline(font.underline);
        face.setFontStrikeOut(font.strikeOut);
        layout.Read(call.text, face);
    }
    QTextBlockFormat alignment;
    alignment.setAlignment(QtAlignment(call.alignment));
    QTextCursor all(&document);
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(alignment);
    layout.LayOut(call.rect.right - call.rect.left);
}
} // namespace

HeadingDocuments::HeadingDocuments(const CVelmaroDoc& doc) : m_doc(doc) {}

HeadingDocuments::~HeadingDocuments() = default;

void HeadingDocuments::Prune()
{
    // The lookup goes by the address of each section still in the document, so the stored keys are
    // never dereferenced and may belong to deleted sections. Layouts are moved across, not made
    // again.
    std::unordered_map<const CPiece*, Lines> kept;
    for (int i = 0; i <= m_doc.GetLastSectionIndex(); ++i) {
        const auto found = m_headings.find(&m_doc.GetSection(i));
        if (found != m_headings.end())
            kept.insert(std::move(*found));
    }
    m_headings = std::move(kept);
}

int HeadingDocuments::Draw(DeviceContext& dc, HeadingCall& call)
{
    if (call.text.isEmpty() || !call.section)
        return 0;
    // Pruning waits for a new section to arrive while the map holds more than twice the document's
    // sections: with 10 sections, at 21 or more entries. Most calls thus skip the walk over the
    // document.
    if (!m_headings.contains(call.section) && m_headings.size() > 2 * size_t(m_doc.GetLastSectionIndex() + 1))
        Prune();
    // The line serves as an index into three slots, so it must be 0 to 2. A first visit creates
    // the slots with null layouts, which the next test catches.
    Heading& heading = m_headings[call.section][size_t(call.line)];
    const quint64 signature = Signature(call);
    if (!heading.layout || heading.signature != signature) {
        heading.layout = std::make_unique<PageTextDocument>(call.printer);
        heading.signature = signature;
        LayOutHeading(*heading.layout, call);
    }
    const PageTextDocument& layout = *heading.layout;
    if (layout.IsEmpty())
        return 0;
    const int lines = layout.LineCount();
    if (!call.measureOnly)
        layout.Draw(dc, 0, lines, call.rect.left, call.rect.top, call.rect.right);
    // Heights run upwards on the page, so the bottom is the top less the height.
    call.rect.bottom = call.rect.top - layout.Height(0, lines);
    const auto [left, right] = layout.TextSpan();
    // The right edge is set first because both offsets count from the original left: with left 100
    // and a span of 20 to 80, the result is 120 to 180.
    call.rect.right = call.rect.left + right;
    call.rect.left += left;
    return 1;
}

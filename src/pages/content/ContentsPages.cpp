#include "pages/content/ContentsPages.h"

#include "model/sections/Piece.h"
#include "model/document/TextTarget.h"
#include "model/document/VelmaroDoc.h"
#include "pages/content/RichTextBlocks.h"
#include "pages/engine/PageContent.h"
#include "pages/engine/PageEngine.h"
#include "pages/engine/PageNumbers.h"
#include "pages/engine/PageWalk.h"
#include "platform/strings/RtfPlainText.h"
#include "render/layout/LyricsFont.h"
#include "render/layout/PageUnits.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace {
// Entries stand 1.23 entry-font sizes apart; a subtitle line is 0.8 of that in a font 0.8 of the
// entry font.
constexpr double kLineSpacing = 1.23;
constexpr double kSubtitleScale = 0.8;
// An entry's text stands this far inside its column on either side.
constexpr int kTextInset = 50;
constexpr qsizetype kLongestEntry = 255;
constexpr QLatin1StringView kSubtitleIndent("   ");
// What stands for the end of a word too long for its line.
constexpr QChar kEllipsis(0x2026);
// The leader runs from two lines before the column's right edge (or before the page numbers'
// column, when that is wider) back to a line after the text, this many lines below the top of
// the entry's last line.
constexpr int kLeaderEndLines = 2;
constexpr int kLeaderStartLines = 1;
constexpr double kLeaderDrop = 0.8;
constexpr double kSubtitleLeaderDrop = 0.6;
// A dotted leader: dots of 6 units every 41; a solid one 0.07 tablature pitches wide.
constexpr int kDotWidth = 6;
constexpr int kDotLength = 6;
constexpr int kDotGap = 35;
constexpr double kSolidLeaderPitches = 0.07;
// How entries and their page numbers are drawn in their box.
constexpr unsigned kEntryFormat = DrawTextFlag::NoPrefix | DrawTextFlag::ExternalLeading | DrawTextFlag::NoClip;

struct Entry {
    enum class Kind { Title, Subtitle, Gap };
    // Where the entry belongs: the columns split between the groups' entries by their own rules.
    enum class Group { Preface, Section, Postscript };
    Kind kind = Kind::Title;
    QString text;
    // The characters of the text before its words (a running number, a subtitle's indent): the
    // lines the text wraps onto begin under its end.
    qsizetype lead = 0;
    // The text on the lines it takes in its column, each ending before the page numbers' column,
    // and how far the lines after the first begin to the right.
    QStringList wrapped;
    int indent = 0;
    // Empty on a title whose subtitle line carries the number.
    QString number;
    // Its lines' height in entry-font lines.
    double scale = 1;
    // A title keeps its subtitle, the next entry, with it.
    bool keepsNext = false;
    // What the entry counts when the table is split into two columns.
    int weight = 1;
    Group group = Group::Section;
    // The first line of its section (or chapter): the right column may begin here only.
    bool opens = true;
};

// A stored title as the table lists it: its plain text on one line, cut to length.
QString EntryText(const QString& stored)
{
    QString text = HeadingPlainText(stored);
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\r', u' ').replace(u'\n', u' ');
    return text.left(kLongestEntry);
}

std::vector<Entry> Entries(const CVelmaroDoc& doc, const PageEngine& engine)
{
    // As the page prints its number: roman in the preface, arabic from the body on.
    const auto number = [&](int page, bool preface) {
        return page > 0 ? PrintedPageNumber(doc, page, preface, engine.FrontPageOffset(), engine.PrefacePageOffset())
                        : QString();
    };
    std::vector<Entry> entries;
    const auto chapters = [&](const CheckedArray<QString>& chapterTexts, const CheckedArray<QString>& titles,
                              bool preface) {
        const size_t first = entries.size();
        const qsizetype count = std::min(chapterTexts.size(), titles.size());
        for (qsizetype i = 0; i < count; ++i) {
            Entry entry;
            entry.group = preface ? Entry::Group::Preface : Entry::Group::Postscript;
            entry.text = EntryText(titles[i]);
            if (entry.text.isEmpty())
                continue;
            const int page = preface ? engine.PrefaceChapterPage(int(i)) : engine.PostscriptChapterPage(int(i));
            entry.number = number(page, preface);
            entries.push_back(entry);
        }
        return entries.size() > first;
    };
    Entry gap;
    gap.kind = Entry::Kind::Gap;

    if (chapters(doc.prefaceChapters, doc.prefaceTitles, true)) {
        gap.group = Entry::Group::Preface;
        entries.push_back(gap);
    }
    const bool subtitles = doc.toc.includeSubtitle != 0;
    int listed = 0;
    for (int i = 0; i <= doc.GetLastSectionIndex(); ++i) {
        const CPiece& section = doc.GetSection(i);
        if (!section.printThisSection || section.leftOutOfContents)
            continue;
        ++listed;
        const QString page = number(engine.SectionFirstPage(i), false);
        const QString titleText = EntryText(section.title);
        const QString subtitleText = subtitles ? EntryText(section.subtitle) : QString();
        Entry title;
        const QString numbering = doc.toc.numberedEntries ? QString::asprintf("%3d. ", listed) : QString();
        title.text = numbering + titleText;
        title.lead = numbering.size();
        Entry subtitle;
        subtitle.kind = Entry::Kind::Subtitle;
        subtitle.text = kSubtitleIndent + subtitleText;
        subtitle.lead = kSubtitleIndent.size();
        subtitle.number = page;
        subtitle.scale = kSubtitleScale;
        if (subtitleText.isEmpty()) {
            title.number = page;
            entries.push_back(title);
        } else if (titleText.isEmpty()) {
            entries.push_back(subtitle);
        } else {
            // The title keeps its subtitle, which carries the number, with it.
            title.keepsNext = true;
            title.weight = 2;
            subtitle.weight = 0;
            subtitle.opens = false;
            entries.push_back(title);
            entries.push_back(subtitle);
        }
    }
    const size_t beforePostscript = entries.size();
    if (chapters(doc.postscriptChapters, doc.postscriptTitles, false)) {
        gap.group = Entry::Group::Postscript;
        entries.insert(entries.begin() + qsizetype(beforePostscript), gap);
    }
    return entries;
}

// Where the right column of a two-column page begins, for the entries from `first` on: the left
// column takes about half of what is left, split only where a section or a chapter begins. The
// sections are walked, adding what each counts, until they reach half of the whole; the bound is
// the number of sections walked (one more when the halves are not equal). The left column takes
// the preface chapters while fewer than the bound have been placed and the sections below the
// bound; the right column the rest, in the same order.
size_t RightColumnStart(const std::vector<Entry>& entries, size_t first)
{
    int total = 0;
    for (size_t i = first; i < entries.size(); ++i)
        total += entries[i].weight;
    const int half = total / 2;
    int sum = 0;
    int walked = 0;
    for (size_t i = first; i < entries.size() && sum < half; ++i) {
        if (entries[i].group != Entry::Group::Section)
            continue;
        sum += entries[i].weight;
        walked += entries[i].opens ? 1 : 0;
    }
    const int bound = 2 * sum == total ? walked : walked + 1;
    int prefaceEntries = 0;
    int sections = 0;
    for (size_t i = first; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        if (!entry.opens || entry.kind == Entry::Kind::Gap)
            continue;
        const bool left = entry.group == Entry::Group::Preface  ? prefaceEntries++ < bound
                          : entry.group == Entry::Group::Section ? sections++ < bound
                                                                 : false;
        if (!left)
            return i;
    }
    return entries.size();
}

// The longest start of a word that fits a width with the ellipsis after it.
QString Shortened(const QString& word, const Font& font, int width)
{
    qsizetype length = word.size();
    while (length > 0 && font.Extent(word.left(length) + kEllipsis).cx > width)
        --length;
    return word.left(length) + kEllipsis;
}

// Breaks an entry's text into lines of a width, at blanks; the lines after the first begin at its
// indent, and a word longer than a whole line is cut short.
void Wrap(Entry& entry, const Font& font, int width)
{
    const QString lead = entry.text.left(entry.lead);
    entry.indent = std::clamp(font.Extent(lead).cx, 0, width / 2);
    entry.wrapped.clear();
    QString line = lead;
    bool words = false;
    for (const QString& word : entry.text.mid(entry.lead).split(u' ', Qt::SkipEmptyParts)) {
        int room = entry.wrapped.isEmpty() ? width : width - entry.indent;
        const QString joined = words ? line + u' ' + word : line + word;
        if (font.Extent(joined).cx <= room) {
            line = joined;
            words = true;
            continue;
        }
        if (words) {
            entry.wrapped << line;
            line.clear();
            room = width - entry.indent;
        }
        const int rest = room - font.Extent(line).cx;
        line += font.Extent(word).cx <= rest ? word : Shortened(word, font, rest);
        words = true;
    }
    entry.wrapped << line;
}

int Height(const Entry& entry, int lineHeight) { return int(entry.scale * lineHeight) * int(entry.wrapped.size()); }

Pen LeaderPen(const CVelmaroDoc& doc, int tabPitch)
{
    if (doc.toc.solidLeaders)
        return Pen::Simple(PenStyle::Solid, int(kSolidLeaderPitches * std::abs(tabPitch)), kBlack);
    return Pen::Geometric(PenStyle::UserStyle, kDotWidth, kBlack, PenCap::Round, PenJoin::Round, {kDotLength, kDotGap});
}
} // namespace

void ContentsPages::Draw(PageWalk& walk, const ContentsCall& call)
{
    const bool frontMatter = !call.atEnd;
    const int limit = walk.Area().bottom;
    if (!m_doc.contentsHeader.isEmpty()) {
        TextBlockCall header;
        header.text = m_doc.contentsHeader;
        header.target = TextTargetContentsHeader;
        header.frontMatter = frontMatter;
        m_blocks.Draw(walk, header);
        if (walk.Stopped())
            return;
    }

    const PageEngine& engine = walk.Engine();
    const int points = PageUnits::BoundedPoints(m_doc.toc.entrySize);
    const int entryHeight = PageUnits::FontHeight(points);
    const Font entryFont(FontDescription(m_doc.composerFont, entryHeight));
    const Font subtitleFont(FontDescription(m_doc.composerFont, int(kSubtitleScale * entryHeight)));
    const int lineHeight = int(kLineSpacing * PageUnits::PointsToUnits(points));
    const bool leaders = m_doc.toc.dottedLeaders || m_doc.toc.solidLeaders;
    const Pen leaderPen = LeaderPen(m_doc, engine.PrintTabPitch());
    const bool twoColumns = m_doc.toc.twoColumns != 0;
    const int columnGap = entryFont.Extent(u"0").cx;
    const auto fontOf = [&](const Entry& entry) -> const Font& {
        return entry.kind == Entry::Kind::Subtitle ? subtitleFont : entryFont;
    };
    // The page numbers keep a column of their own at the columns' right, as wide as the widest:
    // the leaders end before it, and the texts wrap before it.
    std::vector<Entry> entries = Entries(m_doc, engine);
    int numbers = 0;
    for (const Entry& entry : entries)
        numbers = std::max(numbers, fontOf(entry).Extent(entry.number).cx);
    const int width = walk.Area().right - walk.Area().left;
    const int columnWidth = twoColumns ? width / 2 - columnGap : width;
    const int numberColumn = numbers + columnGap;
    for (Entry& entry : entries)
        Wrap(entry, fontOf(entry), columnWidth - 2 * kTextInset - numberColumn);
    DeviceContext& dc = walk.Dc();

    size_t next = 0;
    for (;;) {
        const DcRect area = walk.Area();
        const bool drawn = walk.IsDrawnPage();
        const int pageTop = walk.ContentTop();
        const int tableTop = area.top;
        const int middle = (area.left + area.right) / 2;
        const std::array<std::pair<int, int>, 2> columns{
            std::pair{area.left, twoColumns ? middle - columnGap : area.right}, std::pair{middle + columnGap, area.right}};
        const size_t rightStart = twoColumns ? RightColumnStart(entries, next) : entries.size();
        int column = 0;
        int y = tableTop;
        int lowest = tableTop;
        for (; next < entries.size(); ++next) {
            const Entry& entry = entries[next];
            if (twoColumns && column == 0 && next >= rightStart) {
                column = 1;
                y = tableTop;
            }
            if (entry.kind == Entry::Kind::Gap) {
                if (y != tableTop)
                    y -= lineHeight;
                continue;
            }
            // An entry at the top of a page is placed whatever its room.
            const int height = Height(entry, lineHeight);
            const int room =
                height + (entry.keepsNext && next + 1 < entries.size() ? Height(entries[next + 1], lineHeight) : 0);
            bool fits = y - room >= limit || y >= pageTop;
            if (!fits && twoColumns && column == 0) {
                column = 1;
                y = tableTop;
                fits = y - room >= limit || y >= pageTop;
            }
            if (!fits)
                break;
            if (drawn) {
                const auto [left, right] = columns[size_t(column)];
                const bool subtitle = entry.kind == Entry::Kind::Subtitle;
                const Font& font = fontOf(entry);
                const ScopedFont selected(dc, font);
                const int step = int(entry.scale * lineHeight);
                DcRect box{left + kTextInset, y, right - kTextInset, y - step};
                for (qsizetype i = 0; i < entry.wrapped.size(); ++i) {
                    if (i > 0)
                        box = {left + kTextInset + entry.indent, box.top - step, box.right, box.bottom - step};
                    DcRect text = box;
                    dc.DrawText(entry.wrapped[i], text, kEntryFormat);
                }
                if (leaders && !entry.number.isEmpty()) {
                    // After the last line, where there is room before the numbers' column.
                    const int from = std::min(right - kLeaderEndLines * lineHeight, box.right - numberColumn);
                    const int to = box.left + font.Extent(entry.wrapped.back()).cx + kLeaderStartLines * lineHeight;
                    if (to < from) {
                        const ScopedPen pen(dc, leaderPen);
                        const int leaderY = box.top - int((subtitle ? kSubtitleLeaderDrop : kLeaderDrop) * lineHeight);
                        dc.MoveTo(from, leaderY);
                        dc.LineTo(to, leaderY);
                    }
                }
                if (!entry.number.isEmpty()) {
                    DcRect last{left + kTextInset, box.top, box.right, box.bottom};
                    dc.DrawText(entry.number, last, kEntryFormat | DrawTextFlag::Right);
                }
            }
            y -= height;
            lowest = std::min(lowest, y);
        }
        if (drawn && twoColumns && lowest < tableTop) {
            const ScopedPen pen(dc, leaderPen);
            dc.MoveTo(middle, tableTop);
            dc.LineTo(middle, lowest);
        }
        if (next >= entries.size()) {
            walk.Area().top = lowest;
            return;
        }
        // Only the front table's pages come before the body and lower its page numbers.
        if (frontMatter)
            walk.LowerFrontOffset();
        if (!walk.BreakPage({frontMatter}))
            return;
    }
}

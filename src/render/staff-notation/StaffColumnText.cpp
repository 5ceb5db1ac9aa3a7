#include "render/staff-notation/StaffColumnText.h"

#include "model/bars/Bar.h"
#include "model/bars/NoteFlags.h"
#include "render/BarDrawParams.h"
#include "render/ClipWidening.h"
#include "render/DrawnElement.h"
#include "render/staff-notation/StaffChord.h"
#include "render/staff-notation/StaffColumnArgs.h"
#include "render/staff-notation/StaffGeometry.h"
#include "render/staff-notation/StaffGlyphs.h"

#include <QStringList>
#include <algorithm>

namespace {
using namespace StaffGeometry;
namespace SG = StaffGlyphs;

constexpr qsizetype kMaxTextLength = 255;
const QString kLineBreak = QStringLiteral("\r\n");
const QString kBlank = QStringLiteral(" ");
// An empty text is measured as this letter.
const QString kMeasuredWhenEmpty = QStringLiteral("A");
// Texts below the staff start one pitch under its bottom line, above it one pitch over its top.
constexpr int kBelowStaffPitches = 5;
// Notes from the half note on have stems.
constexpr quint8 kLowestStemmedSign = '2';
// Figure lines are 0.9 tablature pitches apart.
constexpr double kFigureLineStep = 0.9;
constexpr int kClipShiftWidths = 2;

bool IsFigureAccidental(QChar c)
{
    const int code = c.unicode();
    for (const int raise : {0, SG::kFigureStyleOffset, 2 * SG::kFigureStyleOffset}) {
        if (code >= SG::kFigureFirstAccidental + raise && code <= SG::kFigureLastAccidental + raise)
            return true;
    }
    return false;
}

// A figure with an accidental gets a blank on the accidental's other side, so that its digit
// stays under the column; the characters take the form of the staff style. A "#" is the sharp.
QString FigureLine(QString line, int style)
{
    line.replace(QChar(SG::kWrittenFigureSharp), QChar(SG::kFigureSharp));
    if ((line.size() == 2 || line.size() == 3) && std::any_of(line.begin(), line.end(), IsFigureAccidental)) {
        if (IsFigureAccidental(line.front()))
            line.append(kBlank);
        else
            line.prepend(kBlank);
    }
    const int raise = SG::FigureRaise(style);
    for (QChar& c : line) {
        if (c != kBlank.front() && c.unicode() + raise <= 0xFF)
            c = QChar(char16_t(c.unicode() + raise));
    }
    return line;
}

// How far the notes the text keeps clear of reach: the line's, else the column's own.
StaffRoom::StepReach NotesReach(const StaffColumnArgs& args, const StaffChord& chord, bool stemUp)
{
    if (args.notesReach)
        return *args.notesReach;
    StaffRoom::StepReach reach;
    if (chord.HasNote(0) && !(chord.RhythmWord() & NoteFlags::Rest)) {
        const quint8 sign = chord.DrawnSign(args.continuo);
        const bool stemmed = sign >= kLowestStemmedSign && sign != BarColumn::kBlank;
        reach.Add(StaffRoom::ColumnStepReach(chord.Top(), chord.Bottom(), stemmed, stemUp,
                                             chord.RhythmWord() & SG::Bits::AnyColumnMark));
    }
    return reach;
}

// The y of the first line of text (below the staff) or of its last (above it): a pitch from the
// staff and the distance asked for, or further, where the notes reach further.
int TextStart(const BarDrawParams& params, const StaffColumnArgs& args, const StaffRoom::StepReach& reach,
              const TextMetrics& metrics, int y)
{
    const int p = params.linePitch;
    const int e = args.lyricDistance;
    // Away from the staff: the sign of the pitch below it, the other above it.
    const int down = p < 0 ? -1 : 1;
    const int clearance = int(StaffRoom::kTextClearance * std::abs(params.tabPitch));
    const auto further = [](int a, int b, int direction) { return direction < 0 ? std::min(a, b) : std::max(a, b); };
    if (!args.textsAbove) {
        const int clear = Trunc(y + reach.lowest * p * 0.5) + down * (clearance + metrics.ascent);
        return further(y + kBelowStaffPitches * p + e, clear, down);
    }
    const int clear = Trunc(y + reach.highest * p * 0.5) - down * (clearance + metrics.descent);
    return further(y - p - e, clear, -down);
}
} // namespace

std::optional<DcRect> DrawStaffColumnText(DeviceContext& dc, const CBar& bar, const BarDrawParams& params,
                                          const StaffColumnArgs& args, const StaffChord& chord, bool stemUp, int x,
                                          int y)
{
    const int column = bar.GetCurrentColumn();
    const QString text = bar.GetColumnText(column).left(kMaxTextLength);
    if (text.isEmpty() && args.drawLyrics)
        return std::nullopt;
    const ScopedFont font(dc, args.lyricFont);
    const TextMetrics metrics = dc.GetTextMetrics();
    const int descent = -metrics.descent;
    const int start = TextStart(params, args, NotesReach(args, chord, stemUp), metrics, y);

    QStringList lines = text.split(kLineBreak);
    for (QString& line : lines) {
        if (line.isEmpty())
            line = kBlank;
    }
    const QStringList measured = text.isEmpty() ? QStringList{kMeasuredWhenEmpty} : lines;
    const TextExtent blank = dc.GetTextExtent(kBlank);
    const int h = blank.cy;
    int width = blank.cx;
    for (const QString& line : measured)
        width = std::max(width, dc.GetTextExtent(line).cx);

    // A text at the drawing's edge reaches past it.
    const ScopedClipWidening right(dc, column == bar.GetLastColumn() && args.clipShiftLast ? kClipShiftWidths * width : 0);
    const ScopedClipWidening left(dc, column == 0 && args.clipShiftFirst ? -kClipShiftWidths * width : 0);

    int step = args.continuo ? Trunc(kFigureLineStep * params.tabPitch + 0.5) : -h;
    if (args.textsAbove)
        step = -step;
    // Below the staff the first line comes first; above it the last line stands at the start.
    const auto lineY = [&](qsizetype i) { return start + int(args.textsAbove ? lines.size() - 1 - i : i) * step; };

    if (args.continuo) {
        if (!text.isEmpty()) {
            for (qsizetype i = 0; i < lines.size(); ++i) {
                const ScopedElement element(dc, ElementKind::Figure);
                dc.TextOut(x, lineY(i), FigureLine(lines[i], params.staffStyle));
            }
        }
        return std::nullopt;
    }
    const int k = int(text == kLineBreak ? lines.size() : lines.size() - 1);
    // From the first line, the highest, down: above the staff the lines stand over the start.
    const int first = lineY(0);
    const DcRect rect{x - width / 2, first + h + descent, x + width / 2, first - k * h + descent};
    if (args.drawLyrics && !text.isEmpty()) {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const ScopedElement element(dc, ElementKind::Lyric);
            dc.TextOut(x, lineY(i), lines[i]);
        }
    }
    return rect;
}

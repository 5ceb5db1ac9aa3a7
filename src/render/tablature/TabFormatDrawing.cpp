#include "render/tablature/TabFormatDrawing.h"

#include "model/bars/NoteFlags.h"
#include "model/tablature/StaffLinesOption.h"
#include "model/tablature/TabFormat.h"
#include "render/tablature/GermanTabLayout.h"
#include "render/tablature/GermanTabSigns.h"
#include "render/tablature/TabDrawingStringIds.h"
#include "render/tablature/TabGlyphs.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
using Note = TabColumnPainter::Note;
using Tab = BarColumn::Tab;

// Screen lines outside the staff: above it (Italian bass courses) and below it.
constexpr int kLineAboveStaff = 1;
constexpr int kLineBelowStaff = 8;
constexpr int kSecondLineBelowStaff = 9;

constexpr bool InRange(int c, int first, int last) { return c >= first && c <= last; }

// Ledger lines, in line pitches: their half width and height.
constexpr double kTopLedgerHalfWidth = 0.7;
constexpr double kTopLedgerAboveY0 = -0.8;
constexpr double kBottomLedgerHalfWidth = 1 / 1.5;
// Short lines over and under bass characters, half width in line pitches: a little wider than the
// character, and short enough that the lines of basses in neighbouring columns stay apart and
// can be counted.
constexpr double kBassLineHalfWidth = 0.4;

// ---- Courses written as numbers: Italian, Spanish, Neapolitan ----
class NumberFormat : public TabFormatDrawing {
public:
    using TabFormatDrawing::TabFormatDrawing;
    void DrawCourse(TabColumnPainter& column, int line, const Note& note) const override;

private:
    // Frets 10 to 12 are single glyphs of a lute-tablature font: the standard face has one glyph
    // for all three and tells them apart by dashes above it.
    static constexpr double kNumberRaise = 0.1;
    static constexpr double kDashGap = 0.3;
    // How far into the room above the number its dashes stand.
    static constexpr double kDashShare = 0.4;
};

void NumberFormat::DrawCourse(TabColumnPainter& column, int line, const Note& note) const
{
    using namespace TabGlyphs;
    const int x = column.X();
    const int baseline = column.Baseline(line);
    const int y = column.Pitches(baseline, kNumberRaise);
    if (note.Holds()) {
        const int c = note.character;
        const bool singleGlyph = column.LuteFont() && InRange(c, kFirstTwoDigitFret, kFret12);
        QString text = TabColumnPainter::CharText(c);
        if (singleGlyph)
            text = TabColumnPainter::CharText(column.IsStandardFace() ? kFirstTwoDigitFret : c);
        else if (InRange(c, '0', kLastTwoDigitFret))
            text = QString::number(c - '0');
        // Other characters are never bracketed.
        const bool bracketed = singleGlyph || InRange(c, '0', kLastTwoDigitFret) || c == kDeadNote;
        column.Text(x, y, text, bracketed ? note.flags : 0);
        if (singleGlyph && column.IsStandardFace()) {
            // The dashes stand in the room between the number and a number on the line above (the
            // same height, a pitch further), clear of both and nearer their own.
            const QString dash = TabColumnPainter::CharText(kDash);
            const QRectF number = column.TextInk(x, y, text);
            const double up = -column.Pitch();
            const double edge = up > 0 ? number.bottom() : number.top();
            const double aboveEdge = (up > 0 ? number.top() : number.bottom()) + up;
            const double at = edge + (aboveEdge - edge) * kDashShare;
            const int dashY = baseline + int(std::lround(at - column.TextInk(x, baseline, dash).center().y()));
            if (c == kFret11) {
                column.Text(x, dashY, dash);
            } else if (c == kFret12) {
                column.Text(column.Pitches(x, kDashGap), dashY, dash);
                column.Text(column.Pitches(x, -kDashGap), dashY, dash);
            }
        }
    }
    column.Fingerings(note, x, y, column.Params().tabFormat, line);
}

// Italian and Spanish bass courses, in their one bass place: the course number, or the stopped fret
// with short lines.
constexpr int kCourseNumberForm = 4;
constexpr int kStoppedForm = 1;
// Capitals name the stopped eighth course ('A' to 'H'); the numbered formats have no sign for
// the stopped courses below it.
constexpr int kLowestStopped = 'A';
constexpr int kHighestStopped = 'H';
constexpr int kLastCapital = 'P';

// An open course with two or three lines is the numbered course: the character and form drawn.
std::pair<int, int> NumberedForm(int c, int form)
{
    if ((form == 2 || form == 3) && c == '0')
        return {'0' + form, kCourseNumberForm};
    return {c, form};
}

bool NumberedShows(int character, quint32 flags)
{
    const auto [c, form] = NumberedForm(character, NoteFlags::BassForm(flags));
    if (form == kCourseNumberForm)
        return InRange(c, '0', '9');
    if (InRange(c, kHighestStopped + 1, kLastCapital))
        return false;
    const bool marked = form == kStoppedForm || form == 2 || form == 3;
    return form == kStoppedForm || InRange(c, kLowestStopped, kHighestStopped) || (!marked && c < kLowestStopped);
}

struct NumberedBass {
    double baseline;       // in line pitches from y0
    double secondLine;     // the second line of a stopped bass, in line pitches from the baseline
};

void DrawNumberedBass(TabColumnPainter& column, int line, const NumberedBass& bass)
{
    constexpr int kFirstNumberedCourse = 7;  // "0" is the seventh course
    constexpr int kFirstGlyphCourse = '3';   // from the tenth course on: glyphs or two digits
    constexpr double kLineAbove = -0.4;
    Note note = column.At(line);
    if (!note.Holds())
        note = column.AtPosition(Tab::kSecondBassRow);
    if (!note.Holds() || !NumberedShows(note.character, note.flags))
        return;
    const ColouredNote colour = column.Coloured(note);
    auto [c, form] = NumberedForm(note.character, NoteFlags::BassForm(note.flags));
    const int x = column.X();
    const double yb = column.Y0() + bass.baseline * column.Pitch();
    const int y = int(yb);
    if (form == kCourseNumberForm) {
        const QString text = c < kFirstGlyphCourse || column.LuteFont()
                                 ? TabColumnPainter::CharText(c + kFirstNumberedCourse)
                                 : QString::number(c - '0' + kFirstNumberedCourse);
        column.Text(x, y, text, note.flags);
        return;
    }
    column.Text(x, y, TabColumnPainter::CharText(InRange(c, kLowestStopped, kHighestStopped) ? c - kLowestStopped + '0' : c));
    column.ShortLine(column.Pitches(yb, kLineAbove), kBassLineHalfWidth);
    // A stopped bass: a second line.
    if (form == kStoppedForm || c >= kLowestStopped)
        column.ShortLine(column.Pitches(yb, bass.secondLine), kBassLineHalfWidth);
}

// Italian and Spanish write one bass of a column.
class NumberedBassFormat : public NumberFormat {
public:
    using NumberFormat::NumberFormat;
    bool ShowsBass(int character, quint32 flags) const override { return NumberedShows(character, flags); }
};

class ItalianFormat final : public NumberedBassFormat {
public:
    ItalianFormat()
        : NumberedBassFormat({.missingLinesOnTop = true,
                              .signsBelowStaff = true,
                              .shortStaffBassMessage = IDS_TAB_ITALIAN_SHORT_STAFF_BASSES,
                              .leftOutCourseMessage = IDS_TAB_ITALIAN_SIXTH_COURSE,
                              .secondBassMessage = IDS_TAB_ITALIAN_SECOND_BASS,
                              .lowBassMessage = IDS_TAB_ITALIAN_LOW_BASS})
    {
    }

    void DrawLedgerLines(TabColumnPainter& column, int line) const override
    {
        constexpr int kTopLine = Tab::kFirstCourse;
        const int missing = column.StaffLineVariant();
        if ((missing == StaffLinesOption::Five && line == kTopLine)
            || (missing == StaffLinesOption::Four && line == kTopLine + 1))
            column.ShortLine(column.Pitches(column.Y0(), kTopLedgerAboveY0), kTopLedgerHalfWidth);
    }

    std::span<const int> BassLines(int staffLineVariant) const override
    {
        static constexpr int kLines[] = {kLineAboveStaff};
        return staffLineVariant == StaffLinesOption::Six ? kLines : std::span<const int>();
    }
    void DrawBassCourse(TabColumnPainter& column, int line) const override { DrawNumberedBass(column, line, {-0.4, 0}); }
};

// The formats whose staves leave out their bottom lines.
class BottomLedgers {
public:
    static void Draw(TabColumnPainter& column, int line)
    {
        const int missing = column.StaffLineVariant();
        const int top = column.Y() + column.SpaceShift();
        // Drawn from right to left, as the lines of the staff above them.
        const double halfWidth = -kBottomLedgerHalfWidth;
        if (line == Tab::kSixthCourse && missing != StaffLinesOption::Six) {
            column.ShortLine(column.Pitches(top, 5), halfWidth);
            if (missing == StaffLinesOption::Four)
                column.ShortLine(column.Pitches(top, 4), halfWidth);
        } else if (line == Tab::kSixthCourse - 1 && missing == StaffLinesOption::Four) {
            column.ShortLine(column.Pitches(top, 4), halfWidth);
        }
    }
};

class SpanishFormat final : public NumberedBassFormat {
public:
    SpanishFormat()
        : NumberedBassFormat({.secondBassMessage = IDS_TAB_SPANISH_SECOND_BASS, .lowBassMessage = IDS_TAB_SPANISH_LOW_BASS})
    {
    }

    std::span<const int> BassLines(int) const override
    {
        static constexpr int kLines[] = {kLineBelowStaff};
        return kLines;
    }
    void DrawBassCourse(TabColumnPainter& column, int line) const override
    {
        DrawNumberedBass(column, line, {6.6, -0.85});
    }
};

class NeapolitanFormat final : public NumberFormat {
public:
    NeapolitanFormat()
        : NumberFormat({.highFretMessage = IDS_TAB_NEAPOLITAN_HIGH_FRET,
                        .bassCourseMessage = IDS_TAB_NEAPOLITAN_BASS_COURSES})
    {
    }
};

// ---- French letters ----
constexpr int kLastCourseDigit = '7';

class FrenchFormat final : public TabFormatDrawing {
public:
    FrenchFormat()
        : TabFormatDrawing({.lettersOnSpaces = true,
                            .shortStaffBassMessage = IDS_TAB_FRENCH_SHORT_STAFF_BASSES,
                            .lowBassMessage = IDS_TAB_FRENCH_LOW_BASS})
    {
    }

    void DrawCourse(TabColumnPainter& column, int line, const Note& note) const override;
    std::span<const int> BassLines(int staffLineVariant) const override;
    void DrawBassCourse(TabColumnPainter& column, int line) const override;
    // The numbered courses go down to the 14th.
    bool ShowsBass(int character, quint32 flags) const override
    {
        return NoteFlags::BassForm(flags) != kCourseNumberForm || character <= kLastCourseDigit;
    }

private:
    static int Letter(const TabColumnPainter& column, int character);
};

// The alternative shape the document asks for, drawn with the standard face only.
int FrenchFormat::Letter(const TabColumnPainter& column, int character)
{
    return column.IsStandardFace() ? TabGlyphs::FrenchAlternative(character, column.Params().alternativeLetters)
                                   : character;
}

void FrenchFormat::DrawCourse(TabColumnPainter& column, int line, const Note& note) const
{
    const int x = column.X();
    const int y = column.Baseline(line);
    if (note.Holds()) {
        int c = Letter(column, note.character);
        // Lute-tablature faces join letters to the notes on the neighbouring courses: ascenders
        // under a note and descenders over one are shortened, which would run into it.
        if (column.LuteFont()) {
            const bool above = line > Tab::kFirstCourse && column.HoldsNote(line - 1);
            c = TabGlyphs::FrenchContextual(c, above, column.HoldsNote(line + 1));
        }
        column.Text(x, y, TabColumnPainter::CharText(c), note.flags);
    }
    column.Fingerings(note, x, y, TabFormat::French, line);
}

std::span<const int> FrenchFormat::BassLines(int staffLineVariant) const
{
    static constexpr int kLines[] = {kLineBelowStaff, kSecondLineBelowStaff};
    return staffLineVariant == StaffLinesOption::Six ? kLines : std::span<const int>();
}

void FrenchFormat::DrawBassCourse(TabColumnPainter& column, int line) const
{
    constexpr int kFirstCapital = 'A';
    constexpr int kLastCapital = 'P';
    constexpr int kCapitalGlyphs = 224;
    constexpr int kNumberedCourseGlyphs = 16; // "1" to "7" become "A" to "G"
    constexpr int kBassLineGlyphs = 'H';      // "H" to "J": one to three lines over a letter
    constexpr double kStart = 6.3;
    constexpr double kDrop = 0.4;
    constexpr double kSmallDrop = 0.1;
    constexpr double kFirstLineOverNumber = -0.5;
    constexpr double kFirstLineOverLetter = -0.35;
    constexpr double kLineGap = 0.5;
    constexpr double kStandardGlyphDrop[] = {0, 0.1, 0.45, 0.8};
    constexpr int kNumberedAsLines = '3';

    const Note note = column.At(line);
    if (!note.Holds() && note.flags == 0)
        return;
    if (note.Holds() && !ShowsBass(note.character, note.flags))
        return;
    const ColouredNote colour = column.Coloured(note);
    const int p = column.Pitch();
    const int s = column.SpaceShift();
    const int x = column.X();
    const bool morvale = column.HasFace(kFaceMorvale);
    const bool lute = column.LuteFont();
    int c = Letter(column, note.character);
    const int form = NoteFlags::BassForm(note.flags);
    const bool digit = InRange(c, '0', kLastCourseDigit);
    const bool lineForm = InRange(form, 1, 3);
    const bool noteAbove = column.HoldsNote(line - 1);

    double yb = column.Y0() + kStart * p;
    if (line == kSecondLineBelowStaff)
        yb += p;
    if (digit || lineForm)
        yb += morvale ? p : kDrop * p;
    if (noteAbove && !column.IsStandardFace())
        yb += line == kLineBelowStaff && morvale && (digit || lineForm) ? p : kDrop * p;

    // Short lines over the letter, each pushing the letter one gap further down.
    auto linesOver = [&](int count, double first) {
        for (int i = 0; i < count; ++i) {
            column.ShortLine(column.Pitches(yb + s, first), kBassLineHalfWidth);
            yb += kLineGap * p;
        }
    };

    if (form == kCourseNumberForm && c == '0') {
        c = 'a';
        if (lute)
            yb += kSmallDrop * p;
    } else if (form == kCourseNumberForm && digit) {
        if (lute) {
            c += kNumberedCourseGlyphs;
        } else if (c <= kNumberedAsLines) {
            linesOver(c - '0', kFirstLineOverNumber);
            c = 'a';
        }
    } else if (lineForm) {
        if ((note.flags & NoteFlags::BassGlyph) && lute) {
            column.Text(x, Trunc(yb + s), TabColumnPainter::CharText(kBassLineGlyphs + form - 1));
            yb += (column.IsStandardFace() ? kStandardGlyphDrop[form] : kSmallDrop) * p;
        } else {
            linesOver(form, kFirstLineOverLetter);
        }
    } else if (lute) {
        const bool joined = noteAbove || line == kSecondLineBelowStaff;
        if (InRange(c, kFirstCapital, kLastCapital)) {
            c = c - kFirstCapital + kCapitalGlyphs;
            if (joined)
                yb += kSmallDrop * p;
        } else if (joined && (c == 'b' || c == 'd')) {
            c = TabGlyphs::FrenchContextual(c, true, false);
        }
    }
    const int y = Trunc(yb + s);
    if (note.Holds())
        column.Text(x, y, TabColumnPainter::CharText(c), note.flags);
    column.Fingerings(note, x, y, TabFormat::French, kLineBelowStaff);
}

// ---- German letters ----
class GermanFormat final : public TabFormatDrawing {
public:
    explicit GermanFormat(int variant)
        : TabFormatDrawing({.lettersInRows = true,
                            .highFretMessage = IDS_TAB_GERMAN_HIGH_FRET,
                            .bassCourseMessage = IDS_TAB_GERMAN_BASS_COURSES}),
          m_variant(variant)
    {
    }

    void DrawLedgerLines(TabColumnPainter&, int) const override {}
    void DrawCourse(TabColumnPainter& column, int line, const Note& note) const override;

private:
    const int m_variant;
};

void GermanFormat::DrawCourse(TabColumnPainter& column, int line, const Note& note) const
{
    using namespace GermanTabLayout;
    // The sign comes from the stored fret, so that frets beyond the table of the caret's
    // characters are drawn too.
    const std::optional<GermanTabSigns::Sign> sign =
        GermanTabSigns::Of(column.ShownPosition(line), m_variant, column.StoredCharacter(line) - '0');
    if (!sign)
        return;
    const int x = column.X();
    const int y = column.Baseline(line);
    const QString letter = TabColumnPainter::CharText(GermanTabSigns::Glyph(sign->character, column.LuteFont()));
    // Strokes are measured in the letters' font: up is the way from the baseline to the tops.
    const double em = -column.Params().tabFontHeight;
    const int up = column.Pitch() < 0 ? 1 : -1;
    // Rounded away from the letter, so that a stroke keeps all its clearance.
    const auto over = [&](double height) { return y + up * int(std::ceil(height * em)); };
    const int halfLength = int(kStrokeHalfLength * em);
    const int width = std::max(int(kStrokeWidth * em), 1);
    // The first stroke keeps its width clear of the letter's top, a letter without ink the small
    // letters' height.
    const QRectF ink = column.TextInk(x, y, letter);
    const double top = ink.isEmpty() ? kSmallLetterHeight : (up > 0 ? ink.bottom() - y : y - ink.top()) / em;
    const double first = top + kStrokeClearance + kStrokeWidth / 2;
    for (int stroke = 0; stroke < sign->strokes; ++stroke) {
        QPoint from(x - halfLength, over(first + stroke * kSecondStroke));
        QPoint to(x + halfLength, from.y());
        if (sign->character == '1' && m_variant == 0) {
            from.setY(over(kOneStrokeFrom + stroke * kSecondStroke));
            to.setY(over(kOneStrokeTo + stroke * kSecondStroke));
        }
        column.Line(from, to, width);
    }
    column.Text(x, y, letter, note.flags);
}
} // namespace

int TabFormatDrawing::FirstCourseLine(int staffLineVariant) const
{
    // A staff without its top lines has no room for the line over its second.
    return MissingLinesOnTop() && staffLineVariant == StaffLinesOption::Four ? Tab::kFirstCourse + 1 : Tab::kFirstCourse;
}

void TabFormatDrawing::DrawLedgerLines(TabColumnPainter& column, int line) const
{
    BottomLedgers::Draw(column, line);
}

const TabFormatDrawing& TabFormatDrawing::Of(int tabFormat)
{
    static const ItalianFormat italian;
    static const FrenchFormat french;
    static const SpanishFormat spanish;
    static const NeapolitanFormat neapolitan;
    static const std::array<GermanFormat, TabFormat::kGermanVariants> german{GermanFormat(0), GermanFormat(1),
                                                                             GermanFormat(2)};
    switch (TabFormat::Base(tabFormat)) {
    case TabFormat::Italian: return italian;
    case TabFormat::Spanish: return spanish;
    case TabFormat::Neapolitan: return neapolitan;
    case TabFormat::German: return german[size_t(TabFormat::GermanVariant(tabFormat))];
    default: return french;
    }
}

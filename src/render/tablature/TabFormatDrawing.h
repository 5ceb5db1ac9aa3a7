// What the tablature formats draw differently: one object per format says where its missing staff
// lines are, which notes it cannot show, how it writes the character of a course and its bass
// courses, and where it needs ledger lines.
#pragma once

#include "render/tablature/TabColumnPainter.h"

#include <span>

class TabFormatDrawing {
public:
    // The object of a section's TabFormat (the German variant included).
    static const TabFormatDrawing& Of(int tabFormat);

    virtual ~TabFormatDrawing() = default;
    TabFormatDrawing(const TabFormatDrawing&) = delete;
    TabFormatDrawing& operator=(const TabFormatDrawing&) = delete;

    // Staves with fewer lines leave out the top lines (else the bottom ones).
    bool MissingLinesOnTop() const { return m_traits.missingLinesOnTop; }
    // Letters may stand between the lines (the section's letters-on-spaces switch).
    bool LettersOnSpaces() const { return m_traits.lettersOnSpaces; }
    // The signs of the rhythm position stand below the staff even without a rhythm sign.
    bool SignsBelowStaff() const { return m_traits.signsBelowStaff; }
    // The letters stand in rows without staff lines (German tablature, GermanTabLayout): the bar
    // lines reach over every row, the rhythm signs keep the size of the tablature pitch.
    bool LettersInRows() const { return m_traits.lettersInRows; }
    // The messages for the notes the format leaves out, each naming the first measure holding such
    // notes (UnshownTabNotes); 0 where the format shows them all.
    // Frets above the 12th, which the format has no characters for.
    int HighFretMessage() const { return m_traits.highFretMessage; }
    // The bass courses, which the format does not write.
    int BassCourseMessage() const { return m_traits.bassCourseMessage; }
    // Bass courses on a staff of five or four lines, which has no room for them.
    int ShortStaffBassMessage() const { return m_traits.shortStaffBassMessage; }
    // A course line that a staff of four lines leaves out.
    int LeftOutCourseMessage() const { return m_traits.leftOutCourseMessage; }
    // A second bass struck with another, where the format has one bass place.
    int SecondBassMessage() const { return m_traits.secondBassMessage; }
    // Bass courses below those the format has signs for.
    int LowBassMessage() const { return m_traits.lowBassMessage; }

    // The course lines (2 to 7) a staff of a StaffLinesOption shows: from this one down.
    int FirstCourseLine(int staffLineVariant) const;
    // Short lines for a note on a line that the staff leaves out; by default the bottom lines.
    virtual void DrawLedgerLines(TabColumnPainter& column, int line) const;
    // The note of a course line (2 to 7), its character and marks.
    virtual void DrawCourse(TabColumnPainter& column, int line, const TabColumnPainter::Note& note) const = 0;
    // The screen lines of the bass places below or above a staff of a StaffLinesOption, and the note
    // of one of them. A format with one place draws the first bass row's note there, or the second
    // row's when the first holds none.
    virtual std::span<const int> BassLines(int /*staffLineVariant*/) const { return {}; }
    virtual void DrawBassCourse(TabColumnPainter& /*column*/, int /*line*/) const {}
    // Whether the format has a sign for a bass note, by its character in the format and its flags.
    virtual bool ShowsBass(int /*character*/, quint32 /*flags*/) const { return true; }

protected:
    struct Traits {
        bool missingLinesOnTop = false;
        bool lettersOnSpaces = false;
        bool signsBelowStaff = false;
        bool lettersInRows = false;
        int highFretMessage = 0;
        int bassCourseMessage = 0;
        int shortStaffBassMessage = 0;
        int leftOutCourseMessage = 0;
        int secondBassMessage = 0;
        int lowBassMessage = 0;
    };
    explicit TabFormatDrawing(const Traits& traits) : m_traits(traits) {}

private:
    const Traits m_traits;
};

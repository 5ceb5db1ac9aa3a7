// The geometry of one beamed group of a staff-notation bar, decided from the group's first column:
// the stem directions at both ends, the slope and start of the beam line, the thickness and gap
// of the beams, the stem offsets, and the group's later columns.
#pragma once

#include <QRectF>
#include <QtGlobal>
#include <vector>

class CBar;
struct BarDrawParams;
struct StaffColumnArgs;

// The values of a staff that the geometry depends on; a group made with others is made again.
struct StaffBeamInputs {
    float spacingUnit = 0;
    int linePitch = 0;
    int tabPitch = 0;
    int style = 1;
    int headWidth = 0;
    int clef = 1;
    bool continuo = false;
    bool showHidden = false;
    // The ink of every accidental a note at step 0 may show next to its head at x 0: a beam keeps
    // clear of the accidentals under it.
    QRectF accidentalInk;

    bool operator==(const StaffBeamInputs&) const = default;
    static StaffBeamInputs Of(const BarDrawParams& params, const StaffColumnArgs& args);
};

class StaffBeamGroup {
public:
    // A column of the group after its first one.
    struct Member {
        int column = 0;
        double offset = 0;    // widths of the group's columns before it, in spacing units
        int headShift = 0;
        quint8 sign = 0;      // rhythm sign as drawn
        int top = 0;          // steps of its first and last notes
        int bottom = 0;
        bool rest = false;
        bool seconds = false; // two of its notes are a second apart
        int accidentalHigh = 0; // steps of its highest and lowest notes with an accidental
        int accidentalLow = 0;
        bool accidentals = false;
        bool last = false;    // ends the group
    };

    // A pass that finds the beam too close to a note moves it; passes repeat until one changes
    // nothing, but never more often than this (notes can push the beam both ways for ever).
    static constexpr int kMaxClearancePasses = 64;

    // The group that starts at firstColumn, its stems pointing up or down.
    static StaffBeamGroup Make(const CBar& bar, int firstColumn, const StaffBeamInputs& inputs, bool stemUp);
    // The first column of the group that the beamed column `column` belongs to: the nearest
    // column before it that starts a group, or the column itself when the group has no start.
    static int FindFirstColumn(const CBar& bar, int column);

    // Whether this is the group of `column` in `bar`...
    bool Covers(const CBar& bar, int column) const;
    // ...made with these inputs.
    bool Holds(const CBar& bar, int column, const StaffBeamInputs& inputs) const;
    bool IsFirst(int column) const { return column == m_firstColumn; }
    int FirstColumn() const { return m_firstColumn; }
    const Member* Find(int column) const;
    // The nearest rhythm sign before a member that is not a rest (the first column's at the least).
    quint8 SignBefore(int column) const;
    // The last of the members right after `column` whose signs all reach `sign`; null when the
    // next member does not reach it.
    const Member* RunEnd(int column, quint8 sign) const;
    // The first member after `column`.
    const Member* Next(int column) const;

    // The group's geometry (see Make); thickness and gap are signed so that beams stack from the
    // beam line toward the notes.
    bool stemUp = false;
    int pitch = 0;            // the line pitch of the group (smaller for grace notes)
    int beamYOffset = 0;      // of the beam's reference y from the staff's top line (grace notes)
    int stemXOffset = 0;      // of an up stem from its head
    int headShift = 0;        // of the first column's head
    int endHeadShift = 0;     // of the last column's head
    int firstAdjust = 0;      // of the first and last stem, for seconds
    int lastAdjust = 0;
    int thickness = 0;
    int gap = 0;
    int firstOffsetX = 0;     // of the first and last stem from their heads
    int lastOffsetX = 0;
    int firstDirection = 0;   // in steps: negative up, positive down
    int lastDirection = 0;
    int inset = 0;            // of the first stem toward the beam's edge
    quint8 firstSign = 0;     // rhythm sign of the first column
    quint8 shortestSign = 0;  // the longest value in the group: the beams all columns share
    double width = 0;         // from the first to the last column, in spacing units
    double slope = 0;         // steps per spacing unit
    double beamStart = 0;     // the beam's step at the first column
    int passes = 0;           // clearance passes made
    std::vector<Member> members;

private:
    const CBar* m_bar = nullptr;
    int m_firstColumn = -1;
    StaffBeamInputs m_inputs;
};

// The head shift of a flag word (its bits 0x200000 and 0x400000) at a line pitch.
int StaffHeadShift(quint32 flags, int pitch, int style);

// The filling of a section's systems across the page's width: which measures each system
// (printed line) holds, where a measure longer than the rest of a line is cut at a beat, and the
// spacing unit that justifies each system. A system break is the `systemBreak` (LineBreak) flag of
// the bar that opens the next system; a section whose layout is valid keeps its breaks.
#pragma once

#include <functional>
#include <optional>

class CBar;
class CPiece;
class SectionWidths;

// One system: its measures, where it continues or stops inside a measure, and its spacing unit.
struct SystemLine {
    int firstMeasure = 0;
    // One past the last whole measure; the measure at this index is on the line too when the
    // line stops inside it (endPosition not 0).
    int endMeasure = 0;
    // Column-width steps into the first measure where a measure cut at the end of the line before
    // continues (0: the measure is whole), and into the last where this line stops (0: whole).
    float startPosition = 0.0f;
    float endPosition = 0.0f;
    // Logical units per step of column width.
    double spacingUnit = 0.0;

    int LastMeasure() const { return endPosition != 0.0f || endMeasure <= firstMeasure ? endMeasure : endMeasure - 1; }
    bool Contains(int measure) const { return measure >= firstMeasure && measure <= LastMeasure(); }
    bool operator==(const SystemLine&) const = default;
};

// The first column of a bar that a line continuing it from `position` steps shows (a column
// counts as before the position while all but a quarter step of it lies before it), and the last
// column that a line stopping inside it at `position` shows (with no position the bar's last).
int FirstColumnShown(const CBar& bar, float position);
int LastColumnShown(const CBar& bar, float position);

// What the filling reads besides the section; lengths in logical units.
struct FillingMetrics {
    // The section's spacing unit on the printer: logical units per step of column width.
    double spacingUnit = 1.0;
    // The tablature line pitch (negative) and the line unit (tablature size x 700 / 72).
    int tabPitch = -1;
    int lineUnit = 1;
    // The tablature font is a lute-tablature font whose face is one of the wide-flourish faces.
    bool wideFlourish = false;
    // Print preparation lays the section's bars out unjustified, whatever the section says.
    bool justificationOff = false;
};

class SystemFilling {
public:
    // Re-formats bars first..last of the section with a spacing unit (the section's last system
    // with "Right justify the last bar"); none where it cannot be done (not the measuring pass).
    using Reformat = std::function<void(int first, int last, double spacingUnit)>;

    SystemFilling(CPiece& section, const FillingMetrics& metrics, Reformat reformat = {});

    // Measures the bars' columns and start spaces with the widths they were formatted with at the
    // section's spacing unit, which the caller has found to fit the section: every pass then
    // finds the systems the measuring pass found, although the measuring pass spaces each
    // system's bars anew at the unit that stretches them over their line.
    void MeasureWith(const SectionWidths& formatted);

    // Readies the section's breaks at the start of its layout: without a valid layout, every
    // n-th bar of a fixed number of bars per system opens a system (and the layout becomes valid)
    // or the breaks are cleared to be found again; bars after the recompute limit likewise.
    void PrepareBreaks();

    // The system that starts at measure `first` (at `startPosition` steps into it when it
    // continues a cut measure) on a line from `left` to `right`. A break found without a valid
    // layout is set in every staff and layer. Asked again for the same system on a line as long,
    // it gives the same without filling again (the page layout asks before a section's headings
    // and again for its first system).
    SystemLine Next(int first, float startPosition, int left, int right);

    // Bars per system as the section fixes them: 0 (not fixed) for a value outside 1 to 32.
    static int BarsPerSystem(const CPiece& section);
    static constexpr int kMaxBarsPerSystem = 32;

    // Where the filling reads widths: as formatted at the section's unit (MeasureWith), or as the
    // bars hold them now.
    enum class Widths { Formatted, Held };

    // The widest sum of a bar's column widths over the staves (layer 0), in steps; with
    // `allLayers` over every layer.
    double BarSteps(int bar, bool allLayers = false, Widths widths = Widths::Formatted) const;

private:
    struct Sums {
        double width = 0;   // bars, logical units
        double start = 0;   // start spaces
        double reserve = 0; // clefs, keys, meters and bar-line room
    };

    // The bars are laid out right justified.
    bool JustifiesBars() const;
    SystemLine Fill(int first, float startPosition, int left, int right);
    bool BreakIsFixed(int bar) const;
    void SetBreak(int bar, bool on);
    double StartSpace(int bar, Widths widths = Widths::Formatted) const;
    // A column's width in steps (-1: the start space in spacing units), as `widths` says.
    double ColumnWidth(int staff, int layer, int bar, int column, Widths widths) const;
    // The room a bar needs besides its columns: at the start of a system (the clef and key of
    // staff notation), for its own signs, and after its last column (a closing flourish).
    double ItemsOf(int bar, bool opensSystem, bool continued) const;
    // The room of a key signature of so many accidentals.
    double KeyRoom(int accidentals) const;
    bool CarriesMeter(int bar) const;
    int MeterCode(int bar) const;
    // The steps of a bar's columns from a position on (BarSteps less the position).
    double StepsFrom(int bar, float position, bool allLayers = false, Widths widths = Widths::Formatted) const;

    // The width the line leaves to the bars' columns.
    double Room(const Sums& sums, int left, int right) const;
    SystemLine Justified(SystemLine line, const Sums& sums, int left, int right) const;
    SystemLine LastSystem(SystemLine line, const Sums& sums, int left, int right) const;
    // Cuts measure `bar` at a whole beat so that the line ends inside it: the steps into the
    // measure at the cut, or 0 when it is not cut. `used` is the width already on the line; the
    // columns taken end `margin` spacing units before the right edge.
    float CutAtBeat(int bar, float from, double used, int left, int right, int margin) const;
    // The same after the columns that fit, at least one.
    float CutAtColumn(int bar, float from, double used, int left, int right, int margin) const;
    // A bar longer than a whole line: cut at a whole beat where one fits, else at a column.
    float CutLongBar(int bar, float from, double used, int left, int right, int margin) const;
    // A cut at `cut` steps, made from `from`: itself where it lies inside the measure past `from`,
    // else 0 (not cut).
    float CutInside(int bar, float from, float cut) const;

    CPiece& m_section;
    FillingMetrics m_metrics;
    Reformat m_reformat;
    const SectionWidths* m_formatted = nullptr;
    int m_barsPerSystem;
    bool m_staffNotationShown = false;
    // The last system filled, and where and on how long a line.
    struct Filled {
        int first = 0;
        float startPosition = 0.0f;
        int width = 0;
        SystemLine line;
    };
    std::optional<Filled> m_filled;
};

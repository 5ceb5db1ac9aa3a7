// The measure layout: for each bar index of a range it lines up the columns of every staff and
// layer of a section in time, so that notes sounding together stand above each other, and writes
// the start space and the column widths of every bar. On the way it normalises the bars: clef and
// meter placeholders agree across the staves, blank columns go, an emptied layer bar is refilled
// with placeholders of another layer's rhythm, and every bar keeps at least one column.
#pragma once

#include "render/layout/FormatEvent.h"

#include "platform/gui/fonts/DrawingFont.h"
#include "render/BarDrawParams.h"
#include "render/staff-notation/BarAccidentalMemory.h"

#include <QByteArray>
#include <QtGlobal>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class CBar;
struct BarColumn;
class CPiece;
class CVelmaroDoc;
class DeviceContext;

// The edit view's values that the layout reads; lengths in logical units (0.001 inch, y upwards).
struct MeasureLayoutMetrics {
    int tabPitch = 0;         // tablature line pitch, negative
    int spacingUnit = 0;      // logical units per 1.0 of column width
    int editFontHeight = 0;   // the edit zoom, points
    // Lyrics are measured at the edit zoom (scroll mode, neither printing nor previewing) rather
    // than at their printed size.
    bool lyricsAtEditZoom = false;
    int lyricSpaceWidth = 0;  // one space in the lyrics font at that size
    // The unit in which the columns' least room (what they draw) is counted: the section's own
    // spacing unit, also when the bars are laid out stretched or shrunk to a line, so that their
    // widths stay the same at every stretch. 0: spacingUnit.
    int roomUnit = 0;
    // The bars' free texts as the surface draws them at the room unit: their stored offsets and
    // their point sizes are scaled by these.
    double textOffsetScale = 1.0;
    double textFontScale = 1.0;
};

// While a watch lives, the layout calls it before it first changes the music of a bar index of a
// section (the normalising above: clef fields, meter placeholders, blank columns, a refilled or
// emptied bar), so that an undo step can keep what was there; when the watch ends after it was
// called, it calls `ended`. Watches nest; the newest answers.
class MeasureSettlingWatch {
public:
    using Call = std::function<void(CPiece& section, int index)>;

    explicit MeasureSettlingWatch(Call call, std::function<void()> ended = {});
    ~MeasureSettlingWatch();
    MeasureSettlingWatch(const MeasureSettlingWatch&) = delete;
    MeasureSettlingWatch& operator=(const MeasureSettlingWatch&) = delete;

    static void Before(CPiece& section, int index);

private:
    Call m_call;
    std::function<void()> m_ended;
    bool m_called = false;
    MeasureSettlingWatch* m_outer;
    static inline MeasureSettlingWatch* s_newest = nullptr;
};

class MeasureFormatter {
public:
    // What a tablature column draws at a measure's edges and beside its letters, logical units left
    // and right of its x.
    struct TabInk {
        // The whole drawing: its rhythm sign with its flags, its letters with their lines and signs.
        double left = 0.0;
        double right = 0.0;
        // Its ornaments, each with the room a neighbouring column keeps from it, so that none of
        // its characters stands nearer an ornament than the ornament's own note.
        double ornamentLeft = 0.0;
        double ornamentRight = 0.0;
    };

    // Text extents are measured on dc, in thousandths of an inch whatever its mapping; dc is left
    // as it was found.
    MeasureFormatter(CPiece& section, const CVelmaroDoc& doc, DeviceContext& dc, const MeasureLayoutMetrics& metrics);
    ~MeasureFormatter();
    MeasureFormatter(const MeasureFormatter&) = delete;
    MeasureFormatter& operator=(const MeasureFormatter&) = delete;

    // Whether formatting settles the music first (MeasureSettling) or spaces it as it stands.
    enum class Music { Settled, AsItStands };

    // Formats bar indices first to last: first -1 formats every bar; last -1 the bar first alone.
    // Indices past the section's last bar are left out. The section's cursor is not moved.
    void Format(int first, int last, Music music = Music::Settled);

private:
    // The last tablature rhythm sign of a staff, which columns without a sign repeat.
    struct TabRhythm {
        int value = 3;
        quint32 flags = 0;
    };
    // A grace run that took its time in place: the other layers are delayed from its start on.
    struct PendingShift {
        qint64 time;
        qint64 amount;
        int key;
    };

    static constexpr int kLayerSlots = 4;
    static int Key(int staff, int layer) { return staff * kLayerSlots + layer; }

    // Settles the music of a bar index (MeasureSettling), telling the settling watch before it
    // changes, when asked, and starts every bar at the default start width (MeasureFormatter.cpp).
    void Settle(int index, Music music);

    // The event table (FormatEvents.cpp).
    void CollectEvents(int index);
    void CollectLayerEvents(int staff, int layer, int index, const CBar& bar);
    TabRhythm TabRhythmBefore(int staff, int index, const CBar& bar) const;
    void ApplyPendingShifts();
    void SortEvents();
    void MarkAccidentalClashes(int index);
    bool SoundsWithNeighbour(int entry, int index, int noteCode) const;

    // Widths (FormatSlotWidths.cpp).
    void ComputeSlotWidths(int index);
    double SlotWidth(qint64 gap) const;
    // The lyric of a column of a shown staff-notation staff that is not a continuo staff.
    QString LyricOf(const FormatEvent& event, int index) const;
    void MakeLyricRoom(int entry, int index);
    int LyricWidth(const QString& text);
    void MakeClashRoom(int entry);

    // Room for what the columns draw (FormatColumnRoom.cpp).
    void MakeColumnRoom(int index);
    // Whether an event's chord reaches onto ledger lines.
    bool HasLedgerLines(const FormatEvent& event, int index) const;
    void MeasureReaches(int index);
    // Every layer's last lyric and every free text keep their room before the bar's end.
    void MakeEndRoom(int index);
    // The line pitch of the staff notation (positive), making the staff font as the bars draw it.
    double StaffPitch();

    // What a staff-notation column draws (FormatStaffColumnInk.cpp): how far its drawing reaches
    // left and right of its x, logical units, measured once for each content and what it stands in.
    std::pair<double, double> StaffColumnInk(const FormatEvent& event, int index, const BarColumn& column);
    // The drawing values of the section's staff-notation staves as the measure's fonts draw them.
    const BarDrawParams& StaffParams();

    // The ink of a tablature column of a staff as the bars draw it (FormatTabColumnInk.cpp);
    // measured once for each content and drawing.
    TabInk TabColumnInk(int staff, const BarColumn& column);
    // The drawing values of the section's tablature staves as the measure's fonts draw them.
    const BarDrawParams& TabParams(int staff);
    // The staff-notation font at the tablature's height, in which the ornaments of tablature and
    // the numbers of endings are drawn.
    const Font& SignFont();
    // How far the number of an ending reaches right of its bar's opening edge, logical units.
    double EndingNumberReach();
    void GrowSlotBefore(int entry, int next, double room);
    double InWidthUnits(double logical) const;

    // Writing back (MeasureFormatter.cpp).
    void WriteBack(int index);
    double ColumnSpan(int entry) const;

    const CBar& BarOf(const FormatEvent& event, int index) const;

    CPiece& m_section;
    const CVelmaroDoc& m_doc;
    DeviceContext& m_dc;
    const int m_savedDc;
    const int m_tabPitch;
    const double m_spacingUnit;
    const double m_roomUnit;
    const MeasureLayoutMetrics m_metrics;
    // F: the thirty-second's scaling factor, 1 when it is not set.
    double m_scale = 1.0;
    // D: the start width of every bar before lyrics or grace notes change it.
    double m_defaultStartWidth = 0.0;
    std::optional<Font> m_lyricsFont;
    std::optional<double> m_staffPitch;
    std::optional<Font> m_staffFont;
    std::optional<Font> m_signFont;

    // Per bar index; kept across indices to reuse their storage.
    std::vector<FormatEvent> m_events;
    qint64 m_endTime = 0;
    std::vector<qint64> m_layerEnd;
    std::vector<double> m_startWidth;
    std::vector<PendingShift> m_shifts;
    std::vector<int> m_lyricHalf;
    // Per staff and layer, the entry of its last lyric so far and that lyric's width (entry -1: none).
    struct LastLyric {
        int entry = -1;
        int width = 0;
    };
    std::vector<LastLyric> m_lastLyric;
    std::vector<std::vector<int>> m_entryOfColumn;
    std::vector<int> m_nextOfLayer;
    std::vector<int> m_lastOfLayer;
    std::vector<int> m_startedLayers;
    std::vector<bool> m_inTuplet;
    // How far each entry's column draws left and right of its x, in logical units; and as the
    // staff's first column after the bar's start and its last before the bar line. A staff-notation
    // column's whole drawing counts everywhere; a tablature column's rhythm sign with its flags only
    // at the edges, since beside a later column it stands over its letters.
    std::vector<double> m_leftReach;
    std::vector<double> m_rightReach;
    std::vector<double> m_startReach;
    std::vector<double> m_endReach;
    // The time of each staff's last column.
    std::vector<qint64> m_staffEnd;
    // The tablature drawing: its values, its font, a bar to draw a column in, and what else than
    // the column its drawing depends on.
    std::optional<BarDrawParams> m_tabParams;
    std::optional<Font> m_tabFont;
    std::unique_ptr<CBar> m_tabColumn;
    QByteArray m_tabInkDrawing;
    // The same for staff notation: a bar of each staff layout (one and two rhythm lines).
    std::optional<BarDrawParams> m_staffParams;
    std::array<std::unique_ptr<CBar>, 2> m_staffColumns;
    QByteArray m_staffInkDrawing;
    // Per note code, the accidental in force for the clashes, and the accidentals in force as the
    // drawing shows them.
    std::array<quint8, 256> m_accidentals{};
    BarAccidentalMemory m_shownAccidentals;
    // The notes of the columns sounding at one time, entered once the time is over.
    struct PendingAccidental {
        int code;
        quint32 flags;
        bool tied;
    };
    std::vector<PendingAccidental> m_pendingAccidentals;
    // Across bar indices: the last tablature rhythm sign of each staff.
    std::vector<std::optional<TabRhythm>> m_tabRhythm;
};

// One bar (measure) of one layer of one staff of a section: its columns, their spacing, the bar's
// flags, meter, key, clef and tempo, its spans, free texts, footnotes and column texts.
#pragma once

#include "model/bars/BarColumn.h"
#include "model/bars/BarSpan.h"
#include "model/bars/BarText.h"
#include "model/files/CountLimits.h"
#include "platform/files/CheckedArray.h"
#include "platform/files/SerialObject.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// The drawing methods are defined in the render library, which alone knows these.
class DeviceContext;
struct BarDrawParams;
struct SpanDrawOptions;
class CPiece;
struct StaffColumnArgs;
struct StaffColumnResult;
struct StaffNoteArgs;
struct NoteSignArgs;
struct StaffDrawState;
struct BarEdgeCall;
struct BarTextScale;
struct ClefKeyCall;
struct BarTextLine;
struct FootnoteMarkCall;
struct LogFont;
struct OrnamentSurroundings;

// Invariants every operation keeps:
//  1. GetLastColumn() + 1 columns; the column cursor lies in 0..last column while there are columns.
//  2. The spacing and fine-offset arrays have at least one entry per column plus the start entry.
//  3. Staff-notation bars have exactly one column text per column; tablature bars have none.
//  4. Texts, footnotes and spans are records, so their parts always agree; the span screen caches
//     are resized with the spans.
// The column cursor and the position cursor are working state shared by the caret functions:
// every note function works on the current column, so callers set it first.
class CBar : public SerialObject {
    VELMARO_DECLARE_SERIAL(CBar)
public:
    // Format version of the stored bar; a loaded bar is upgraded to it.
    static constexpr int kVersion = 17;
    static constexpr int kMaxColumns = CountLimits::kColumns;
    static constexpr int kKeyUnchanged = 255;
    static constexpr int kDefaultBeatCode = 4;
    static constexpr int kMaxBarNumberOffset = 63;
    // Fine offsets are stored in 1/31 spacing units, limited to +-4 units.
    static constexpr float kFineOffsetUnit = 31.0f;
    static constexpr float kMaxFineOffset = 4.0f;
    // The start entry's fine offset counts in 1/63 units when the start space is read.
    static constexpr float kStartFineOffsetUnit = 63.0f;
    // The one-byte mask of the stored note bytes while ProtectedLoadFlag is set (a locked
    // document). Bit 7 stays clear so that a masked character keeps its high bit.
    static constexpr quint8 kProtectedNoteMask = 0x5A;

    // For the serialisation factory only: Serialize fills in the rest.
    CBar();
    // A complete empty bar without columns (the section appends the first blank column).
    explicit CBar(int layout);
    ~CBar() override;
    CBar(const CBar&) = delete;
    CBar& operator=(const CBar&) = delete;

    // Writes version 17; reads versions 0 to 17 (later versions as 17). The note bytes are
    // masked while the protected load flag is set.
    void Serialize(Archive& ar) override;
    // Frees every column and empties the texts, footnotes and spans; one spacing entry remains.
    virtual void RemoveAll();
    // Takes over everything of a bar read on its own (which is left empty), so that whoever points
    // at this bar keeps a valid bar.
    void TakeContentOf(CBar& loaded);

    // ---- Layout ----
    int GetLayout() const { return m_layout; }
    // Sets the layout value; switching between tablature and staff notation also adds or drops the
    // column texts. Use SetSecondRhythm to convert columns between layouts 1 and 3.
    void SetLayout(int layout);
    bool IsStaffBar() const;

    // ---- Columns ----
    // nullptr outside 0..last column.
    BarColumn* GetColumn(int index);
    const BarColumn* GetColumn(int index) const;
    // Replaces the content of the column at index; false outside 0..last column.
    bool SetColumn(int index, const BarColumn& column);
    int GetLastColumn() const { return int(m_columns.size()) - 1; }
    int GetColumnCount() const { return int(m_columns.size()); }
    int GetCurrentColumn() const { return m_currentColumn; }
    // False (cursor unchanged) outside 0..last column.
    bool SetCurrentColumn(int index);
    // A missing column, or one with a rhythm sign, is not blank. Otherwise: all 64 bytes equal the
    // layout's blank column, or, with notesOnly, the rhythm and note characters are blank.
    bool IsBlankColumn(const BarColumn* column, bool notesOnly) const;
    // Appends a copy (width 1.0, no column text: callers on staff bars add the text); its index.
    int AppendColumn(const BarColumn& column);
    // Appends a blank column and makes it current; spans running past the end grow with it.
    void AppendBlankColumn();
    // Inserts a blank column before index (appends past the end) and makes it current; false for
    // a negative index.
    bool InsertBlankColumn(int index);
    // Deletes a column, mends the beams around it, drops the spans starting there (kinds below 12)
    // and shifts the others; false outside 0..last column.
    bool DeleteColumn(int index);
    // Takes a blank column out as InsertBlankColumn (or AppendBlankColumn at the end) put it in:
    // only the spans that moved or grew with it move back or shrink, so that an inserted blank
    // column taken out again leaves the bar as it was; false outside 0..last column.
    bool DeleteBlankColumn(int index);
    // Converts every column between one (layout 1) and two rhythm lines (layout 3); switching off
    // deletes the columns that have no second rhythm sign. Staff-notation bars only.
    void SetSecondRhythm(bool on);

    // ---- Note flag words ----
    // 24 bits of a tablature position 0..8, 32 bits of a staff slot 0..6; slot or position 0 is
    // the rhythm word. The invalid-argument exception for a column or slot out of range.
    quint32 GetNoteFlags(int column, int slot) const;
    void SetNoteFlags(int column, int slot, quint32 word);

    // ---- Note access and entry at the current column ----
    // Tablature: the character a screen line shows in a format, and its flags; false when the
    // line is above 9 or there is no current column. Position 0 gives the rhythm value itself.
    bool GetTabNote(int line, quint8& character, quint32& flags, int format);
    // GetTabNote without moving the position cursor, for the drawing.
    bool ReadTabNote(int line, quint8& character, quint32& flags, int format) const;
    // The stored position of the note a screen line shows at a column (German: the note whose
    // ordinal is the line), or -1.
    int ShownTabPosition(int column, int line, int format) const;
    // Staff: the rhythm sign and flags of a slot; the staff line of its note, or kNoStaffNote.
    int GetStaffNote(int slot, quint8& rhythmSign, quint32& flags, int clef) const;
    static constexpr int kNoStaffNote = 127;
    // Either of the above by layout; the result is GetTabNote's (0/1) or GetStaffNote's line.
    int GetNote(int lineOrSlot, quint8& character, quint32& flags, int formatOrClef);
    // Enters a typed key (or -1: flags only) at a line; true when accepted.
    bool PutTabNote(int line, int key, quint32 flags, int format);
    bool PutStaffNote(int line, int key, quint32 flags, int clef);
    bool PutNote(int line, int key, quint32 flags, int formatOrClef);
    // Staff notation: every note one octave up or down, spans with them. False, and nothing
    // changed, when a note or a span's start would leave the range of its signed byte.
    bool OctaveUp();
    bool OctaveDown();
    // The same for any number of diatonic steps (positive = up).
    bool ShiftNotes(int steps);
    // Whether ShiftNotes would take the steps.
    bool CanShiftNotes(int steps) const;

    // ---- Spacing ----
    void SetColumnSpacing(float value, int column);
    float GetColumnWidth(int column) const;
    float GetCurrentColumnWidth() const;
    float GetFineOffset(int column) const;
    // Column -1 addresses the start entry.
    void SetFineOffset(float value, int column);
    // The stored entries, for moving columns between bars without rounding: the spacing entry
    // (the width without the fine offset) and the fine offset in its 1/31 steps (set clamped).
    float GetColumnSpacing(int column) const { return m_spacing.at(column + 1); }
    int GetFineOffsetSteps(int column) const { return m_fineOffsets.at(column + 1); }
    void SetFineOffsetSteps(int steps, int column);
    void SetStartSpace(float value, int divisor);
    float GetStartSpace(float unit) const;
    // The start entry and every column's spacing entry, as the archive stores them: exchanged
    // whole, without rounding.
    std::vector<float>& SpacingEntries() { return m_spacing.vector(); }

    // ---- Fingering-mark offsets of the current column (tenths of the line spacing) ----
    // Tablature: a screen line 1..8 (Italian lines count backwards) naming a stored position 2..8.
    // Staff (layout 1): slot 0..5. Lines or slots outside those ranges, and layout-3 bars (whose
    // bytes hold the second rhythm line), are ignored: false, nothing read or written.
    bool GetFingeringPos(int lineOrSlot, int& dx, int& dy, int format) const;
    bool SetFingeringPos(int lineOrSlot, int dx, int dy, int format);
    bool GetSecondFingeringPos(int slot, int& dx, int& dy) const;
    bool SetSecondFingeringPos(int slot, int dx, int dy);

    // ---- Column texts (staff-notation bars) ----
    // The invalid-argument exception outside the array.
    QString GetColumnText(int column) const;
    QString GetCurrentColumnText() const;
    // At most maxLength characters of the current column's text; empty when the bar has none.
    QString CopyCurrentColumnText(int maxLength) const;
    void SetCurrentColumnText(const QString& text);
    // Sets a column's text, growing the array as needed (callers that build bars column by column).
    void SetColumnText(int column, const QString& text);
    const QStringList& ColumnTexts() const { return m_columnTexts; }

    // ---- Free texts, footnotes ----
    CheckedArray<BarText>& Texts() { return m_texts; }
    const CheckedArray<BarText>& Texts() const { return m_texts; }
    CheckedArray<BarFootnote>& Footnotes() { return m_footnotes; }
    const CheckedArray<BarFootnote>& Footnotes() const { return m_footnotes; }

    // ---- Flags ----
    quint16 TestBarFlags(quint16 mask) const { return m_barFlags & mask; }
    void SetBarFlags(quint16 flags) { m_barFlags = flags; }

    // ---- Spans ----
    // Line order: on tablature bars 1 is the stored order of positions, 0 the reversed order of
    // Italian tablature (a non-zero position p is stored as 9 - p, a delta negated); callers pass
    // the section's tablature format, 0 being Italian. Staff bars always use the stored order.
    // Adds a span; false when refused. A negative count is stored reversed.
    bool AddSpan(int column, int position, int count, int delta, int kind, int lineOrder,
                 int offset1, int offset2, int offset3, int offset4);
    // The kind of the first span starting at column and position (tuplets at any position), 0 none.
    int FindSpan(int column, int position, int* count, int* delta, int lineOrder) const;
    // Start column and position of span index; its kind, 0 when there is none.
    int GetSpan(int index, int& column, int& position, int lineOrder) const;
    // Removes the first span starting at column and position (any position with anyPosition).
    bool DeleteSpan(int column, int position, int lineOrder, bool anyPosition);
    // The span records, for copying spans between bars and shifting their positions.
    int GetSpanCount() const { return int(m_spans.size()); }
    const BarSpan& SpanAt(int index) const { return m_spans.at(index); }
    BarSpan& SpanAt(int index) { return m_spans.at(index); }
    void AppendSpanRecord(const BarSpan& span);
    void RemoveSpanAt(int index);

    // Screen positions of a span's handles, written by the span drawing and read by hit-testing.
    struct SpanScreen {
        QPoint handle;
        QPoint first;
        QPoint second;
    };
    void SetSpanScreen(int index, const SpanScreen& screen);
    int GetSpanScreenCount() const { return int(m_spanScreens.size()); }
    const SpanScreen& GetSpanScreen(int index) const { return m_spanScreens.at(index); }
    // The span whose handle box (a third of the line spacing around it) holds the point, or -1;
    // remembers it for DragSpan and gives the point a drag starts from.
    int HitTestSpan(int x, int y, QPoint& point, int lineSpacing, double zoomUnit, int format,
                    int staffLinesOption, int armedTool);
    // Moves the hit span's control offsets (or its curvature, with the curvature tool) to follow
    // the mouse; the rectangle to redraw.
    void DragSpan(int index, int armedTool, int x, int y, double zoomUnit, int lineSpacing, QRect& redraw);
    int GetHitSpan() const { return m_drag.hitIndex; }

    // ---- Beams ----
    // Sets the beam bits of every column from the rhythm signs, within beat groups of beatLength
    // ticks (384 a quarter note), keeping tuplets (spans of kinds 5 and 8) and grace notes apart;
    // on staff bars rests and lyric syllables (not continuo figures) cut beams. rhythmOffset is
    // added to tablature rhythm values. Reads the columns by index: the column cursor is not used.
    void RecomputeBeams(int beatLength, int continuo, int rhythmOffset);

    // ---- Right-hand fingering marks ----
    // A right-hand mark stands below its note, so on a run of notes on adjacent courses it belongs
    // to the lowest as the format draws them (Italian: towards the first course, else towards the
    // sixth): the marks of each run of a column go, in their order, to its lowest notes, one each.
    // Doing it again changes nothing, and so does going through another format and back. True
    // when the column changed; false for a column the bar does not have.
    bool MoveRightHandFingerings(int column, int format);

    // ---- Drawing (defined in render) ----
    // One tablature rhythm sign, or a tempo mark's note with style 7, of rhythm value `value` and
    // rhythm flags `flags` standing over y, `size` being the (negative) line pitch. Beams reach
    // to the next column from the current one.
    void DrawRhythmSign(DeviceContext& dc, const BarDrawParams& params, int value, quint32 flags, int style,
                        int x, int y, int size) const;
    // The current column as tablature at x, y being the top staff line. Notes the format cannot show
    // are left out; the section tells of them (UnshownTabNotes). The right-hand marks are drawn
    // where they are stored (the document's mends move them, DrawingMends).
    void DrawTabColumn(DeviceContext& dc, const BarDrawParams& params, int x, int y);
    // The fingering marks and ornament of one tablature note whose character stands at x on
    // baseline y; line is the note's screen line, format the format whose lines it counts. The
    // ornament keeps clear of what `around` holds of its column and joins its signs; without it, of
    // the note's own character.
    void DrawFingerings(DeviceContext& dc, const BarDrawParams& params, int character, quint32 flags, int x, int y,
                        int format, int line, OrnamentSurroundings* around = nullptr) const;
    // The spans that start at the current column, x being the column's x and y the top staff
    // line; a span reaching past the bar ends in the section's later bars of the same layer (the
    // section's cursor stands on this bar). Fills the span screen caches for the handles drawn.
    // The greatest end x of the spans drawn; without drawing, the end x of the first span (0: none).
    int DrawSpans(DeviceContext& dc, const BarDrawParams& params, int x, int y, const SpanDrawOptions& options,
                  CPiece* section);
    // The current column of a staff-notation bar on the staff whose top line is at y: its notes
    // or rests with their accidentals, stems, flags and beams, its text and its marks. `state`
    // carries the stem direction and the beamed group from column to column of the bar.
    StaffColumnResult DrawStaffColumn(DeviceContext& dc, const BarDrawParams& params, const StaffColumnArgs& args,
                                      StaffDrawState& state, int x, int y) const;
    // One note (or rest) of the current column.
    void DrawStaffNote(DeviceContext& dc, const BarDrawParams& params, const StaffNoteArgs& note,
                       StaffDrawState& state, int x, int y) const;
    // The ornament, editorial accidental and fingering marks of one note of the current column.
    void DrawNoteSigns(DeviceContext& dc, const BarDrawParams& params, const NoteSignArgs& signs, int x, int y) const;
    // The meter, repeat dots, endings and bar-line forms that the call's mask lets through.
    void DrawMeterAndBarLine(DeviceContext& dc, const BarDrawParams& params, const BarEdgeCall& call) const;
    // A staff-notation bar's clef and key signature; leaves the glyph text alignment set.
    void DrawClefAndKey(DeviceContext& dc, const BarDrawParams& params, const ClefKeyCall& call) const;
    // The free texts, x being where the bar's start space begins and y the staff's top line; with a
    // line, clear of the texts drawn on it before and inside it (BarTextLine), and added to it.
    void DrawTexts(DeviceContext& dc, const BarDrawParams& params, int x, int y, const BarTextScale& scale,
                   const LogFont& defaultFont, BarTextLine* line = nullptr) const;
    // The footnote marks, numbered from runningNumber (advanced per footnote); in the list modes
    // the note lines are appended to noteLines and runningHeight is lowered (either may be null
    // when its mode is not used).
    void DrawFootnoteMarks(DeviceContext& dc, const FootnoteMarkCall& call, int& runningNumber, int* runningHeight,
                           QStringList* noteLines) const;
    // The direct sign at x for the bar's first note, with the accidental it needs in the key;
    // leaves the column cursor at that note's column.
    void DrawDirectSign(DeviceContext& dc, const BarDrawParams& params, int x, int y, int clef, int keyCode);

    // ---- Scalar fields, read and written by the section, the drawing and the dialogs ----
    int tempo = 0;                  // beats per minute, 0 = none
    int beatCode = kDefaultBeatCode; // note value of the tempo, 0..8
    int key = kKeyUnchanged;        // -7..7 (minor keys + 10), 255 = unchanged
    int clef = 0;                   // 1..9, 0 = unchanged
    int numericMeter = 0;           // numerator in the high byte, denominator in the low byte
    int systemBreak = 0;            // 1: a printed line starts at this bar
    int barNumber = 0;              // computed by the section's numbering; not stored

    int GetBarNumberOffset() const { return m_barNumberOffset; }
    // Clamped to +-kMaxBarNumberOffset, the range the archive holds.
    void SetBarNumberOffset(int offset);
    int GetPositionCursor() const { return m_positionCursor; }
    int GetVersion() const { return m_version; }
    const QString& StaffFontName() const { return m_staffFontName; }

private:
    CBar& operator=(CBar&&) = default;

    struct DragState {
        QPoint first;
        QPoint second;
        quint32 shape = 0;
        int curveDirection = 1; // 0 for the slurs that curve from the note's side
        bool secondHandle = false;
        int hitIndex = -1;
    };

    void Init(int layout);
    const BarColumn& BlankColumn() const;
    BarColumn& Column(int index);
    const BarColumn& Column(int index) const;
    BarColumn* CurrentColumn();
    void ResizeSpanScreens();

    // Column edits.
    void MendBeamsAroundDeleted(int index);
    void ShiftSpansForDeleted(int index, bool (*moves)(int kind));
    void EraseColumn(int index);
    void LeaveBeam(int column);
    // Tablature entry (BarTabNotes.cpp).
    bool PutTabRhythm(int key, quint32 flags);
    bool PutTabBeam(quint32 flags);
    bool PutGermanNote(int line, int key, quint32 flags, int variant);
    bool ShiftGermanNote(int line, int variant);
    int GermanNotePosition(int column, int line) const;
    void RenumberOrdinals(BarColumn& column);
    // Staff entry (BarStaffNotes.cpp).
    bool PutStaffBeam();
    bool PutStaffRhythm(int key, quint8 noteCode, int slot, quint32 flags);
    void DeleteStaffNote(int slot, quint32 flags);
    void CutBeamsAround(int column);
    // Spans (BarSpans.cpp).
    int StoredSpanPosition(int position, int lineOrder) const;
    int TupletCountAt(int column) const;
    // Archive (BarArchive.cpp).
    void Store(Archive& ar) const;
    void Load(Archive& ar);
    void StoreTabColumn(Archive& ar, const BarColumn& column, quint8 mask) const;
    void StoreStaffColumn(Archive& ar, const BarColumn& column, quint8 mask) const;
    void LoadTabColumn(Archive& ar, BarColumn& column, int version, quint8 mask);
    void LoadStaffColumn(Archive& ar, BarColumn& column, int version, quint8 mask);
    void LoadSpans(Archive& ar, int version);

    QStringList m_columnTexts;
    std::vector<std::unique_ptr<BarColumn>> m_columns;
    CheckedArray<float> m_spacing;
    CheckedArray<qint8> m_fineOffsets;
    int m_currentColumn = -1;
    int m_positionCursor = -1;
    quint16 m_barFlags = 0;
    int m_layout = 0;
    int m_version = kVersion;
    int m_barNumberOffset = 0;
    CheckedArray<BarText> m_texts;
    CheckedArray<BarFootnote> m_footnotes;
    CheckedArray<BarSpan> m_spans;
    CheckedArray<SpanScreen> m_spanScreens;
    DragState m_drag;
    QString m_staffFontName;
};

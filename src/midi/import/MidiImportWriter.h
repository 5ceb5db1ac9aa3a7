// Writes an imported staff's cleaned records into the bars of one layer: every distinct time
// becomes a column, the gap to the next time the column's rhythm sign (dotted, as a triplet, or
// as a chain of tied columns when it is no single note value), bars are measured out and
// appended, and meter, tempo and key changes become bar attributes. A transcription's memory file
// is not measured: its measure markers say where each bar begins. What a note, a rest or a rhythm
// sign looks like on the staff is the business of the writer of each staff kind.
#pragma once

#include "midi/import/MidiImportLeftOut.h"
#include "midi/MidiEventRecord.h"

class CBar;
class CPiece;

class MidiImportWriter {
public:
    struct Settings {
        // The quantum Q of the timing clean-up.
        int quantum = 48;
        // A file import measures bars; a memory file follows its measure markers.
        bool fromPath = true;
        // Time signatures and tempo changes also reach the bars of a memory file.
        bool metersInEveryImport = false;
    };

    MidiImportWriter(CPiece& section, int staff, int layer, const Settings& settings);
    virtual ~MidiImportWriter() = default;
    MidiImportWriter(const MidiImportWriter&) = delete;
    MidiImportWriter& operator=(const MidiImportWriter&) = delete;

    // Writes the records, whose gaps are set, from the first bar of the layer on. Raises
    // MidiImport::TooLarge when the music needs more bars than the section can number, or
    // more appended bars over all staves and layers than the import allows.
    void Write(const MidiEventList& records);

    // The notes the writer could not place.
    const MidiImportLeftOut& LeftOut() const { return m_leftOut; }

    // The rhythm digit of a length: the longest note value not above it (0 a breve .. 7 a 1/64
    // note, beyond 7 for shorter lengths).
    static int DigitOf(qint64 length);
    // Deletes the columns of a bar from `first` on; a bar keeps at least one column, left blank.
    static void ClearColumnsFrom(CBar& bar, int first);

protected:
    // Where a triplet bracket stands.
    struct TupletPlacement {
        int position = 0;
        int delta = 0;
        int lineOrder = 1;
    };

    // The current bar with its current column set.
    CBar& Bar() const;
    int Column() const { return m_column; }
    // The key in force (a bar key code).
    int Key() const { return m_key; }
    // The record being written, and the one before it (nullptr for the first).
    const MidiEventRecord& Record() const { return (*m_records)[m_index]; }
    const MidiEventRecord* PreviousRecord() const { return m_index > 0 ? &(*m_records)[m_index - 1] : nullptr; }
    bool ClosesNote() const;
    // The note being written finds no place: it is counted at the current bar.
    void LeaveOut() { m_leftOut.Add(m_bar); }
    // Every record has been written: what remains is the filling of the last bar.
    bool AtEnd() const { return m_index >= m_records->size(); }

    // The rhythm sign of the current column: digit 0 (breve) .. 7 (1/64 note) with dot bits.
    virtual void PutRhythm(int digit, quint32 dots) = 0;
    // A note on at the current column.
    virtual void PutNote(const MidiEventRecord& noteOn) = 0;
    // A tie from the current column to the next.
    virtual void AddTie() = 0;
    // A triplet bracket from a column of a bar over `count` further columns.
    virtual void AddTupletSpan(CBar& bar, int column, int count, const TupletPlacement& placement) = 0;

    // What a staff kind adds to the common mechanics; the defaults are those of tablature.
    // The pieces of the column being closed are tied to each other: it holds a note that lasts.
    virtual bool SustainsColumn() const { return ClosesNote(); }
    // The column being closed is tied to the column that the record opens.
    virtual bool ContinuesAfterColumn() const;
    // A piece of a tied chain that is two thirds of a note value opens a triplet group.
    virtual bool ChainsOpenTriplets() const { return false; }
    // The rest of an unfinished last bar is filled with rests.
    virtual bool FillsLastBar() const { return false; }
    // The clef with which a whole-bar rest goes into another staff-notation staff.
    virtual int WholeBarRestClef() const;
    // A note off, and a lyric syllable, at the current column.
    virtual void EndNote(const MidiEventRecord&) {}
    virtual void PutLyric(const MidiEventRecord&) {}
    // Every column of the gap before the record being written is written.
    virtual void ColumnClosed() {}
    // Every record is written; the column they end at is not closed.
    virtual void RecordsEnded() {}
    // A triplet group opens (the writer's state is still that of the record that opens it), and
    // is undone: the records from that one on are written again.
    virtual void GroupOpened() {}
    virtual void GroupUndone() {}

private:
    enum class Outcome { Done, Undone };
    // What is being written when a triplet group closes or settles.
    enum class Context { InsideBar, AtMarker, RestOfBar, WholeColumn, Remainder };
    // What follows when an open triplet group is settled.
    enum class Next { Plain, Chain, Dotted };

    // What writing goes back to when a triplet group is undone.
    struct State {
        int bar = 0;
        int column = 0;
        qint64 position = 0;
        qint64 measureLength = 0;
        int key = 0;
    };
    struct TripletGroup {
        bool open = false;
        // The state when the record that began it was taken up, and that record.
        State start;
        size_t firstRecord = 0;
        int bar = 0;
        int firstColumn = 0;
        qint64 sum = 0;
        int columns = 0;
        // The notes left out before the records of the group, which an undo writes again.
        MidiImportLeftOut leftOut;
    };

    bool TripletsAllowed() const { return !m_forbidding || m_index > m_forbiddenThrough; }
    qint64 ChainThreshold() const;

    Outcome CloseColumn(qint64 gap);
    Outcome WriteLength(qint64 length, Context context);
    Outcome WriteWholeBar();
    bool IsTripletNote(qint64 length, int digit) const;
    void WriteTriplet(qint64 length, int digit, Context context);
    void WriteChain(qint64 length, Context context);
    // A chain piece of this length is written as a triplet note.
    bool IsTripletPiece(qint64 length) const;
    void OpenColumn();
    void NextBar();
    void FillLastBar();
    void Content(const MidiEventRecord& r);
    bool AppliesMeters() const { return m_settings.fromPath || m_settings.metersInEveryImport; }
    void SetTempo(CBar& bar, quint32 microseconds) const;
    void GoToMarkedBar(int index);
    void PutWholeBarRests(int barIndex);
    void DropTrailingBlankColumn();

    Outcome Settle(Context context, Next next);
    void CloseGroup(const TupletPlacement& placement, bool dotPreceding);
    void UndoGroup(size_t lastRecord);
    State Now() const { return {m_bar, m_column, m_position, m_measureLength, m_key}; }

    CPiece& m_section;
    const int m_staff;
    const int m_layer;
    const Settings m_settings;
    const MidiEventList* m_records = nullptr;
    size_t m_index = 0;
    // The state when the record being written was taken up.
    State m_entry;

    // The section's bars when writing began: those beyond are appended.
    int m_barsBefore = 0;
    int m_bar = 0;
    int m_column = 0;
    // From the start of the bar to the current column, and the bar's length.
    qint64 m_position = 0;
    qint64 m_measureLength = 0;
    int m_key = 0;
    TripletGroup m_group;
    MidiImportLeftOut m_leftOut;
    // After an undone group, triplets are forbidden until its last record is passed.
    bool m_forbidding = false;
    size_t m_forbiddenThrough = 0;
};

// One section (piece) of a document: its headings and texts, its staves with their settings, for
// every staff one to four layers of bars, and the section's style and layout options.
#pragma once

#include "model/bars/Bar.h"
#include "model/files/CountLimits.h"
#include "model/tablature/StaffTuning.h"
#include "platform/files/CheckedArray.h"
#include "platform/files/SerialObject.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

// The bars of one layer of one staff, bar 0 first.
using BarLayer = std::vector<std::unique_ptr<CBar>>;

// One staff of a section with everything the section keeps per staff.
struct PieceStaff {
    static constexpr int kMaxLayers = CountLimits::kLayers;
    static constexpr int kDefaultGap = 100;
    static constexpr quint8 kDefaultPan = 64;

    // Layer l in slot l; slots after the last layer are empty. Tablature staves have one layer.
    std::array<std::unique_ptr<BarLayer>, kMaxLayers> layers;
    // StaffAttributes word.
    quint32 attributes = 0;
    // Low nibble 1: words over notes; high nibble non-zero: continuo staff.
    quint8 type = 0;
    QString name;
    int lastLayer = 0;
    // Lines of a tablature staff: a StaffLinesOption.
    quint8 linesOption = 0;
    // Gap to the next staff, tenths of a millimetre.
    quint32 gap = kDefaultGap;
    // LayerStemModes word.
    quint16 stemModes = 0;
    // Semitones added when the staff is played.
    qint8 transposition = 0;
    quint8 pan = kDefaultPan;
    // The staff's own tuning; staff-notation staves use the section's shared one instead.
    StaffTuning tuning = StaffTuning::Default();
    // The layer that selecting a staff-notation staff selects.
    int currentLayer = 0;
    // 0: hidden by the user (not drawn, not played); not stored in files.
    int visible = 1;
};

// Invariants every operation keeps:
//  1. 0..kMaxStaves staves; a tablature staff has exactly one layer, a staff-notation staff one to
//     four; slots up to the staff's last layer hold arrays, later slots none.
//  2. Every layer of every staff holds GetLastBarIndex() + 1 bars: bar i is the same moment on
//     every staff and layer.
// The cursor (current staff, layer and bar, with the cached kind, tuning, gap and last layer) is
// working state shared by every caller: code that walks the section selects the staff, layer and
// bar it works on and selects the saved ones again afterwards. Refusals are results, not
// exceptions; an index outside the staves, layers or bars raises the invalid-argument exception.
class CPiece : public SerialObject {
    VELMARO_DECLARE_SERIAL(CPiece)
public:
    static constexpr int kVersion = 19;
    static constexpr int kMaxStaves = CountLimits::kStaves;
    static constexpr int kMaxLayers = PieceStaff::kMaxLayers;
    // Bars per staff and layer.
    static constexpr int kMaxBars = CountLimits::kMeasures;
    static constexpr int kScalingFactors = 8;
    static constexpr int kHeadings = 3;
    // Defaults of a new section.
    static constexpr int kDefaultTabFormat = 1;
    static constexpr int kDefaultMinimumSpacing = 400;
    static constexpr int kMinMinimumSpacing = 10;
    static constexpr int kMaxMinimumSpacing = 1200;
    static constexpr int kAllBreaksKept = 10000;
    // A heading height of 1 asks the page layout to measure the heading.
    static constexpr int kMeasureHeading = 1;
    // Spacing units before the first column of a new bar.
    static constexpr float kNewStartSpace = -1.4f;

    // For the serialisation factory and for loading: a section without staves; Serialize fills it.
    CPiece();
    // A complete section with one tablature staff and one bar.
    CPiece(const QString& title, const QString& subtitle, const QString& author);
    ~CPiece() override;
    CPiece(const CPiece&) = delete;
    CPiece& operator=(const CPiece&) = delete;

    void Serialize(Archive& ar) override;
    // Deletes every staff with its layers and bars; the texts and options stay. Afterwards the
    // section has no staff and no bar until a staff is added or the section is loaded.
    virtual void RemoveAll();
    // Takes over everything of a section read on its own (which is left without staves), so
    // that whoever points at this section keeps a valid one. The cursor is on staff 0, bar 0.
    void TakeContentOf(CPiece& loaded);

    // ---- Cursor ----
    // False, and nothing changed, outside the staves.
    bool SelectStaff(int staff);
    // False, and nothing changed, outside the current staff's layers. The bar is not re-selected.
    bool SelectLayer(int layer);
    // The bar of the current layer, or nullptr (nothing changed) outside its bars.
    CBar* SelectBar(int index);
    // The bar at the current bar index of the current layer, read afresh; the invalid-argument
    // exception when there is none.
    CBar& GetCurrentBar();
    // The bar the cursor last selected, or nullptr.
    CBar* CurrentBar() const { return m_currentBar; }
    int GetCurrentBarIndex() const { return m_currentBarIndex; }
    int GetLastBarIndex() const { return m_lastBar; }
    int GetCurrentStaffIndex() const { return m_currentStaff; }
    int GetLastStaffIndex() const { return int(m_staves.size()) - 1; }
    int GetStaffCount() const { return int(m_staves.size()); }
    // The current staff's last layer as the last SelectStaff found it (0 on tablature).
    int GetLastLayerIndex() const { return m_lastLayerOfStaff; }
    // The current staff's entry of the current-layer table.
    int GetCurrentLayer() const;
    // The tuning of the current staff: its own for a tablature staff, the shared one otherwise.
    StaffTuning& CurrentTuning();
    int GetCurrentStaffGap() const { return m_currentStaffGap; }

    // ---- Staves ----
    PieceStaff& Staff(int staff);
    const PieceStaff& Staff(int staff) const;
    // The bars of a layer of a staff, and one bar, without moving the cursor.
    BarLayer& Layer(int staff, int layer);
    const BarLayer& Layer(int staff, int layer) const;
    CBar& BarAt(int staff, int layer, int index);
    const CBar& BarAt(int staff, int layer, int index) const;
    // The tuning a staff plays with: its own on tablature, the shared one on staff notation.
    StaffTuning& GetStaffTuning(int staff);
    StaffTuning& StaffNotationTuning() { return m_staffNotationTuning; }
    // The layer that selecting a staff selects: its current layer on staff notation, else 0.
    static int SelectedLayerOf(const PieceStaff& staff);
    bool IsStaffVisible(int staff) const { return Staff(staff).visible != 0; }
    void SetStaffVisible(int staff, bool visible) { Staff(staff).visible = visible ? 1 : 0; }

    // ---- Per-staff values (the current staff unless a staff is given) ----
    int GetStaffKind(int staff) const;
    // Whether any staff of the section is a staff-notation staff.
    bool HasStaffNotation() const;
    int GetCurrentStaffKind() const { return m_currentStaffKind; }
    int GetStaffKindHighNibble() const;
    int GetStaffChannel() const;
    int GetStaffProgram() const;
    int GetStaffBank() const;
    void SetStaffChannel(quint8 channelPlusOne);
    void SetStaffProgram(quint8 program);
    void SetStaffBank(quint8 bank);
    int GetStaffTypeLow() const;
    int GetContinuoType() const;
    int GetStaffOption(int staff) const;
    int GetStaffTranspose() const;
    int GetStaffPan() const;
    void SetStaffPan(quint8 pan);
    int GetStaffDistance(int staff) const;
    void SetLayerStemMode(int staff, int layer, int mode, int onlyWithOtherLayers);
    void GetLayerStemMode(int staff, int layer, int& mode, int& onlyWithOtherLayers) const;

    // The largest number of key-signature accidentals in force at a bar over the staff-notation
    // staves; changed (when given) tells whether a staff's key signature changes there.
    int GetMaxKeySignature(int bar, int* changed);

    // ---- Staves and layers ----
    // Appends a staff of a kind (0 tablature, 1 staff notation) with one bar per bar, each with
    // the columns and attributes of the current layer's bar; nothing at kMaxStaves staves.
    void AddStaff(int kind);
    // Inserts a staff-notation staff after a staff, as AddStaff does; false when refused.
    bool InsertStaff(int afterStaff);
    // False when the staff does not exist or is the only one.
    bool DeleteStaff(int staff);
    // The current staff trades places with its neighbour; the current index then names the
    // neighbour's old place. False at the end of the staves.
    bool MoveStaffDown();
    bool MoveStaffUp();
    // Renumbers the staff groups for staff `staff` (0-based) deleted (delta -1; merging two
    // staves deletes the lower one) or for delta staves inserted after it (exploding its
    // layers): the staves after it move by delta, and a group that reaches it or beyond grows or
    // shrinks with it. A group left with one staff goes; the others keep their sign, their high
    // byte cleared.
    void RenumberStaffGroups(int staff, int delta);
    // A new layer on the current staff-notation staff carrying the rhythm of layer 0 as
    // placeholders; it becomes current. False on tablature and at four layers.
    bool AddLayer();
    // Deletes the current layer of the current staff; false when it is the only one.
    bool DeleteLayer();
    // Every layer after the first becomes a staff of its own after the current staff. False when
    // the staff has one layer or the section would pass kMaxStaves staves.
    bool ExplodeStaff();
    // The layers of the next staff join the current staff. False unless both are staff-notation
    // staves with at most four layers together.
    bool MergeStaves();

    // ---- Bars ----
    // An empty bar at index i on every staff and layer; the current staff's new bar, or nullptr
    // outside 0..last bar and at kMaxBars bars.
    CBar* InsertBar(int index);
    // An empty bar after the last on every staff and layer; the current staff's new bar, which
    // becomes the current bar; nullptr, and nothing changed, at kMaxBars bars.
    CBar* AppendBar();
    // Deletes bar i on every staff and layer; the next bar inherits the meter, key and clef it
    // lacks. False outside the bars.
    bool DeleteBar(int index);
    // Bars first..last of layer n of the current staff trade places with the current layer's.
    void SwapLayerBars(int layer, int first, int last);
    // Sets the displayed bar number of layer 0's bars on every staff.
    void NumberBars();

    // ---- Splitting and joining bars ----
    // Splits bar i on every staff and layer at the place where column k of the current staff's
    // bar begins (k columns stay in the first half); other staves are cut at the same place.
    // Rebeams the changed bars when asked. False (after a message) when a bar of one column with
    // music would have to be split or the section holds kMaxBars bars, and for k below 1.
    bool SplitBar(int index, int splitColumn, bool rebeam);
    // Appends bar i to bar i - 1 on every staff and layer and deletes bar i; false for i below 1,
    // and (after a message) when a joined bar would pass the columns a bar can hold.
    bool JoinBarToLeft(int index, bool rebeam);

    // ---- Placeholder layers ----
    // The layers of a staff-notation staff without a rhythm of their own at a bar become
    // placeholder copies of the staff's current layer.
    void RefillPlaceholderLayers(int staff, int index);
    // A staff-notation bar left without columns takes placeholder copies of the columns of the
    // first other layer whose bar has a rhythm of its own (read and entered in `clef`) and that
    // bar's spans; false, with the bar left as it is, when no other layer has one.
    bool RefillEmptyBar(int staff, int layer, int index, int clef);
    // Whether a bar has a rhythm sign that is not a placeholder's.
    static bool HasRealRhythm(const CBar& bar);

    // ---- Time within a bar ----
    // Appends rests to every layer of every staff that is shorter than the longest layer of its
    // bar (only the current bar, or all bars). Rests added to staff notation over all bars are
    // hidden, or placeholders after a placeholder. 1 when a rest was added, else 0.
    int PadShortLayers(bool onlyCurrentBar);
    // Removes the rests that the last PadShortLayers added, wherever they still stand as they
    // were added; 1 when any was removed.
    int RemovePaddingRests();
    // The music at the caret column of the current layer's current bar trades places with what
    // sounds at the same time in layer n. With align, both layers are first cut into columns
    // that start and end together around the caret (rests are split for it); when that range
    // spans more than one column in either layer it is only prepared: the four indexes are set
    // and n is returned. Otherwise (or without align, on the indexes given) the ranges trade
    // places, or in a chord only the note at the caret line moves; -1.
    int ExchangeNotesWithLayer(int layer, int* caretColumn, int caretLine, bool align, int* aStart, int* aEnd,
                               int* bStart, int* bEnd);

    // ---- Transposition ----
    // Transposes the current staff by half steps. Staff notation moves its notes by diatonic
    // steps: with wholeStaff, the key signatures move along the circle of fifths and carry the
    // steps; otherwise only the notes from the current bar up to the next key change move, by the
    // steps between the key table entries fromKey and toKey (0..14, seven flats first).
    // Tablature re-fits every note of the staff (or from the current bar up to the next key
    // change) to the target tuning, shifted by the half steps; with 0 half steps this changes the
    // instrument. When notes use courses the staff's tuning lacks, the user is asked, may choose
    // another tuning (the staff and target then take it) or gives up. 1 done or nothing to do,
    // 0 the user gave up, -1 the user asked to try another tuning. The staff may be partly
    // converted after 0 or -1: the caller restores it, and stores the target tuning after 1.
    int TransposeSection(int halfSteps, int wholeStaff, StaffTuning& target, int fromKey, int toKey);
    // The bars (counted from 0) of a tablature staff that hold a note on a course the tuning lacks:
    // the notes that would be left without a string if the staff took that tuning as it stands.
    std::vector<int> BarsWithMissingCourses(int staff, const StaffTuning& tuning) const;

    // ---- Headings, texts and options (read and written directly by their users) ----
    // The archive version: kVersion after construction and storing, the version read after loading.
    int formatVersion = kVersion;
    // Rich texts (RTF) of the three heading lines and the texts before and after the music.
    QString title;
    QString subtitle;
    QString composer;
    QString textAtBeginning;
    QString textAtEnd;
    QString annotations;
    // StaffGroup entries, in the order they were added.
    CheckedArray<quint32> staffGroups;

    int tabFormat = kDefaultTabFormat;
    int directSign = 0;
    int lettersOnSpaces = 1;
    int tabStyle = 1;          // tablature rhythm style 1..8
    // Styles 1 and 3 beam the tablature rhythm signs.
    bool BeamsTablature() const { return tabStyle == 1 || tabStyle == 3; }
    int mensStyle = 1;         // staff-notation style 1..3
    int customStemStyle = 0;
    int fermataOverRhythm = 0;
    int tempoMarkings = 0;
    int justifyLastBar = 0;
    // Always 1 while the section has more than one staff.
    int justifiedBars = 1;
    int leftOutOfContents = 0;
    int hideFirstPageNumber = 0;
    int barNumberingOffset = 0;
    int barNumberingBase = 0;  // 0..255; 0 = no periodic numbers
    int firstBarMarked = 0;
    int barsPerSystem = 0;     // 0..32; 0 = as many as fit
    // The stored system breaks of the bars are valid (set by the page layout).
    int layoutValid = 0;
    int numberEveryStaff = 0;
    int numberEveryGroup = 0;
    int numberInBox = 0;
    // 0: skipped when printing; not stored.
    int printThisSection = 1;
    // The tablature format at which the user was told of the notes it leaves out; not stored.
    static constexpr int kNothingTold = -1;
    int unshownNotesTold = kNothingTold;
    int startOnNewPage = 0;
    int breakAfterBeginningText = 0;
    int brokenBarLines = 1;
    int slurThickness = 0;     // 0..4
    int firstSystemIndent = 0; // tenths of a millimetre
    int endingsLineHeight = 1; // 1..20
    int minimumSpacing = kDefaultMinimumSpacing; // 1/100 mm, 10..1200
    // Spacing of the note values 4, 2, 1 .. 1/32 (0..2); all 0 = not set.
    std::array<float, kScalingFactors> scalingFactors{};
    int rhythmicRelation = 0;  // added to tablature rhythm values
    // With a valid layout, the breaks of the bars up to this index stay.
    int lastFixedBreak = kAllBreaksKept;
    int blankPagesBefore = 0;  // 0..7
    int blankPagesAfter = 0;
    // Kept for the page layout; not stored.
    std::array<int, kHeadings> headingOffsets{};
    std::array<int, kHeadings> headingHeights{kMeasureHeading, kMeasureHeading, kMeasureHeading};
    // The text width and printer the heading heights were measured for: the lines of a heading
    // wrap anew on other paper, in other margins or at another resolution.
    quint64 headingHeightsKey = 0;

private:
    // Loading reads into a section of its own and moves it in when it is complete.
    CPiece& operator=(CPiece&&) = default;
    void Store(Archive& ar);
    void Load(Archive& ar);
    void LoadStaffArrays(Archive& ar, int version, quint16 minimumSpacingWord);
    void LoadScalingFactors(Archive& ar, int version);
    void KeepScalingFactorsInRange();
    // Continuo bars of old archives get the second rhythm line, a copy of the first.
    static void GiveSecondRhythmLine(CBar& bar);

    // The layout of the bars of a staff kind.
    static int LayoutOfKind(int kind);
    // An empty bar of a kind: one blank column, the start space of a new bar.
    static std::unique_ptr<CBar> NewEmptyBar(int kind);
    // A bar of a kind with one blank column per column of a template, each offered the template
    // column's bar-line mark (which only a tablature column takes without a rhythm sign).
    std::unique_ptr<CBar> NewCopiedBar(int kind, const CBar& source) const;
    enum BarAttribute : unsigned {
        kClef = 1, kTempo = 2, kBeatCode = 4, kNumericMeter = 8, kKey = 16, kSystemBreak = 32, kBarFlags = 64,
        kAllBarAttributes = 127,
    };
    static void CopyBarAttributes(const CBar& from, CBar& to, unsigned which);
    void RefreshCurrentBar();
    // A staff record of a kind with one empty layer and the defaults of a new staff.
    static std::unique_ptr<PieceStaff> NewStaff(int kind);
    void InsertStaffRecord(int index, std::unique_ptr<PieceStaff> staff);
    void FillCopiedLayer(BarLayer& layer, int kind, const BarLayer* templateLayer) const;
    // Deletes the placeholder columns of a bar; a bar left without columns gets a blank one.
    static void RemovePlaceholderColumns(CBar& bar);
    // Appends one column per column of a staff-notation model: each rhythm sign at its note as a
    // placeholder (read and entered in a clef); then the model's spans.
    static void AppendPlaceholderColumns(CBar& model, CBar& target, int clef);

    // Splitting and joining (PieceSplitJoin.cpp).
    // Appends columns first.. of a bar to another with their widths and column texts.
    static void AppendColumnsFrom(const CBar& from, int first, CBar& to);
    // Empties a bar; its start space stays.
    static void EmptyKeepingStart(CBar& bar);
    // The number of columns of a bar that begin before x spacing units.
    static int ColumnsBefore(const CBar& bar, float x);
    // Moves the columns from a count on, their spans and the bar-end marks into the next bar.
    static void SplitLayerBar(CBar& left, CBar& right, int columns, quint16 flags);
    int RhythmOffsetOf(const PieceStaff& staff) const;
    bool RebeamsStaff(const PieceStaff& staff) const;

    // Layer exchange (PieceLayerTime.cpp).
    // Widens the caret column's range in both bars until both begin and end together; false when
    // the bars have no such range.
    static bool AlignRange(CBar& a, CBar& b, int carriedA, int carriedB, int& caretColumn, int& aStart, int& aEnd,
                           int& bStart, int& bEnd);
    void ExchangeRanges(int staff, CBar& a, CBar& b, int aStart, int aEnd, int bStart, int bEnd, int caretLine);
    void MoveNoteAtLine(int staff, CBar& a, int aColumn, CBar& b, int bColumn, int caretLine);
    // A rhythm sign as the key that enters it (the breve is typed as '9').
    static int RhythmKeyOf(quint8 sign);

    // Transposition (PieceTranspose.cpp).
    int TransposeStaffNotation(int halfSteps, bool wholeStaff, int fromKey, int toKey);
    int TransposeTablature(int halfSteps, bool wholeStaff, StaffTuning& target);
    // A transposed tablature bar starts as the old one without its notes: the same columns (the
    // bar-line columns as they were), attributes, texts and footnotes.
    static void CopyForTransposition(const CBar& old, CBar& bar);

    // The rests the last PadShortLayers added: bar, first column and count per layer.
    struct PaddingRests {
        int staff;
        int layer;
        int bar;
        int column;
        int count;
    };
    std::vector<PaddingRests> m_paddingRests;

    std::vector<std::unique_ptr<PieceStaff>> m_staves;
    StaffTuning m_staffNotationTuning = StaffTuning::Default();

    // Cursor and the values it caches.
    BarLayer* m_currentLayer = nullptr;
    CBar* m_currentBar = nullptr;
    StaffTuning* m_currentTuning = nullptr;
    int m_currentStaffKind = 0;
    int m_currentBarIndex = -1;
    int m_currentStaff = 0;
    int m_lastBar = -1;
    int m_lastLayerOfStaff = 0;
    int m_currentStaffGap = PieceStaff::kDefaultGap;
};

// Documents of real music for the edit window's tests and pictures, built column by column and
// laid out by the measure layout as an opened document is: a French lute solo, a lute song with a
// texted voice, a consort of three staff-notation staves, Italian and German tablature, a lute duet
// whose second part is short, and a long section for the benchmarks.
#pragma once

#include "model/bars/BarFlags.h"
#include "model/bars/BarLayout.h"
#include "model/bars/ClefStepTable.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "model/sections/StaffGroup.h"
#include "model/tablature/TabFormat.h"
#include "model/document/VelmaroDoc.h"
#include "platform/files/Archive.h"
#include "platform/files/MemoryFile.h"
#include "platform/gui/device-context/InformationContext.h"
#include "render/layout/MeasureFormatter.h"
#include "view/drawing/ViewMetrics.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace edit_fixtures {

constexpr int kTreble = 1;
constexpr int kAlto = 3;
constexpr int kBass = 7;
constexpr quint16 kMeterC = 1;
constexpr quint16 kMeterCutC = 2;
constexpr quint16 kMeterThree = 3;

// A tablature column: "3ac...." is rhythm value 3 (a digit, or '-' for none) and the frets of
// courses 1 to 6 ('a' = open, 'b' = first fret, ...; '.' = not played).
inline void SetTab(CBar& bar, const QStringList& columns)
{
    bar.RemoveAll();
    for (const QString& spec : columns) {
        bar.AppendBlankColumn();
        BarColumn column = *bar.GetColumn(bar.GetLastColumn());
        if (spec[0] != u'-')
            column[BarColumn::kRhythmByte] = quint8(spec[0].unicode() - u'0');
        // Each note knows its place in the column (German tablature draws by it), from 2 on.
        int ordinal = 2;
        for (int course = 0; course < 6 && course + 1 < spec.size(); ++course) {
            const QChar fret = spec[course + 1];
            if (fret == u'.')
                continue;
            const int position = BarColumn::Tab::kFirstCourse + course;
            column[BarColumn::Tab::CharByte(position)] = quint8('0' + (fret.unicode() - u'a'));
            column.SetTabFlags(position, quint32(ordinal++) << NoteFlags::OrdinalShift);
        }
        bar.SetColumn(bar.GetLastColumn(), column);
    }
}

// A staff-notation column: its rhythm sign ('0' to '7'), the staff steps of its notes (0 = top
// line, downwards) under a clef, the rhythm word and the syllable under it.
struct Note {
    char sign = '3';
    std::vector<int> steps;
    quint32 word = 0;
    QString text;
};

inline void SetStaff(CBar& bar, int clef, const std::vector<Note>& notes)
{
    bar.RemoveAll();
    for (const Note& note : notes) {
        bar.AppendBlankColumn();
        const int index = bar.GetLastColumn();
        BarColumn column = *bar.GetColumn(index);
        column[BarColumn::kRhythmByte] = quint8(note.sign);
        std::vector<int> steps = note.steps;
        // Slots hold the notes ordered by code: the lowest note (largest step) first.
        std::sort(steps.begin(), steps.end(), std::greater<int>());
        for (size_t slot = 0; slot < steps.size(); ++slot)
            column[BarColumn::Staff::NoteByte(int(slot))] = quint8(qint8(ClefStep(clef) - steps[slot]));
        column.SetStaffFlags(0, note.word);
        bar.SetColumn(index, column);
        bar.SetColumnText(index, note.text);
    }
}

inline Note N(char sign, int step, quint32 word = 0, const QString& text = {}) { return {sign, {step}, word, text}; }
inline Note Rest(char sign) { return {sign, {4}, NoteFlags::Rest, {}}; }

inline std::unique_ptr<CPiece> MakeSection(QStringView kinds, int bars, const QString& title)
{
    auto piece = std::make_unique<CPiece>(title, QString(), QString());
    for (QChar kind : kinds)
        piece->AddStaff(kind == u'M' ? StaffAttributes::StaffNotation : StaffAttributes::Tablature);
    piece->DeleteStaff(0);
    for (int i = 1; i < bars; ++i)
        piece->AppendBar();
    for (int s = 0; s < piece->GetStaffCount(); ++s) {
        for (int l = 0; l <= piece->Staff(s).lastLayer; ++l) {
            CBar& first = piece->BarAt(s, l, 0);
            first.key = 0;
            first.clef = piece->GetStaffKind(s) == StaffAttributes::StaffNotation ? kTreble : -1;
        }
    }
    piece->SelectStaff(0);
    return piece;
}

inline void SetMeter(CPiece& piece, int index, quint16 meter)
{
    for (int s = 0; s < piece.GetStaffCount(); ++s) {
        for (int l = 0; l <= piece.Staff(s).lastLayer; ++l) {
            CBar& bar = piece.BarAt(s, l, index);
            bar.SetBarFlags(bar.TestBarFlags(0xFFFF) | meter);
        }
    }
}

inline void AddBarFlags(CPiece& piece, int index, quint16 flags)
{
    for (int s = 0; s < piece.GetStaffCount(); ++s) {
        for (int l = 0; l <= piece.Staff(s).lastLayer; ++l) {
            CBar& bar = piece.BarAt(s, l, index);
            bar.SetBarFlags(bar.TestBarFlags(0xFFFF) | flags);
        }
    }
}

inline void SetClefAndKey(CPiece& piece, int staff, int index, int clef, int key)
{
    for (int l = 0; l <= piece.Staff(staff).lastLayer; ++l) {
        CBar& bar = piece.BarAt(staff, l, index);
        bar.clef = clef;
        bar.key = key;
    }
}

// The stored widths and start spaces of every bar, as opening the document lays them out.
inline void LayOut(CVelmaroDoc& doc)
{
    DeviceInfo printer;
    printer.dpiX = printer.dpiY = 600;
    printer.pixels = {4760, 6814};
    printer.physicalPixels = {4960, 7014};
    InformationContext dc(printer);
    for (int i = 0; i <= doc.GetLastSectionIndex(); ++i) {
        CPiece& piece = doc.GetSection(i);
        const int size = doc.tablatureFont.size > 0 ? doc.tablatureFont.size : ViewMetrics::kDefaultFontPoints;
        const int pitch = ViewMetrics::TabLinePitch(ViewMetrics::FontHeight(size));
        const SpacingUnit spacing = ViewMetrics::SectionSpacing(piece, pitch, pitch, size, doc.noteSpacing);
        MeasureFormatter(piece, doc, dc, {pitch, spacing.unit, size, true, 50}).Format(-1, 0);
    }
}

// A document of the given sections, laid out.
inline std::unique_ptr<CVelmaroDoc> LaidOutDocument(std::vector<std::unique_ptr<CPiece>> sections)
{
    auto doc = std::make_unique<CVelmaroDoc>();
    doc->OnNewDocument();
    for (auto& section : sections) {
        doc->AddSection();
        CPiece& added = doc->GetSection(doc->GetLastSectionIndex());
        added.RemoveAll();
        // The section's content moves in through the archive, as pasting a section does.
        MemoryFile file;
        {
            Archive store(file, Archive::Mode::Store);
            section->Serialize(store);
        }
        file.SeekToBegin();
        Archive load(file, Archive::Mode::Load);
        added.Serialize(load);
    }
    doc->DeleteSection(0);
    doc->SetCurrentSection(0);
    LayOut(*doc);
    doc->SetModifiedFlag(false);
    return doc;
}

// A document of one section, laid out.
inline std::unique_ptr<CVelmaroDoc> LaidOutDocument(std::unique_ptr<CPiece> section)
{
    std::vector<std::unique_ptr<CPiece>> sections;
    sections.push_back(std::move(section));
    return LaidOutDocument(std::move(sections));
}

// ---- The pieces ----

// A French tablature pavan for a six-course lute: sixteen bars in C, tempo and bar numbers.
inline std::unique_ptr<CPiece> FrenchLuteSolo(int bars = 16)
{
    auto piece = MakeSection(u"T", bars, QStringLiteral("Pavan"));
    piece->tabFormat = TabFormat::French;
    piece->tempoMarkings = 1;
    piece->barNumberingBase = 5;
    piece->firstBarMarked = 1;
    const std::vector<QStringList> music = {
        {"2a.c.a.", "3..a..c", "-.ca...", "3c.a...", "-a....."},
        {"3.ad.c.", "-..cd..", "4a.....", "-c.....", "-d.....", "-c.....", "3a.c.a."},
        {"2.a.ca.", "3c.....", "-a.....", "4..c...", "-..a...", "-.c....", "-.a...."},
        {"3a.b.a.", "-..ca..", "2c.b.c."},
        {"3.a.d..", "4..c...", "-..a...", "-.d....", "-.c....", "3a.....", "-c....."},
        {"2d..c..", "3.c.a..", "-...ca."},
        {"3..a.c.", "4c.....", "-a.....", "-.d....", "-.c....", "3.a.c..", "-a....."},
        {"1ac.a.c"},
    };
    for (int i = 0; i < bars; ++i)
        SetTab(piece->BarAt(0, 0, i), music[size_t(i) % music.size()]);
    piece->BarAt(0, 0, 0).tempo = 72;
    SetMeter(*piece, 0, kMeterC);
    AddBarFlags(*piece, 7 % bars, BarFlags::RepeatEnd);
    AddBarFlags(*piece, 8 % bars, BarFlags::RepeatStart);
    AddBarFlags(*piece, bars - 1, BarFlags::FinalBar);
    return piece;
}

// A lute song: a texted voice in the treble clef with one flat over a French tablature
// accompaniment, bracketed, in cut time with a beamed run and a tie.
inline std::unique_ptr<CPiece> LuteSong()
{
    auto piece = MakeSection(u"MT", 6, QStringLiteral("Come again"));
    piece->tabFormat = TabFormat::French;
    piece->mensStyle = 2;
    piece->staffGroups.vector() = {StaffGroup::Make(1, 2, 1)};
    piece->Staff(0).name = QStringLiteral("Cantus");
    piece->Staff(1).name = QStringLiteral("Lute");
    using namespace NoteFlags;
    const std::vector<std::vector<Note>> voice = {
        {Rest('2'), N('3', 6, 0, "Come"), N('3', 5, 0, "a-")},
        {N('2', 4, 0, "gain,"), N('3', 4, 0, "sweet"), N('3', 3, 0, "love")},
        {N('4', 2, BeamStart, "doth"), N('4', 3, BeamInner), N('4', 4, BeamInner), N('4', 5, BeamEnd),
         N('2', 4, 0, "now")},
        {N('2', 5, Flat, "in-"), N('3', 4, 0, "vite"), N('3', 5, 0, "thy")},
        {N('1', 6, 0, "graces")},
        {N('1', 6, 0, "")},
    };
    const std::vector<QStringList> lute = {
        {"2a.c.a.", "3.a.c..", "-..a.c."},
        {"2.a.c..", "3a.....", "-c....."},
        {"4a.....", "-c.....", "-d.....", "-c.....", "2.a.ca."},
        {"2.ac...", "3c.....", "-a....."},
        {"1.a.c.a"},
        {"1.a.c.a"},
    };
    for (int i = 0; i < 6; ++i) {
        SetStaff(piece->BarAt(0, 0, i), kTreble, voice[size_t(i)]);
        SetTab(piece->BarAt(1, 0, i), lute[size_t(i)]);
    }
    SetClefAndKey(*piece, 0, 0, kTreble, -1);
    // "graces" is held over the bar line.
    piece->BarAt(0, 0, 4).AddSpan(0, 6, 1, 0, SpanKind::Slur, 1, 0, 0, 0, 0);
    SetMeter(*piece, 0, kMeterCutC);
    AddBarFlags(*piece, 5, BarFlags::FinalBar);
    return piece;
}

// Three staff-notation staves under a hooked bracket: a two-layer treble staff, an alto and a
// bass; one sharp that is cancelled in bar 4, a clef change, accidentals and boxed bar numbers.
inline std::unique_ptr<CPiece> Consort()
{
    auto piece = MakeSection(u"MMM", 8, QStringLiteral("Fantasia a 3"));
    piece->mensStyle = 3;
    piece->staffGroups.vector() = {StaffGroup::Make(1, 3, 2)};
    piece->barNumberingBase = 2;
    piece->firstBarMarked = 1;
    piece->numberInBox = 1;
    piece->SelectStaff(0);
    piece->AddLayer();
    using namespace NoteFlags;
    SetClefAndKey(*piece, 0, 0, kTreble, 1);
    SetClefAndKey(*piece, 1, 0, kAlto, 1);
    SetClefAndKey(*piece, 2, 0, kBass, 1);
    for (int i = 0; i < 8; ++i) {
        const int shift = i % 3;
        SetStaff(piece->BarAt(0, 0, i), kTreble,
                 {N('3', 3 - shift), N('4', 4 - shift, BeamStart), N('4', 5 - shift, BeamEnd | (i == 2 ? Sharp : 0u)),
                  N('2', 4)});
        SetStaff(piece->BarAt(0, 1, i), kTreble, {N('2', 7 + shift), N('2', 8)});
        SetStaff(piece->BarAt(1, 0, i), kAlto,
                 {N('3', 5), N('3', 4 + shift, i == 5 ? Flat : 0u), N('3', 6), N('3', 5)});
        SetStaff(piece->BarAt(2, 0, i), kBass, {N('1', 6 - shift)});
    }
    for (int s = 0; s < 3; ++s)
        SetClefAndKey(*piece, s, 4, piece->BarAt(s, 0, 4).clef, 0);
    SetClefAndKey(*piece, 1, 6, kTreble, CBar::kKeyUnchanged);
    SetMeter(*piece, 0, kMeterThree);
    AddBarFlags(*piece, 7, BarFlags::FinalBar);
    return piece;
}

// Italian tablature on six lines with the first course at the bottom.
inline std::unique_ptr<CPiece> ItalianIntavolatura()
{
    auto piece = FrenchLuteSolo(8);
    piece->tabFormat = TabFormat::Italian;
    piece->title = QStringLiteral("Ricercar");
    return piece;
}

// German tablature: no lines, letters and numbers by course and fret.
inline std::unique_ptr<CPiece> GermanTablature()
{
    auto piece = FrenchLuteSolo(8);
    piece->tabFormat = TabFormat::German;
    piece->title = QStringLiteral("Tanz");
    return piece;
}

// Two lutes whose second part is a quarter short in the first of its three measures: playback pads
// it with a rest.
inline std::unique_ptr<CPiece> ShortDuet()
{
    auto piece = MakeSection(u"TT", 3, QStringLiteral("Duet"));
    for (int bar = 0; bar < 3; ++bar) {
        SetTab(piece->BarAt(0, 0, bar), {"3a.....", "3c....."});
        SetTab(piece->BarAt(1, 0, bar), bar == 0 ? QStringList{"3..a..."} : QStringList{"3..a...", "3..c..."});
    }
    return piece;
}

// A long section of a texted voice, a lute and a bass, for the benchmarks.
inline std::unique_ptr<CPiece> LongSong(int bars)
{
    auto piece = MakeSection(u"MTM", bars, QStringLiteral("Long"));
    piece->staffGroups.vector() = {StaffGroup::Make(1, 3, 1)};
    piece->barNumberingBase = 5;
    piece->firstBarMarked = 1;
    SetClefAndKey(*piece, 2, 0, kBass, 0);
    using namespace NoteFlags;
    for (int i = 0; i < bars; ++i) {
        SetStaff(piece->BarAt(0, 0, i), kTreble,
                 {N('4', 4, BeamStart, "la"), N('4', 3, BeamEnd, "la"), N('3', 2, 0, "la"), N('2', 5, 0, "la")});
        SetTab(piece->BarAt(1, 0, i), {"4a.c.a.", "-..a...", "3.c....", "-a.....", "2.a.ca."});
        SetStaff(piece->BarAt(2, 0, i), kBass, {N('2', 6), N('2', 4)});
    }
    SetMeter(*piece, 0, kMeterC);
    AddBarFlags(*piece, bars - 1, BarFlags::FinalBar);
    return piece;
}

} // namespace edit_fixtures

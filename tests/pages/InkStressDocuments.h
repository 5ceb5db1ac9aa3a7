// Documents that put every sign where it is hardest to place: every ornament, with and without its
// side flag, and every fingering on every letter of full chords in each tablature format; every
// sign, fingering and accidental on the heads of chords with their stems up and down in staff
// notation; chords with lyrics over a continuo staff with figures; two to four layers with rests.
#pragma once

#include "pages/PageFixtures.h"

#include "model/bars/NoteFlags.h"
#include "model/sections/LayerStemModes.h"
#include "render/staff-notation/StaffGlyphs.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace ink_stress {

using Tab = BarColumn::Tab;
namespace Bits = StaffGlyphs::Bits;

constexpr int kOrnaments = 31;
constexpr int kOrnamentShift = 10;
// The frets every format writes a sign for.
constexpr int kFrets = 13;
constexpr int kCourses = Tab::kSixthCourse - Tab::kFirstCourse + 1;
// Fingerings of a tablature word: right-hand marks in bits 1-4, left-hand ones in bits 5-8.
constexpr int kTabFingerings = 15;
constexpr int kRightHandShift = 1;
constexpr int kLeftHandShift = 5;
constexpr qint8 kOldFingeringDx = -8;
constexpr qint8 kOldFingeringDy = 5;
// Signs of a staff note (sign numbers), its left-hand glyphs and right-hand letters.
constexpr int kStaffSigns = 31;
constexpr int kLeftFingerings = 6;
constexpr int kRightFingers = 4;
constexpr int kQuarter = 3;
// A note code is 10 less the step under the top line, read with clef 1.
constexpr int kClef = 1;
constexpr int kStepsToCode = 10;

// Appends a tablature column: its rhythm value (none when negative), a fret on every course, the
// note flags of one course. Each note carries its ordinal, as entry numbers them.
inline void AppendTabChord(CBar& bar, int rhythm, const std::array<int, kCourses>& frets, int course, quint32 flags)
{
    bar.AppendBlankColumn();
    BarColumn column = *bar.GetColumn(bar.GetLastColumn());
    if (rhythm >= 0)
        column[BarColumn::kRhythmByte] = quint8(rhythm);
    for (int c = 0; c < kCourses; ++c) {
        const int position = Tab::kFirstCourse + c;
        column[Tab::CharByte(position)] = quint8('0' + frets[size_t(c)]);
        column.SetTabFlags(position, (c == course ? flags : 0) | quint32(position) << NoteFlags::OrdinalShift);
    }
    // A left-hand mark where files of old kept it, up and left of its letter.
    if (flags & NoteFlags::LeftHandFingering) {
        column[Tab::FingeringByte(Tab::kFirstCourse + course)] = quint8(kOldFingeringDx);
        column[Tab::FingeringByte(Tab::kFirstCourse + course) + 1] = quint8(kOldFingeringDy);
    }
    bar.SetColumn(bar.GetLastColumn(), column);
}

// Thirteen full chords, the mark on one course of each, on every fret in turn, the courses around it
// on frets mixed from measure to measure, so that every pair of frets stands on neighbouring courses
// somewhere in the document.
inline void TabMarkMeasure(CBar& bar, int measure, quint32 flags)
{
    bar.RemoveAll();
    for (int k = 0; k < kFrets; ++k) {
        const int course = k % kCourses;
        std::array<int, kCourses> frets{};
        for (int c = 0; c < kCourses; ++c)
            frets[size_t(c)] = c == course ? k : (k * (c + 2) + measure * (2 * c + 1) + measure * k) % kFrets;
        AppendTabChord(bar, k == 0 ? kQuarter : -1, frets, course, flags);
    }
}

// Every ornament with and without its side flag, then every fingering, one measure each, on a
// six-course staff of a tablature format.
inline std::unique_ptr<CVelmaroDoc> TabMarks(int format)
{
    std::vector<quint32> marks;
    for (int o = 1; o <= kOrnaments; ++o) {
        marks.push_back(quint32(o) << kOrnamentShift);
        marks.push_back(quint32(o) << kOrnamentShift | NoteFlags::OrnamentVariant);
    }
    for (int f = 1; f <= kTabFingerings; ++f) {
        marks.push_back(quint32(f) << kRightHandShift);
        marks.push_back(quint32(f) << kLeftHandShift);
    }
    auto doc = page_test::MakeDocument();
    CPiece& section = page_test::AddSection(*doc, u"T", int(marks.size()), 1, QStringLiteral("Signs"));
    section.tabFormat = format;
    for (size_t m = 0; m < marks.size(); ++m)
        TabMarkMeasure(section.BarAt(0, 0, int(m)), int(m), marks[m]);
    return doc;
}

// Appends a staff-notation chord: its rhythm sign, its notes as steps under the top line (stored
// from the top note down, as entry orders them), the rhythm word's own bits (beams, rest) and the
// flags of every note.
inline void AppendStaffChord(CBar& bar, char sign, std::vector<int> steps, quint32 rhythm, quint32 flags)
{
    std::sort(steps.begin(), steps.end());
    bar.AppendBlankColumn();
    BarColumn column = *bar.GetColumn(bar.GetLastColumn());
    column[BarColumn::kRhythmByte] = quint8(sign);
    for (size_t slot = 0; slot < steps.size(); ++slot) {
        column[BarColumn::Staff::NoteByte(int(slot))] = quint8(kStepsToCode - steps[slot]);
        column.SetStaffFlags(int(slot), flags | (slot == 0 ? rhythm : 0));
    }
    bar.SetColumn(bar.GetLastColumn(), column);
}

// The beam bits of chord k of n beamed chords.
inline quint32 Beamed(size_t k, size_t n)
{
    return k == 0 ? NoteFlags::BeamStart : k + 1 == n ? NoteFlags::BeamEnd : NoteFlags::BeamInner;
}

// Chords low, in the middle and high, so that the stems point both ways, with a second and notes
// on ledger lines: three quarters, then three beamed eighths.
inline void SignMeasure(CBar& bar, quint32 flags)
{
    static const std::vector<std::vector<int>> kChords = {{6, 4, 2}, {2, 0, -2}, {9, 8, 6}, {12, 10}, {5}, {-3, -1}};
    constexpr size_t kQuarters = 3;
    bar.RemoveAll();
    for (size_t k = 0; k < kChords.size(); ++k) {
        const bool beamed = k >= kQuarters;
        AppendStaffChord(bar, beamed ? '4' : '3', kChords[k], beamed ? Beamed(k - kQuarters, kChords.size() - kQuarters) : 0,
                         flags);
    }
}

// Every sign with and without its place on the stem side, every fingering and every accidental on
// the chords, one measure each.
inline std::unique_ptr<CVelmaroDoc> StaffMarks()
{
    std::vector<quint32> marks;
    for (int s = 1; s <= kStaffSigns; ++s) {
        marks.push_back(quint32(s) << Bits::SignShift);
        marks.push_back(quint32(s) << Bits::SignShift | Bits::OrnamentOnStemSide);
    }
    for (int f = 1; f <= kLeftFingerings; ++f)
        marks.push_back(quint32(f) << Bits::LeftFingeringShift);
    for (int f = 1; f <= kRightFingers; ++f)
        marks.push_back(quint32(f) << Bits::RightFingerShift);
    for (const quint32 accidental : {NoteFlags::Flat, NoteFlags::Sharp, quint32(0)})
        marks.push_back(accidental | NoteFlags::ExplicitAccidental);
    auto doc = page_test::MakeDocument();
    CPiece& section = page_test::AddSection(*doc, u"M", int(marks.size()), 1, QStringLiteral("Signs"));
    for (size_t m = 0; m < marks.size(); ++m)
        SignMeasure(section.BarAt(0, 0, int(m)), marks[m]);
    section.BarAt(0, 0, 0).clef = kClef;
    return doc;
}

// A voice with lyrics over a continuo staff with figures: chords of every height, syllables short
// and long, verses of two lines, figures of one to three lines.
inline std::unique_ptr<CVelmaroDoc> SongWithContinuo()
{
    static const QStringList kSyllables = {QStringLiteral("Come"), QStringLiteral("a-"), QStringLiteral("gain"),
                                           QStringLiteral("sweet"), QStringLiteral("love\r\nsoul"),
                                           QStringLiteral("doth"), QStringLiteral("now"), QStringLiteral("in-")};
    static const QStringList kFigures = {QStringLiteral("6"), QStringLiteral("#"), QStringLiteral("6\r\n4"),
                                         QStringLiteral("7\r\n#\r\n5"), QStringLiteral("b6")};
    static const std::vector<std::vector<int>> kVoice = {{-3}, {0}, {4}, {9}, {12}, {6}, {2}, {-1}};
    static const std::vector<std::vector<int>> kBass = {{8, 4}, {10}, {6, 2}, {12, 8}, {4}};
    constexpr int kMeasures = 12;
    auto doc = page_test::MakeDocument();
    CPiece& section = page_test::AddSection(*doc, u"MM", kMeasures, 1, QStringLiteral("Song"));
    section.Staff(1).type = 0x10;
    for (int m = 0; m < kMeasures; ++m) {
        CBar& voice = section.BarAt(0, 0, m);
        CBar& bass = section.BarAt(1, 0, m);
        voice.RemoveAll();
        bass.RemoveAll();
        for (size_t k = 0; k < 4; ++k) {
            const size_t i = size_t(m) * 4 + k;
            AppendStaffChord(voice, m % 2 ? '3' : '4', kVoice[i % kVoice.size()], m % 2 ? 0 : Beamed(k, 4), 0);
            voice.SetColumnText(voice.GetLastColumn(), kSyllables[qsizetype(i % size_t(kSyllables.size()))]);
            AppendStaffChord(bass, '3', kBass[i % kBass.size()], 0, 0);
            bass.SetColumnText(bass.GetLastColumn(), kFigures[qsizetype(i % size_t(kFigures.size()))]);
        }
    }
    section.BarAt(0, 0, 0).clef = section.BarAt(1, 0, 0).clef = kClef;
    return doc;
}

// A staff of `layers` layers, each resting while the others sound: rests of every value against
// chords and against each other's rests.
inline std::unique_ptr<CVelmaroDoc> Layers(int layers)
{
    static const char kRests[] = {'1', '2', '3', '4'};
    constexpr int kMeasures = 8;
    constexpr int kRestStep = 4;
    auto doc = page_test::MakeDocument();
    CPiece& section = page_test::AddSection(*doc, u"M", kMeasures, 1, QStringLiteral("Layers"));
    section.SelectStaff(0);
    for (int l = 1; l < layers; ++l)
        section.AddLayer();
    for (int l = 0; l < layers; ++l)
        section.SetLayerStemMode(0, l, l % 2 ? LayerStemModes::FixedDown : LayerStemModes::FixedUp, 1);
    for (int m = 0; m < kMeasures; ++m) {
        for (int l = 0; l < layers; ++l) {
            CBar& bar = section.BarAt(0, l, m);
            bar.RemoveAll();
            // Half a measure of rest in turn, then chords; a whole measure's rest now and then:
            // every value of rest meets the other layers' notes or rests.
            const char rest = kRests[size_t(m + l) % std::size(kRests)];
            const int high = 2 * l - 1;
            if (rest == '1' && l % 2 == 1) {
                AppendStaffChord(bar, '1', {kRestStep}, NoteFlags::Rest, 0);
            } else if ((m + l) % 2 == 0) {
                AppendStaffChord(bar, '2', {kRestStep}, NoteFlags::Rest, 0);
                AppendStaffChord(bar, '2', {high, high + 3}, 0, 0);
            } else {
                AppendStaffChord(bar, '2', {high + 1, high + 4}, 0, 0);
                AppendStaffChord(bar, rest == '1' ? '2' : rest, {kRestStep}, NoteFlags::Rest, 0);
                if (rest == '3' || rest == '4')
                    AppendStaffChord(bar, rest, {high + 2}, 0, 0);
                if (rest == '4')
                    AppendStaffChord(bar, '3', {high}, 0, 0);
            }
        }
    }
    section.BarAt(0, 0, 0).clef = kClef;
    return doc;
}

// Two voices, stems up and down, struck together a third to a sixth apart, in the staff and over
// it on ledger lines, each with a flat, a sharp or a natural: every pair of accidentals at one x.
inline std::unique_ptr<CVelmaroDoc> VoicesWithAccidentals()
{
    static const quint32 kAccidentals[] = {NoteFlags::Flat, NoteFlags::Sharp, 0};
    constexpr int kPerMeasure = 3;
    std::vector<std::array<quint32, 2>> pairs;
    for (const quint32 upper : kAccidentals) {
        for (const quint32 lower : kAccidentals)
            pairs.push_back({upper | NoteFlags::ExplicitAccidental, lower | NoteFlags::ExplicitAccidental});
    }
    struct Moment {
        int upper;
        int lower;
        std::array<quint32, 2> accidentals;
    };
    std::vector<Moment> moments;
    for (const int top : {2, -4}) {
        for (int apart = 2; apart <= 5; ++apart) {
            for (const auto& pair : pairs)
                moments.push_back({top, top + apart, pair});
        }
    }
    const int measures = int(moments.size()) / kPerMeasure;
    auto doc = page_test::MakeDocument();
    CPiece& section = page_test::AddSection(*doc, u"M", measures, 1, QStringLiteral("Voices"));
    section.SelectStaff(0);
    section.AddLayer();
    section.SetLayerStemMode(0, 0, LayerStemModes::FixedUp, 1);
    section.SetLayerStemMode(0, 1, LayerStemModes::FixedDown, 1);
    for (int m = 0; m < measures; ++m) {
        CBar& upper = section.BarAt(0, 0, m);
        CBar& lower = section.BarAt(0, 1, m);
        upper.RemoveAll();
        lower.RemoveAll();
        for (int k = 0; k < kPerMeasure; ++k) {
            const Moment& moment = moments[size_t(m * kPerMeasure + k)];
            AppendStaffChord(upper, '3', {moment.upper}, 0, moment.accidentals[0]);
            AppendStaffChord(lower, '3', {moment.lower}, 0, moment.accidentals[1]);
        }
    }
    section.BarAt(0, 0, 0).clef = kClef;
    return doc;
}

} // namespace ink_stress

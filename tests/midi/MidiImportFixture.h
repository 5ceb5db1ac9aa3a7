// The import run on MIDI files as File > Open runs it, and imported bars as readable text.
#pragma once

#include "IndependentSmfReader.h"
#include "SmfFixture.h"

#include "midi/generation/MidiStaffSettings.h"
#include "midi/generation/MidiTablature.h"
#include "midi/import/MidiImport.h"
#include "midi/import/MidiImportOptions.h"
#include "model/bars/BarSpan.h"
#include "model/tablature/InstrumentTuningSheet.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/Piece.h"
#include "model/tablature/TabFormat.h"
#include "model/tablature/TabKeys.h"
#include "platform/files/MemoryFile.h"
#include "platform/services/MessageService.h"
#include "platform/services/Profile.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace import {

// The import as File > Open runs it, on bytes in memory.
inline bool ImportFile(CPiece& section, const QByteArray& bytes)
{
    MemoryFile file(bytes);
    return ImportMidi(section, file, MidiImportRequest(), true);
}

// A column of a tablature bar: its rhythm digit ("-" none) with "." when dotted and "r" for a
// rest, then ":" and what each course 1..6 shows in French tablature ("." when empty), then the
// bass rows' signs when they hold any.
inline QString Column(const CBar& bar, int index)
{
    const BarColumn& c = *bar.GetColumn(index);
    QString text = c.HasRhythmSign() ? QString::number(c.RhythmSign()) : QStringLiteral("-");
    const quint32 rhythm = c.TabFlags(0);
    if (rhythm & NoteFlags::Dot)
        text += u'.';
    if (rhythm & NoteFlags::Rest)
        text += u'r';
    text += u':';
    for (int p = BarColumn::Tab::kFirstCourse; p <= BarColumn::Tab::kSixthCourse; ++p)
        text += c[p] == BarColumn::kBlank ? u'.' : QChar(TabKeys::ShownCharacter(TabFormat::French, p, c[p], 0));
    for (int p : {BarColumn::Tab::kBassRow, BarColumn::Tab::kSecondBassRow}) {
        if (c[p] != BarColumn::kBlank) {
            const quint32 flags = c.TabFlags(p);
            text += u' ' + QString(QChar(TabKeys::ShownCharacter(TabFormat::French, p, c[p], flags)));
            if (const int form = NoteFlags::BassForm(flags); form > 0 && form < NoteFlags::LastBassForm)
                text += QString(form, u'/');
        }
    }
    return text;
}

inline QStringList Columns(const CBar& bar)
{
    QStringList columns;
    for (int i = 0; i <= bar.GetLastColumn(); ++i)
        columns << Column(bar, i);
    return columns;
}

// The spans of a bar as "tie 2" (a tie from column 2 over one column) or "tuplet 0-2" (a triplet
// bracket from column 0 over columns up to 2).
inline QStringList Spans(const CBar& bar)
{
    QStringList spans;
    for (int i = 0; i < bar.GetSpanCount(); ++i) {
        const BarSpan& s = bar.SpanAt(i);
        if (s.kind == SpanKind::SlurOtherSide && s.ColumnCount() == 1)
            spans << QStringLiteral("tie %1").arg(s.StartColumn());
        else if (s.kind == SpanKind::Tuplet)
            spans << QStringLiteral("tuplet %1-%2").arg(s.StartColumn()).arg(s.StartColumn() + s.ColumnCount());
        else
            spans << QStringLiteral("kind %1 at %2").arg(s.kind).arg(s.StartColumn());
    }
    return spans;
}

// Every bar of layer 0 of a staff, its columns joined by blanks and bars by " | ".
inline QString Staff(const CPiece& section, int staff)
{
    QStringList bars;
    for (const auto& bar : section.Layer(staff, 0))
        bars << Columns(*bar).join(u' ');
    return bars.join(QStringLiteral(" | "));
}

// A column of a staff-notation bar: its rhythm digit ("-" none) with "." when dotted and "r" for a
// rest, then ":" and its notes from the top, each as its letter, its own accidental ("b" flat,
// "#" sharp, read against the key) and its octave (4 from middle C): "3:G4", "2.:D5,Bb4", "3r:".
inline QString StaffColumn(const CBar& bar, int index)
{
    const BarColumn& c = *bar.GetColumn(index);
    QString text = c.HasRhythmSign() ? QString(QChar(c.RhythmSign())) : QStringLiteral("-");
    const quint32 rhythm = c.StaffFlags(0);
    if (rhythm & NoteFlags::Dot)
        text += u'.';
    if (rhythm & NoteFlags::Rest)
        text += u'r';
    text += u':';
    if (rhythm & NoteFlags::Rest)
        return text;
    QStringList notes;
    for (int slot = 0; slot < BarColumn::Staff::kSlots && c[BarColumn::Staff::NoteByte(slot)] != BarColumn::kBlank; ++slot) {
        const int code = qint8(c[BarColumn::Staff::NoteByte(slot)]);
        const int letter = ((code % 7) + 7) % 7;
        const quint32 flags = c.StaffFlags(slot);
        QString note(QChar(u"CDEFGAB"[letter]));
        if (flags & NoteFlags::Flat)
            note += u'b';
        if (flags & NoteFlags::Sharp)
            note += u'#';
        notes << note + QString::number(4 + (code - letter) / 7);
    }
    return text + notes.join(u',');
}

// Every bar of a layer of a staff-notation staff, its columns joined by blanks and bars by " | ".
inline QString StaffLayer(const CPiece& section, int staff, int layer = 0)
{
    QStringList bars;
    for (const auto& bar : section.Layer(staff, layer)) {
        QStringList columns;
        for (int i = 0; i <= bar->GetLastColumn(); ++i)
            columns << StaffColumn(*bar, i);
        bars << columns.join(u' ');
    }
    return bars.join(QStringLiteral(" | "));
}

// The spans of a staff-notation bar: "tie6 1@6" (a tie of kind 6 from column 1 to the next at line
// 6), "tuplet 0-2@4+1" (a triplet bracket over columns 0 to 2 from line 4, reaching one line down).
inline QStringList StaffSpans(const CBar& bar)
{
    QStringList spans;
    for (int i = 0; i < bar.GetSpanCount(); ++i) {
        const BarSpan& s = bar.SpanAt(i);
        const QString at = QStringLiteral("%1@%2").arg(s.StartColumn()).arg(s.StartPosition());
        if ((s.kind == SpanKind::Slur || s.kind == SpanKind::SlurOtherSide) && s.ColumnCount() == 1 && s.PositionDelta() == 0)
            spans << QStringLiteral("tie%1 ").arg(s.kind) + at;
        else if (s.kind == SpanKind::Tuplet)
            spans << QStringLiteral("tuplet %1-%2@%3%4")
                         .arg(s.StartColumn())
                         .arg(s.StartColumn() + s.ColumnCount())
                         .arg(s.StartPosition())
                         .arg(s.PositionDelta() ? QString::asprintf("%+d", s.PositionDelta()) : QString());
        else
            spans << QStringLiteral("kind %1 at ").arg(s.kind) + at;
    }
    return spans;
}

// The sounding note ons of a file's tracks, read by the independent reader: "tick pitch" in the
// file's own ticks, sorted.
inline QStringList NoteOns(const QByteArray& file)
{
    QStringList notes;
    for (const QList<independent::Event>& track : independent::Reader(file).Parse().tracks) {
        for (const independent::Event& e : track) {
            if ((e.status & 0xF0) == 0x90 && quint8(e.data[1]) != 0)
                notes << QStringLiteral("%1 %2").arg(e.tick).arg(quint8(e.data[0]));
        }
    }
    notes.sort();
    return notes;
}

// The notes that tablature staves strike, as the generator plays them at 384 ticks a quarter:
// "tick pitch", sorted, so that they compare with the note ons of a file of that division.
inline QStringList Struck(CPiece& section, const std::vector<int>& staves)
{
    QStringList notes;
    for (const int staff : staves) {
        MidiEventList events;
        const MidiStaffSettings settings{events, 0, 64, 0, true, false};
        std::vector<CBar*> bars;
        for (const auto& bar : section.Layer(staff, 0))
            bars.push_back(bar.get());
        MidiTablature(settings, section.GetStaffTuning(staff), {}).Generate(bars);
        for (const MidiEventRecord& e : events) {
            if ((e.status & 0xF0) == 0x90 && e.data2 != 0)
                notes << QStringLiteral("%1 %2").arg(e.tick).arg(e.data1);
        }
    }
    notes.sort();
    return notes;
}

// Answers the options dialog by a function of the entries and choices; cancels when it returns false.
class ScriptedOptions : public MidiImportOptionsDialog {
public:
    using Answer = std::function<bool(MidiTrackOptions&, MidiImportChoices&)>;
    explicit ScriptedOptions(Answer answer) : m_answer(std::move(answer)) {}
    bool Ask(MidiTrackOptions& entries, MidiImportChoices& choices) override
    {
        shown = entries;
        ++calls;
        return m_answer(entries, choices);
    }
    MidiTrackOptions shown;
    int calls = 0;

private:
    Answer m_answer;
};

// The tuning sheet of the import: hands back the tunings it is given, changed by a function, or
// cancels when the function returns false.
class ScriptedSheet : public InstrumentTuningSheet {
public:
    using Answer = std::function<bool(std::vector<StaffTuning>&)>;
    explicit ScriptedSheet(Answer answer) : m_answer(std::move(answer)) {}
    std::optional<Choice> ChooseStaffTunings(const QString& title, CPiece&, Layout layout,
                                             const std::vector<StaffTuning>& tunings, int selected) override
    {
        this->title = title;
        this->layout = layout;
        this->selected = selected;
        Choice choice{tunings, false};
        if (!m_answer(choice.tunings))
            return std::nullopt;
        return choice;
    }
    QString title;
    Layout layout = Layout::Full;
    int selected = -1;

private:
    Answer m_answer;
};

// A scratch profile, scripted messages, and the options dialog and tuning sheet a test installs,
// all put back afterwards.
class ImportTest : public ::testing::Test {
protected:
    void SetUp() override { Profile::UseFile(m_dir.filePath(QStringLiteral("profile.ini"))); }
    void TearDown() override
    {
        MidiImportOptionsDialog::Install(nullptr);
        InstrumentTuningSheet::Install(nullptr);
    }

    ScriptedOptions& UseOptions(ScriptedOptions::Answer answer)
    {
        auto options = std::make_unique<ScriptedOptions>(std::move(answer));
        ScriptedOptions& installed = *options;
        MidiImportOptionsDialog::Install(std::move(options));
        return installed;
    }
    ScriptedSheet& UseSheet(ScriptedSheet::Answer answer)
    {
        auto sheet = std::make_unique<ScriptedSheet>(std::move(answer));
        ScriptedSheet& installed = *sheet;
        InstrumentTuningSheet::Install(std::move(sheet));
        return installed;
    }
    QStringList Messages()
    {
        QStringList texts;
        for (const auto& m : messages->messages)
            texts << m.text;
        return texts;
    }

    QTemporaryDir m_dir;
    ScopedScriptedMessages messages;
    CPiece section{QStringLiteral("Old title"), QString(), QString()};
};

} // namespace import

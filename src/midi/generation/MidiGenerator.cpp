/*
 * Makes a section's MIDI in stages: the tunings are checked and perhaps changed by the user, the
 * conductor's events and one list per played staff are made in memory, and the lists are then
 * merged and sorted for playback or written as the tracks of a file. FirstBarWithoutPitch finds
 * the course of a note as the tablature pass does, so the check has to come first. A pitch out of
 * range throws from inside a staff pass, and GenerateMidi turns that into a result of 0.
 */
#include "midi/generation/MidiGenerator.h"

#include "midi/files/MidiBytes.h"
#include "midi/generation/MidiConductor.h"
#include "midi/files/MidiFileWriter.h"
#include "midi/generation/MidiPlaybackProfile.h"
#include "midi/generation/MidiStaffNotation.h"
#include "midi/MidiStringIds.h"
#include "midi/generation/MidiTablature.h"
#include "model/tablature/InstrumentTuningSheet.h"
#include "model/sections/Piece.h"
#include "model/sections/SectionStrings.h"
#include "model/sections/StaffAttributes.h"
#include "model/tablature/TabKeys.h"
#include "platform/files/Exceptions.h"
#include "platform/services/MessageService.h"
#include "platform/strings/StringTable.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int kFileVelocity = 64;
// MIDI data bytes have seven bits; a set top bit would be read as a status byte, so 0x85 is sent
// as 5.
constexpr int kDataByteMask = 0x7F;
// The rhythm a played tablature staff's first column is given when it has none.
constexpr quint8 kFirstRhythmValue = 4;

// A stored 0 means the staff has no channel; other values count from 1, so GenerateStaff subtracts
// 1.
int ChannelByte(const PieceStaff& staff)
{
    return StaffAttributes::ByteAt(staff.attributes, StaffAttributes::ChannelShift);
}

bool IsPlayed(const PieceStaff& staff)
{
    return staff.visible != 0 && ChannelByte(staff) != 0;
}

std::vector<CBar*> BarsOf(const BarLayer& layer)
{
    std::vector<CBar*> bars;
    bars.reserve(layer.size());
    for (const std::unique_ptr<CBar>& bar : layer)
        bars.push_back(bar.get());
    return bars;
}

// The first bar of a tablature staff that uses a course without a pitch, if any. A first column
// without a rhythm sign is given one on the way.
std::optional<int> FirstBarWithoutPitch(CPiece& piece, int staff)
{
    const StaffTuning& tuning = piece.GetStaffTuning(staff);
    const BarLayer& bars = piece.Layer(staff, 0);
    auto pitched = [&tuning](int course) {
        return course >= 1 && course <= StaffTuning::kCourses && tuning.pitch[size_t(course - 1)] != 0;
    };
    // A bass sign that names no index takes the one before it, so the index runs on through the
    // bars, and the second bass row is read before the bass row, as in playing.
    int lastBassIndex = 0;
    for (size_t b = 0; b < bars.size(); ++b) {
        CBar& bar = *bars[b];
        for (int c = 0; c <= bar.GetLastColumn(); ++c) {
            BarColumn& column = *bar.GetColumn(c);
            if (bar.IsBlankColumn(&column, true))
                continue;
            // Playing starts with no rhythm, and columns would take no time until the first sign.
            // The value is written into the piece itself.
            if (b == 0 && c == 0 && !column.HasRhythmSign())
                column[BarColumn::kRhythmByte] = kFirstRhythmValue;
            for (int p = BarColumn::Tab::kFirstCourse; p <= BarColumn::Tab::kSixthCourse; ++p) {
                if (column[p] != BarColumn::kBlank && !pitched(p - 1))
                    return int(b);
            }
            for (int p : {BarColumn::Tab::kSecondBassRow, BarColumn::Tab::kBassRow}) {
                if (column[p] == BarColumn::kBlank)
                    continue;
                const quint32 flags = column.TabFlags(p);
                const quint8 shown = TabKeys::ShownCharacter(piece.tabFormat, p, column[p], flags);
                if (!pitched(MidiTablature::BassSign(shown, flags, lastBassIndex).course))
                    return int(b);
            }
        }
    }
    return std::nullopt;
}

// Every played tablature staff has a pitch for every course it uses, or the user gave up.
bool CheckTunings(CPiece& piece, bool* tuningsEdited)
{
    for (int staff = 0; staff <= piece.GetLastStaffIndex(); ++staff) {
        const PieceStaff& s = piece.Staff(staff);
        if (!IsPlayed(s) || StaffAttributes::Kind(s.attributes) != StaffAttributes::Tablature)
            continue;
        // Each new tuning is checked again from the first bar, since it may supply one course and
        // still lack another.
        while (const std::optional<int> bar = FirstBarWithoutPitch(piece, staff)) {
            const QString text = MidiMessageText(IDS_MIDI_COURSES_WITHOUT_NOTE, {staff + 1, *bar + 1});
            if (ShowMessage(text, MessageButtons::OkCancel, MessageIcon::Warning) != MessageAnswer::Ok)
                return false;
            // The sheet edits the staff's course pitches only; its octave strings stay.
            const std::optional<StaffTuning> chosen =
                InstrumentTuningSheet::Instance().Choose(LoadString(IDS_SECTION_INSTRUMENT_TUNING), piece, staff);
            if (!chosen)
                return false;
            // A sheet answered as it showed changes nothing, and the check asks again.
            if (piece.GetStaffTuning(staff).pitch == chosen->pitch)
                continue;
            piece.GetStaffTuning(staff).pitch = chosen->pitch;
            // Stays true even when the user gives up at a later staff, because the tuning set
            // above is kept.
            if (tuningsEdited)
                *tuningsEdited = true;
        }
    }
    return true;
}

MidiEventList GenerateStaff(CPiece& piece, int staff, const MidiGenerateOptions& options)
{
    const PieceStaff& s = piece.Staff(staff);
    // Channels 1 to 16 become 0 to 15, the low bits of a status byte.
    const int channel = (ChannelByte(s) - 1) & Midi::kChannelMask;
    const int velocity = options.playback ? MidiPlaybackProfile::PlaybackVolume() : kFileVelocity;
    // The settings hold a reference to this list, so it is declared first, and either pass appends
    // straight to it.
    MidiEventList events;
    const MidiStaffSettings settings{events, channel, velocity, options.playback ? int(s.transposition) : 0,
                                     !options.playback, options.playRepeats};
    const auto byte = [&s](int shift) {
        return quint8(StaffAttributes::ByteAt(s.attributes, shift) & kDataByteMask);
    };
    // A bank select takes effect with the next program change, so it goes first.
    events.push_back(MidiEventRecord::Message(0, quint8(Midi::kControlChange | channel), Midi::kControllerBankSelect,
                                              byte(StaffAttributes::BankShift)));
    events.push_back(MidiEventRecord::Message(0, quint8(Midi::kProgramChange | channel), byte(StaffAttributes::ProgramShift)));
    events.push_back(MidiEventRecord::Message(0, quint8(Midi::kControlChange | channel), Midi::kControllerPan,
                                              quint8(s.pan & kDataByteMask)));
    if (StaffAttributes::IsStaffNotation(s.attributes)) {
        std::vector<std::vector<CBar*>> layers;
        // Stops at the first missing layer, even when lastLayer is higher.
        for (int layer = 0; layer <= s.lastLayer && layer < PieceStaff::kMaxLayers && s.layers[size_t(layer)]; ++layer)
            layers.push_back(BarsOf(*s.layers[size_t(layer)]));
        MidiStaffNotation(settings, (s.type >> 4) != 0).Generate(layers);
    } else {
        const MidiTablature::Options tablature{piece.tabFormat, options.monophonic,
                                               options.playback && options.playCourseOctaves};
        MidiTablature(settings, piece.GetStaffTuning(staff), tablature).Generate(BarsOf(piece.Layer(staff, 0)));
    }
    return events;
}

} // namespace

int GenerateMidi(CPiece& piece, const MidiGenerateOptions& options, MidiEventList* events, bool* tuningsEdited,
                 FileStream* outFile)
{
    // Both results are reset before any early return, so a caller does not see values from an
    // earlier run.
    if (tuningsEdited)
        *tuningsEdited = false;
    if (events)
        events->clear();
    // Each mode needs its own target; without it the result is 0 before the user is asked
    // anything.
    if (options.playback ? !events : !outFile)
        return 0;
    if (!CheckTunings(piece, tuningsEdited))
        return 0;

    // Every event is made before any is played or written: an abandoned generation leaves
    // nothing behind.
    MidiEventList conductor;
    std::vector<MidiEventList> tracks;
    try {
        const int staff = piece.GetCurrentStaffIndex();
        if (staff >= 0 && staff <= piece.GetLastStaffIndex()) {
            // The current layer may be higher than this staff's last one, so it is capped: layer 3
            // on a staff whose last is 1 gives 1.
            const int layer = std::min(piece.GetCurrentLayer(), piece.Staff(staff).lastLayer);
            MidiConductor(conductor, !options.playback).Generate(BarsOf(piece.Layer(staff, layer)), options.playRepeats);
        }
        for (int s = 0; s <= piece.GetLastStaffIndex(); ++s) {
            if (IsPlayed(piece.Staff(s)))
                tracks.push_back(GenerateStaff(piece, s, options));
        }
    } catch (const MidiGenerationAbandoned&) {
        return 0;
    }

    if (options.playback) {
        *events = std::move(conductor);
        for (MidiEventList& track : tracks)
            events->insert(events->end(), std::make_move_iterator(track.begin()), std::make_move_iterator(track.end()));
        // Each staff's list starts again at tick 0, so the joined list must be sorted before it
        // can be played.
        SortMidiEvents(*events);
        // The number counts the conductor's events and the set-up messages too, not just notes.
        return int(events->size());
    }
    try {
        MidiFileWriter writer(*outFile);
        // The track count includes the conductor track: three played staves give 4.
        writer.WriteHeader(1 + int(tracks.size()));
        writer.WriteConductorTrack(piece.title, conductor);
        for (MidiEventList& track : tracks)
            writer.WriteStaffTrack(track);
    } catch (const FileException& e) {
        MidiFileWriter::ReportMidiFileError(e);
        return 0;
    }
    return 1;
}

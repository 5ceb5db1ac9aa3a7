// Numbers of the MIDI texts in the string table (res/strings/en/midi.tsv).
#pragma once

enum MidiStringId : int {
    // A Standard MIDI File of a format other than 0 and 1.
    IDS_MIDI_UNSUPPORTED_FORMAT = 37674,
    IDS_MIDI_COURSES_WITHOUT_NOTE = 37684,
    IDS_MIDI_PITCH_OUT_OF_RANGE = 37685,
    IDS_MIDI_FILE_INVALID = 37706,
    // A file whose music needs more bars than the import may make (%1 needed, %2 the most).
    IDS_MIDI_TOO_LARGE = 37955,
    // Notes the import could place on no course or step (%1 how many, %2 the first measure).
    IDS_MIDI_NOTES_LEFT_OUT = 37956,
    // A readable file without a sounding note.
    IDS_MIDI_NO_NOTES = 37957,
    // Tracks with notes that no staff could take (%1 their notes, %2 the tracks).
    IDS_MIDI_TRACKS_LEFT_OUT = 37958,
    // A time division of 0 or in SMPTE frames.
    IDS_MIDI_BAD_DIVISION = 37950,
    // Errors while writing a generated file, by the file exception's cause.
    IDS_MIDI_WRITE_NOT_FOUND = 37951,
    IDS_MIDI_WRITE_ACCESS_DENIED = 37952,
    IDS_MIDI_WRITE_DISK_FULL = 37953,
    IDS_MIDI_WRITE_UNEXPECTED = 37954,
    // Playback: the section gave no events (res/strings/en/midi-output.tsv), and the
    // failures of the output devices while playing.
    IDS_MIDI_NO_EVENT_STREAM = 37682,
    IDS_MIDI_NO_SOUNDFONT = 37960,
    IDS_MIDI_SOUNDFONT_UNREADABLE = 37961,
    IDS_MIDI_SYNTHESIZER_FAILED = 37962,
    IDS_MIDI_NO_AUDIO_OUTPUT = 37963,
    IDS_MIDI_PORT_NOT_OPENED = 37964,
    IDS_MIDI_PORT_GONE = 37965,
    // Asked after a device could not be opened while another one can be chosen.
    IDS_MIDI_CHOOSE_ANOTHER_DEVICE = 37966,
    IDS_FAILED_TO_OPEN_DOC = 61697,
};

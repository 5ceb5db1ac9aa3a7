// The MIDI import options of velmaro-inspect: given on its command line, they answer the import's
// options dialog for every track or channel with notes alike.
#pragma once

#include "midi/import/MidiImportOptions.h"

#include <QCommandLineOption>
#include <QList>
#include <QString>

class QCommandLineParser;

class CommandLineImportOptions final : public MidiImportOptionsDialog {
public:
    // The options this tool takes, for the parser.
    static QList<QCommandLineOption> Options();
    // Reads the options from a parsed command line; an empty text, or what is wrong.
    QString Read(const QCommandLineParser& parser);

    bool Ask(MidiTrackOptions& entries, MidiImportChoices& choices) override;

private:
    int m_mode = MidiTrackEntry::Tablature;
    int m_layering = MidiTrackEntry::OneStaff;
    int m_splitNote = 0;
    bool m_lyrics = false;
    MidiImportChoices m_choices;
};

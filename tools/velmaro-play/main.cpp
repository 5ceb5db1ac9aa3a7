// velmaro-play FILE [--section N] [--from-measure M] (--wav OUT.wav | --events OUT.tsv): plays a
// section of a document as the program's Play does (the same generation, conversion and output
// stream) on a clock stepped by hand, into a WAV file rendered by the built-in synthesizer faster
// than real time, or into a list of the messages sent with their times.
#include "midi/playback/FluidSynthesizer.h"
#include "midi/generation/MidiGenerator.h"
#include "midi/playback/MidiOutStream.h"
#include "midi/playback/MidiRecordingDevice.h"
#include "midi/playback/MidiStreamConversion.h"
#include "midi/playback/WavRendering.h"
#include "model/sections/Piece.h"
#include "model/document/VelmaroDoc.h"
#include "platform/services/Profile.h"
#include "platform/services/ProgramMessages.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>


namespace {

constexpr double kMicrosecondsPerMillisecond = 1000.0;

int Fail(const QString& text)
{
    PrintProgramMessage(text);
    return 1;
}

// A number counted from 1, or 0 when the text is none.
int CountedFromOne(const QString& text)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok && number >= 1 ? number : 0;
}

// The section's events as Play makes them: short layers padded with rests for the time of the
// generation, repeats followed, no course octaves (the program's defaults).
MidiEventList Generate(CPiece& piece)
{
    MidiEventList events;
    MidiGenerateOptions options;
    options.playback = true;
    options.playRepeats = true;
    const int padded = piece.PadShortLayers(false);
    GenerateMidi(piece, options, &events, nullptr, nullptr);
    if (padded)
        piece.RemovePaddingRests();
    return events;
}

bool WriteEvents(const QString& path, const MidiRecordingDevice& device, QString& error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        error = file.errorString();
        return false;
    }
    for (const MidiRecordingDevice::Message& m : device.Messages()) {
        file.write(QByteArray::number(double(m.microseconds) / kMicrosecondsPerMillisecond, 'f', 3) + '\t' +
                   m.bytes.toHex(' ') + '\n');
    }
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    InstallProgramMessageHandler(argv[0]);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmaro-play"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Plays a section of a Velmaro document into a WAV file or a list of MIDI messages."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A .qv3, .qv2 or .qvt document file."));
    const QCommandLineOption section(QStringLiteral("section"), QStringLiteral("The section to play, counted from 1."),
                                     QStringLiteral("n"));
    const QCommandLineOption fromMeasure(QStringLiteral("from-measure"),
                                         QStringLiteral("The measure to start at, counted from 1."), QStringLiteral("m"));
    const QCommandLineOption wav(QStringLiteral("wav"), QStringLiteral("Renders the sound into <out>."),
                                 QStringLiteral("out"));
    const QCommandLineOption list(QStringLiteral("events"),
                                  QStringLiteral("Writes each message sent: milliseconds, then its bytes in hex."),
                                  QStringLiteral("out"));
    parser.addOptions({section, fromMeasure, wav, list});
    parser.process(app);
    if (parser.positionalArguments().size() != 1 || parser.isSet(wav) == parser.isSet(list))
        parser.showHelp(2);

    // The reader remembers the folder of each file in the profile: keep the user's profile out.
    const QTemporaryDir profileDir;
    Profile::UseFile(profileDir.filePath(QStringLiteral("profile.ini")));

    // Every name before reading, which makes the document's folder the current directory.
    const QString path = QFileInfo(parser.positionalArguments().constFirst()).absoluteFilePath();
    const QString out = QFileInfo(parser.value(parser.isSet(wav) ? wav : list)).absoluteFilePath();
    CVelmaroDoc doc;
    if (!doc.OnOpenDocument(path))
        return 1;
    CPiece* piece = doc.GetCurrentSection();
    if (parser.isSet(section)) {
        const int number = CountedFromOne(parser.value(section));
        piece = number ? doc.SetCurrentSection(number - 1) : nullptr;
    }
    if (!piece)
        return Fail(QStringLiteral("no such section"));
    int measure = 1;
    if (parser.isSet(fromMeasure)) {
        measure = CountedFromOne(parser.value(fromMeasure));
        if (measure == 0 || measure > piece->GetLastBarIndex() + 1)
            return Fail(QStringLiteral("no such measure"));
    }

    MidiStreamEvents playback;
    {
        const MidiEventList events = Generate(*piece);
        if (events.empty())
            return Fail(QStringLiteral("the section gives no MIDI events"));
        playback = ConvertForPlayback(events, measure - 1).events;
    }

    if (parser.isSet(wav)) {
        // The failure names the file.
        if (const MidiFailure failure = WavRendering::Render(std::move(playback), out, FluidSynthesizer::DefaultSoundFont()))
            return Fail(*failure);
        return 0;
    }
    auto recorder = std::make_unique<MidiRecordingDevice>();
    const MidiRecordingDevice& recording = *recorder;
    auto stepped = std::make_unique<SteppedMidiClock>();
    SteppedMidiClock& clock = *stepped;
    MidiOutStream stream(std::move(recorder), std::move(stepped));
    if (const MidiFailure failure = stream.Open())
        return Fail(*failure);
    WavRendering::PlayThrough(stream, clock, std::move(playback));
    QString error;
    if (!WriteEvents(out, recording, error))
        return Fail(out + QStringLiteral(": ") + error);
    return 0;
}

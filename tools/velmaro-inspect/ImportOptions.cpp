/*
 * Answers the MIDI import's questions from the command line instead of from a window. Options
 * declares the switches, Read checks the parsed values and stores them in the members, and Ask
 * copies those members into the import's entries. Read has to run before Ask, or the defaults are
 * the answer. Help texts, error texts and checks use the same name tables, so a name added to a
 * table is both listed and accepted.
 */
#include "ImportOptions.h"

#include <QCommandLineParser>

namespace {
namespace Names = MidiImportChoiceNames;

// The names stand without dashes, as QCommandLineParser expects, and serve both to declare an
// option and to look it up.
const QString kImport = QStringLiteral("import");
const QString kQuantize = QStringLiteral("quantize");
const QString kIgnorePauses = QStringLiteral("ignore-pauses");
const QString kMonophonic = QStringLiteral("monophonic");
const QString kTwoLayers = QStringLiteral("two-layers");
const QString kGrandStaff = QStringLiteral("grand-staff");
const QString kLyrics = QStringLiteral("lyrics");

const QString kTablature = QStringLiteral("tablature");
const QString kNotation = QStringLiteral("notation");

// The list index of a name (as the dialog's list shows it), or -1.
template <size_t N>
int IndexOfName(const std::array<MidiImportChoiceName, N>& names, const QString& name)
{
    // The comparison is exact and case-sensitive, and the first of two equal names wins.
    for (size_t i = 0; i < N; ++i) {
        if (name == QLatin1StringView(names[i].name))
            return int(i);
    }
    return -1;
}

template <size_t N>
QString NameList(const std::array<MidiImportChoiceName, N>& names)
{
    QStringList list;
    for (const MidiImportChoiceName& n : names)
        list << QString::fromLatin1(n.name);
    return list.join(u'|');
}
} // namespace

QList<QCommandLineOption> CommandLineImportOptions::Options()
{
    // An option with a third text takes a value; the others are plain switches.
    return {
        {kImport, QStringLiteral("A .mid file: imports every track as tablature or notation."), QStringLiteral("kind")},
        {kQuantize, QStringLiteral("A .mid file: quantizes to %1.").arg(NameList(Names::kQuantize)), QStringLiteral("value")},
        {kIgnorePauses, QStringLiteral("A .mid file: ignores pauses shorter than %1.").arg(NameList(Names::kShortPauses)),
         QStringLiteral("value")},
        {kMonophonic, QStringLiteral("A .mid file: a monophonic transcription.")},
        {kTwoLayers, QStringLiteral("A .mid file: at most two layers per staff.")},
        {kGrandStaff, QStringLiteral("A .mid file: a grand staff split at %1.").arg(NameList(Names::kSplitNotes)),
         QStringLiteral("note")},
        {kLyrics, QStringLiteral("A .mid file: imports the lyrics.")},
    };
}

QString CommandLineImportOptions::Read(const QCommandLineParser& parser)
{
    // Without --import the mode keeps its default, tablature.
    if (parser.isSet(kImport)) {
        const QString kind = parser.value(kImport);
        if (kind != kTablature && kind != kNotation)
            return QStringLiteral("--import takes tablature or notation");
        m_mode = kind == kTablature ? MidiTrackEntry::Tablature : MidiTrackEntry::StaffNotation;
    }
    if (parser.isSet(kQuantize)) {
        const int index = IndexOfName(Names::kQuantize, parser.value(kQuantize));
        if (index < 0)
            return QStringLiteral("--quantize takes %1").arg(NameList(Names::kQuantize));
        m_choices.quantize = true;
        // Quantizing keeps the list index itself, while the pause and split options below store
        // the value found at that index.
        m_choices.quantizeSelection = index;
    }
    if (parser.isSet(kIgnorePauses)) {
        const int index = IndexOfName(Names::kShortPauses, parser.value(kIgnorePauses));
        if (index < 0)
            return QStringLiteral("--ignore-pauses takes %1").arg(NameList(Names::kShortPauses));
        m_choices.ignoreShortPauses = true;
        m_choices.shortPauseValue = Names::kShortPauses[size_t(index)].value;
    }
    // Assigned on every call, so transcription is polyphonic unless --monophonic is given.
    m_choices.polyphonic = !parser.isSet(kMonophonic);
    // Both options set the same layering member, so the pair is refused before either is stored.
    if (parser.isSet(kTwoLayers) && parser.isSet(kGrandStaff))
        return QStringLiteral("--two-layers and --grand-staff exclude each other");
    if (parser.isSet(kTwoLayers))
        m_layering = MidiTrackEntry::TwoLayersPerStaff;
    if (parser.isSet(kGrandStaff)) {
        const int index = IndexOfName(Names::kSplitNotes, parser.value(kGrandStaff));
        if (index < 0)
            return QStringLiteral("--grand-staff takes %1").arg(NameList(Names::kSplitNotes));
        m_layering = MidiTrackEntry::GrandStaff;
        m_splitNote = Names::kSplitNotes[size_t(index)].value;
    }
    m_lyrics = parser.isSet(kLyrics);
    return QString();
}

bool CommandLineImportOptions::Ask(MidiTrackOptions& entries, MidiImportChoices& choices)
{
    for (MidiTrackEntry& entry : entries) {
        // Void entries stay wholly untouched.
        if (entry.mode == MidiTrackEntry::Void)
            continue;
        entry.mode = m_mode;
        entry.layering = m_layering;
        entry.splitNote = m_splitNote;
        // Entries marked as having no lyrics keep that mark, even with --lyrics.
        if (entry.lyrics != MidiTrackEntry::NoLyrics)
            entry.lyrics = m_lyrics ? MidiTrackEntry::LyricsImported : MidiTrackEntry::LyricsLeftOut;
    }
    // Replaces the caller's choices as a whole, including fields no option sets.
    choices = m_choices;
    return true;
}

/*
 * Turns a "NAME=VALUE" text into an answer waiting in one of the scripts of ScriptedViewDialogs.
 * QueueDialogAnswer splits the text, finds the dialog's row in a fixed table and calls the row's
 * function, which hands the matching script and a parser to Queue. The parser checks VALUE at
 * once, so a bad one is reported before any dialog opens, and nothing is queued for it. Some
 * replies are plain values; others are functions that work out the answer from what the dialog
 * shows when it opens. The same table supplies the help text and the wording of the errors.
 */
#include "DialogAnswers.h"

#include "platform/services/PrinterSettings.h"
#include "view/options/ScriptedViewDialogs.h"

#include <QDir>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>

namespace {
// Queue takes this word before any parser sees it, so no dialog can be given the text "cancel" as
// its value.
const QString kCancel = QStringLiteral("cancel");
const QString kAsShown = QStringLiteral("ok");

// A VALUE of the form FIELD:VALUE,FIELD:VALUE; none when a pair has no colon or a field is named
// twice.
std::optional<QHash<QString, QString>> Fields(const QString& value)
{
    // An empty value gives an empty map, not a failure, and empty pairs are passed over:
    // "width:2100,,length:2970" holds two fields.
    QHash<QString, QString> fields;
    for (const QString& pair : value.split(u',', Qt::SkipEmptyParts)) {
        const qsizetype colon = pair.indexOf(u':');
        // Below 1 covers both a missing colon (-1) and a missing field name (0). Only the first
        // colon divides, so a value may hold more of them or be empty.
        if (colon < 1 || fields.contains(pair.left(colon)))
            return std::nullopt;
        fields.insert(pair.left(colon), pair.mid(colon + 1));
    }
    return fields;
}

// Both bounds are included. Text that is empty, not a whole number or too large for an int fails
// in toInt, before the bounds are looked at.
std::optional<int> Number(const QString& text, int lowest, int highest)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    if (!ok || number < lowest || number > highest)
        return std::nullopt;
    return number;
}

// Queues VALUE's answer in a dialog's script: Cancel for "cancel", else what `parse` makes of
// VALUE; false when it makes nothing.
template <class In, class Out, class Parse>
bool Queue(DialogScript<In, Out>& script, const QString& value, Parse parse)
{
    if (value == kCancel) {
        // An empty entry stands for Cancel; an OK is an entry that holds a reply.
        script.answers.push_back(std::nullopt);
        return true;
    }
    // A refused value leaves the script as it was, because the reply is pushed only after parsing
    // has succeeded.
    std::optional<typename DialogScript<In, Out>::Reply> reply = parse(value);
    if (!reply)
        return false;
    script.answers.push_back(*reply);
    return true;
}

std::optional<DialogScript<PaperBackgroundValues>::Reply> PaperBackgroundAnswer(const QString& value)
{
    constexpr int kLastTexture = 4;
    const std::optional<int> paper = Number(value, 0, kLastTexture);
    if (!paper)
        return std::nullopt;
    return PaperBackgroundValues{*paper};
}

// The printer shown with the fields named changed.
std::optional<DialogScript<PrinterSettings>::Reply> PrinterSetupAnswer(const QString& value)
{
    const std::optional<QHash<QString, QString>> fields = Fields(value);
    if (!fields)
        return std::nullopt;
    // The sides are stored as qint16; the limit of 32767 keeps the cast below from changing the
    // number.
    constexpr int kLongestSide = std::numeric_limits<qint16>::max();
    std::vector<std::function<void(PrinterSettings&)>> changes;
    for (auto it = fields->cbegin(); it != fields->cend(); ++it) {
        const QString& text = it.value();
        // An orientation with any other word falls through to the number branches, whose field
        // names do not match, and ends in the refusal.
        if (it.key() == u"orientation" && (text == u"portrait" || text == u"landscape")) {
            const qint16 orientation = text == u"portrait" ? PrinterSettings::kPortrait : PrinterSettings::kLandscape;
            // The closures run long after this function has returned, so they capture by value.
            changes.push_back([orientation](PrinterSettings& p) { p.orientation = orientation; });
        } else if (const std::optional<int> paper = Number(text, 1, std::numeric_limits<quint16>::max());
                   it.key() == u"paper" && paper) {
            // The upper bound given to Number is the largest quint16, so this cast loses nothing.
            changes.push_back([paper](PrinterSettings& p) { p.paperSize = quint16(*paper); });
        } else if (const std::optional<int> side = Number(text, 1, kLongestSide);
                   (it.key() == u"width" || it.key() == u"length") && side) {
            // One branch serves both sides; the flag is captured to pick the member when the
            // change is applied.
            const bool width = it.key() == u"width";
            changes.push_back([width, side](PrinterSettings& p) { (width ? p.paperWidth : p.paperLength) = qint16(*side); });
        } else {
            return std::nullopt;
        }
    }
    // The hash gives its fields in no fixed order, which does no harm here: a field occurs once at
    // most, and each one writes a different member. Members that are not named keep the values
    // shown.
    return DialogScript<PrinterSettings>::Reply([changes](const PrinterSettings& shown) {
        PrinterSettings chosen = shown;
        for (const auto& change : changes)
            change(chosen);
        return std::optional<PrinterSettings>(chosen);
    });
}

std::optional<DialogScript<std::monostate, QStringList>::Reply> InsertFilesAnswer(const QString& value)
{
    // The separator is the platform's: a semicolon on Windows, a colon elsewhere. A file name that
    // contains it would be split in two. Whether the files exist is not looked at here.
    const QStringList files = value.split(QDir::listSeparator(), Qt::SkipEmptyParts);
    if (files.isEmpty())
        return std::nullopt;
    return files;
}

// OK on the values the dialog was opened with.
template <class Values>
std::optional<typename DialogScript<Values>::Reply> AsShownAnswer(const QString& value)
{
    if (value != kAsShown)
        return std::nullopt;
    // Make wraps a function in place of fixed values, so the reply copies whatever the dialog
    // holds at the moment it opens, including changes made after the answer was queued.
    return typename DialogScript<Values>::Reply(
        typename DialogScript<Values>::Reply::Make([](const Values& shown) { return std::optional<Values>(shown); }));
}

// The seven flags in the document's order, one digit 0 or 1 each.
std::optional<DialogScript<CAltLetters::Flags>::Reply> AlternativeLettersAnswer(const QString& value)
{
    CAltLetters::Flags flags{};
    // The exact length is required first, so the index below stays inside the text.
    if (value.size() != qsizetype(flags.size()))
        return std::nullopt;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        // Each character is read as a number of its own: "1000010" sets flags 0 and 5, counted
        // from 0, and leaves the others 0.
        const std::optional<int> flag = Number(value.at(qsizetype(i)), 0, 1);
        if (!flag)
            return std::nullopt;
        flags[i] = *flag;
    }
    return flags;
}

// "N/D": a numeric meter; a stored meter keeps each number in a byte.
std::optional<DialogScript<NumericMeterValues>::Reply> VerificationMeterAnswer(const QString& value)
{
    constexpr int kLargestMeterNumber = 255;
    const QStringList parts = value.split(u'/');
    // Exactly one slash is needed: "6/8" gives 6 and 8, while "6" and "6/8/4" are refused.
    if (parts.size() != 2)
        return std::nullopt;
    // The lowest number is 1, so "4/0" cannot bring in a zero denominator. A denominator that is
    // no power of two is let through.
    const std::optional<int> numerator = Number(parts[0], 1, kLargestMeterNumber);
    const std::optional<int> denominator = Number(parts[1], 1, kLargestMeterNumber);
    if (!numerator || !denominator)
        return std::nullopt;
    return NumericMeterValues{*numerator, *denominator};
}

// A file dialog's answer: the file named, whatever the dialog was opened with.
template <class In>
std::optional<typename DialogScript<In, QString>::Reply> FileAnswer(const QString& value)
{
    if (value.isEmpty())
        return std::nullopt;
    // The reply is a fixed value, so `In`, the type the dialog is opened with, only selects the
    // script type. The path is passed on as written.
    return typename DialogScript<In, QString>::Reply(value);
}

// The half steps, 12 up to 12 down.
std::optional<DialogScript<std::monostate, int>::Reply> TransposeStepsAnswer(const QString& value)
{
    constexpr int kMostHalfSteps = 12;
    const std::optional<int> steps = Number(value, -kMostHalfSteps, kMostHalfSteps);
    if (!steps)
        return std::nullopt;
    return *steps;
}

// FIELD:VALUE,...: polyphonic, two-layers and grand-staff 0 or 1, split the half steps from middle
// C at which a grand staff divides.
std::optional<DialogScript<std::monostate, TranscriptionOptionValues>::Reply> TranscriptionOptionsAnswer(
    const QString& value)
{
    constexpr int kMostSplit = 12;
    const std::optional<QHash<QString, QString>> fields = Fields(value);
    if (!fields)
        return std::nullopt;
    // Fields that are not named keep the defaults of this type; unlike the printer's answer,
    // nothing is taken from an opened dialog.
    TranscriptionOptionValues options;
    for (auto it = fields->cbegin(); it != fields->cend(); ++it) {
        const bool split = it.key() == u"split";
        // The range is picked before the name is known to be valid: -12 to 12 for split, 0 or 1
        // for any other. "split:-5,polyphonic:1" passes; an unknown field with a valid number is
        // refused at the end of the chain below.
        const std::optional<int> number = split ? Number(it.value(), -kMostSplit, kMostSplit) : Number(it.value(), 0, 1);
        if (!number)
            return std::nullopt;
        if (split)
            options.splitNoteOffset = *number;
        else if (it.key() == u"polyphonic")
            options.polyphonic = *number != 0;
        else if (it.key() == u"two-layers")
            options.maxTwoLayers = *number != 0;
        else if (it.key() == u"grand-staff")
            options.grandStaff = *number != 0;
        else
            return std::nullopt;
    }
    return options;
}

// Any text fits, the empty one included, so Queue never refuses an annotation.
std::optional<DialogScript<QString>::Reply> SectionAnnotationsAnswer(const QString& value) { return value; }

// "L,R,T,B": the first and last bar number and the top and bottom staff number.
std::optional<DialogScript<BarSelectionValues>::Reply> BarSelectionAnswer(const QString& value)
{
    const QStringList parts = value.split(u',');
    if (parts.size() != 4)
        return std::nullopt;
    std::array<int, 4> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // The whole int range is allowed: only the form is checked here, not whether such bars and
        // staves exist or stand in order.
        const std::optional<int> number = Number(parts[qsizetype(i)].trimmed(), std::numeric_limits<int>::min(),
                                                 std::numeric_limits<int>::max());
        if (!number)
            return std::nullopt;
        numbers[i] = *number;
    }
    return BarSelectionValues{numbers[0], numbers[1], numbers[2], numbers[3]};
}

// "N,N,...": the sections to copy, counted from 1.
std::optional<DialogScript<int, std::vector<int>>::Reply> SelectSectionsAnswer(const QString& value)
{
    std::vector<int> chosen;
    // Empty parts are kept on purpose of the check below: "1,,3" and an empty value are refused,
    // because an empty part is no number.
    for (const QString& part : value.split(u',')) {
        const std::optional<int> section = Number(part.trimmed(), 1, std::numeric_limits<int>::max());
        if (!section)
            return std::nullopt;
        // Counted from 1 on the command line, from 0 in the flags.
        chosen.push_back(*section - 1);
    }
    // The number of sections is known only when the dialog opens, so the reply is a function that
    // builds one flag per section then. With 4 sections "1,3" becomes 1,0,1,0; naming a section
    // twice changes nothing.
    return DialogScript<int, std::vector<int>>::Reply(
        DialogScript<int, std::vector<int>>::Reply::Make([chosen](const int& count) {
            // A negative count would turn into a huge size in the cast, so it is raised to 0
            // first.
            std::vector<int> flags(std::size_t(std::max(count, 0)), 0);
            for (const int section : chosen) {
                // A number past the last section is dropped silently; without this test it would
                // write behind the end of the flags.
                if (section < count)
                    flags[std::size_t(section)] = 1;
            }
            return std::optional<std::vector<int>>(flags);
        }));
}

// The scripts differ in type from dialog to dialog. The function hides that, so all rows fit one
// table and are called alike. `value` describes what VALUE may hold, for both the help and the
// error text.
struct DialogRow {
    QString name;
    QString value;
    std::function<bool(ScriptedViewDialogs&, const QString&)> queue;
};

const std::vector<DialogRow>& DialogRows()
{
    // Built on the first call and kept, so references to it stay valid. The order of the rows is
    // the order of the help lines.
    static const std::vector<DialogRow> rows = {
        {QStringLiteral("paper-background"), QStringLiteral("the paper: 0 the background colour, 1 to 4 a paper texture"),
         [](ScriptedViewDialogs& d, const QString& v) { return Queue(d.paperBackground, v, PaperBackgroundAnswer); }},
        {QStringLiteral("printer-setup"),
         QStringLiteral("FIELD:VALUE,... changed in the printer shown: orientation (portrait, landscape), paper "
                        "(a paper code), width and length (tenths of a millimetre)"),
         [](ScriptedViewDialogs& d, const QString& v) { return Queue(d.printerSetup, v, PrinterSetupAnswer); }},
        {QStringLiteral("insert-files"), QStringLiteral("the document files, separated by '%1'").arg(QDir::listSeparator()),
         [](ScriptedViewDialogs& d, const QString& v) { return Queue(d.insertFiles, v, InsertFilesAnswer); }},
        {QStringLiteral("section-options"), QStringLiteral("ok: OK on the section's options as shown (F5)"),
         [](ScriptedViewDialogs& d, const QString& v) {
             // The values type must be named, because a parser that takes only a QString gives the
             // compiler nothing to deduce it from.
             return Queue(d.sectionOptions, v, AsShownAnswer<SectionOptions>);
         }},
        {QStringLiteral("page-layout-options"), QStringLiteral("ok: OK on the page and layout options as shown (F6)"),
         [](ScriptedViewDialogs& d, const QString& v) {
             return Queue(d.pageLayout, v, AsShownAnswer<PageLayoutOptions>);
         }},
        {QStringLiteral("notation-styles"), QStringLiteral("ok: OK on the section's styles as shown (F7)"),
         [](ScriptedViewDialogs& d, const QString& v) {
             return Queue(d.notationStyles, v, AsShownAnswer<StyleOptions>);
         }},
        {QStringLiteral("fonts"), QStringLiteral("ok: OK on the fonts as shown (F8)"),
         [](ScriptedViewDialogs& d, const QString& v) { return Queue(d.fonts, v, AsShownAnswer<PageLayoutOptions>); }},
        {QStringLiteral("alternative-letters"),
         QStringLiteral("the seven flags as the document keeps them, a digit 0 or 1 each, e.g. 1000010 (F9)"),
         [](ScriptedViewDialogs& d, const QString& v) {
             return Queue(d.alternativeLetters, v, AlternativeLettersAnswer);
         }},
        {QStringLiteral("verification-meter"),
         QStringLiteral("N/D: the meter Verify Measure Length checks against when no measure before gives one"),
         [](ScriptedViewDialogs& d, const QString& v) {
             return Queue(d.verificationMeter, v, VerificationMeterAnswer);
         }},
        {QStringLiteral("bar-selection"), QStringLiteral("L,R,T,B: first and last bar, top and bottom staff (Set Selection)"),
         [](ScriptedViewDialogs& d, const QString& v) { return Queue(d.barSelection, v, BarSelectionAnswer); }},
        {QStringLiteral("section-selection"),
         QStringLiteral("N,N,...: the sections copied into a new document, counted from 1"),
         [](ScriptedViewDialogs& d, const QString& v) { return Queue(d.selectSections, v, SelectSectionsAnswer); }},
        {QStringLiteral("staff-picture-file"), QStringLiteral("the picture file put in front of the caret's staff"),
         [](ScriptedViewDialogs& d, const QString& v) {
             return Queue(d.staffPictureFile, v, FileAnswer<std::monostate>);
         }},
        {QStringLiteral("selection-picture-file"),
         QStringLiteral("the SVG file Save Selection as SVG writes the selection picture to"),
         [](ScriptedViewDialogs& d, const QString& v) {
             // This dialog is opened with a QString, the staff picture's with nothing
             // (std::monostate); the argument has to match the script's input type.
             return Queue(d.selectionPictureFile, v, FileAnswer<QString>);
         }},
        {QStringLiteral("transpose"), QStringLiteral("the half steps of Transpose Section or Transpose Staff, -12 to 12"),
         [](ScriptedViewDialogs& d, const QString& v) { return Queue(d.transposeSteps, v, TransposeStepsAnswer); }},
        {QStringLiteral("transcription-options"),
         QStringLiteral("FIELD:VALUE,... of Tablature to Mensural: polyphonic, two-layers, grand-staff (0 or 1), "
                        "split (half steps from middle C)"),
         [](ScriptedViewDialogs& d, const QString& v) {
             return Queue(d.transcriptionOptions, v, TranscriptionOptionsAnswer);
         }},
        {QStringLiteral("section-annotations"), QStringLiteral("the section's annotation as one line of text"),
         [](ScriptedViewDialogs& d, const QString& v) {
             return Queue(d.sectionAnnotations, v, SectionAnnotationsAnswer);
         }},
    };
    return rows;
}
} // namespace

std::optional<QString> QueueDialogAnswer(ScriptedViewDialogs& dialogs, const QString& nameValue)
{
    // The first equals sign divides, so VALUE may contain others. Without one, left(-1) gives the
    // whole text as the name: a known dialog then gets the error about its value, an unknown one
    // the error about its name.
    const qsizetype equals = nameValue.indexOf(u'=');
    const QString name = nameValue.left(equals);
    for (const DialogRow& row : DialogRows()) {
        if (row.name != name)
            continue;
        // The sign is tested first because mid(-1 + 1) would otherwise hand the whole argument to
        // the parser as a value.
        if (equals < 0 || !row.queue(dialogs, nameValue.mid(equals + 1)))
            return QStringLiteral("the value of %1 is not %2, nor %3").arg(name, row.value, kCancel);
        return std::nullopt;
    }
    return QStringLiteral("no dialog is named %1").arg(name);
}

// The instrument tuning sheet has no row here; the program's main adds its line to the help and
// queues its answers separately.
QString DialogAnswersHelp()
{
    QStringList lines;
    for (const DialogRow& row : DialogRows())
        lines << QStringLiteral("  %1: %2").arg(row.name, row.value);
    return lines.join(u'\n');
}

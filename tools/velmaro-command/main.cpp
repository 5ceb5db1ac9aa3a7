// velmaro-command FILE [--section N] [--caret S,M,C,L] [--select M1-M2[:S1-S2]] [--type TEXT]
// [--answer A]... [--dialog NAME=VALUE]... [--run ID]... --out OUT.qv3: opens a document in the
// program's own window, offscreen, puts the edit view's caret and selection, types a text into the
// view key by key, runs view commands by their ids, answers the messages and dialogs as told,
// prints every message shown and saves the document, so that typing and commands can be checked
// from outside with velmaro-inspect.
#include "DialogAnswers.h"
#include "KeyStrokes.h"
#include "PrintedMessages.h"
#include "TuningSheetAnswers.h"

#include "app/windows/CMDIVelmaroChild.h"
#include "app/windows/CMainFrame.h"
#include "app/CVelmaroApp.h"
#include "app/windows/DocumentSession.h"
#include "midi/import/MidiImport.h"
#include "model/document/MidiImporter.h"
#include "model/sections/Piece.h"
#include "model/document/VelmaroDoc.h"
#include "platform/gui/desktop/OffscreenPlatform.h"
#include "platform/services/CommandTarget.h"
#include "platform/services/ProgramMessages.h"
#include "platform/services/Profile.h"
#include "platform/services/ReportedCall.h"
#include "view/CVelmaroView.h"
#include "view/UpdateHint.h"
#include "view/options/ScriptedViewDialogs.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <memory>

namespace {
// The edit window's size in pixels, as velmaro-render draws it.
const QSize kWindowSize(1600, 600);

// A command that the view lacks and one that is disabled both give 3. Argument errors found only
// once the document is open, such as a section it does not have, still give 2.
enum ExitCode { kDone = 0, kFileFailed = 1, kBadArguments = 2, kCommandRefused = 3 };

// Only prints and hands the code back; the caller must return it or keep it, as nothing stops
// here.
int Fail(int code, const QString& text)
{
    PrintProgramMessage(text);
    return code;
}

// Numbers counted from 1, separated by `separator`; none unless there are `count` of them.
std::optional<std::vector<int>> Counted(const QString& text, QChar separator, int count)
{
    // Empty parts are kept, so "2,,1,3" has the right count but fails as a number. "2,5,1,3"
    // becomes 1, 4, 0, 2: callers get indexes counted from 0.
    const QStringList parts = text.split(separator);
    if (parts.size() != count)
        return std::nullopt;
    std::vector<int> numbers;
    for (const QString& part : parts) {
        bool ok = false;
        const int number = part.toInt(&ok);
        if (!ok || number < 1)
            return std::nullopt;
        numbers.push_back(number - 1);
    }
    return numbers;
}

// FIRST-LAST, or a single number for both.
std::optional<std::pair<int, int>> Range(const QString& text)
{
    // "3-5" gives 2 and 4. For "4" the list has one element, which is both front and back, so the
    // range is 3 to 3.
    const std::optional<std::vector<int>> ends = text.contains(u'-') ? Counted(text, u'-', 2) : Counted(text, u'-', 1);
    // A range that runs backwards, such as "5-3", is refused rather than turned round.
    if (!ends || ends->back() < ends->front())
        return std::nullopt;
    return std::pair(ends->front(), ends->back());
}

// Selects measures of staves of the current section; false when the section lacks them.
bool Select(CVelmaroView& view, const QString& text)
{
    const QStringList parts = text.split(u':');
    const std::optional<std::pair<int, int>> measures = Range(parts.front());
    // Read from the view as it is now, so a caret asked for on the command line has to be placed
    // before this is called.
    const int caretStaff = view.EditCaret.Staff;
    const std::optional<std::pair<int, int>> staves = parts.size() == 2 ? Range(parts.back())
                                                      : std::optional(std::pair(caretStaff, caretStaff));
    // Range has already ensured that the first end is at least 0 and not behind the last, so only
    // the last ends are compared with the section's limits.
    const CPiece* section = view.CurrentSection;
    if (parts.size() > 2 || !measures || !staves || !section || measures->second > section->GetLastBarIndex()
        || staves->second > section->GetLastStaffIndex())
        return false;
    // Nothing is written until every check has passed, so a refused selection leaves the old one
    // in place.
    view.MeasureSelection.FirstMeasure = measures->first;
    view.MeasureSelection.LastMeasure = measures->second;
    view.MeasureSelection.FirstStaff = staves->first;
    view.MeasureSelection.LastStaff = staves->second;
    // The members are set directly, so the views have to be told afterwards.
    view.UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
    return true;
}

// Both events can live on the stack: sendEvent delivers them before it returns and takes no
// ownership. Handling the pending events after each stroke lets whatever one key has posted run
// before the next key arrives.
void Type(CVelmaroView& view, const std::vector<KeyStroke>& strokes)
{
    for (const KeyStroke& stroke : strokes) {
        QKeyEvent press(QEvent::KeyPress, stroke.key, stroke.modifiers, stroke.text);
        QCoreApplication::sendEvent(&view, &press);
        QKeyEvent release(QEvent::KeyRelease, stroke.key, stroke.modifiers, stroke.text);
        QCoreApplication::sendEvent(&view, &release);
        QApplication::processEvents();
    }
}

// Runs a view command as its menu item would: only while its update handler enables it.
std::optional<QString> Run(CVelmaroView& view, const QString& text)
{
    bool ok = false;
    // Base 0 lets the prefix choose: "0x10" is 16, and "010" is read as octal, 8.
    const int id = text.toInt(&ok, 0);
    if (!ok || !view.HasHandler(id))
        return QStringLiteral("the view has no command %1").arg(text);
    CommandUpdate update(id);
    // Refused only when an update handler answers and leaves the command disabled; a command for
    // which OnUpdateCmdUI returns false is run.
    if (view.OnUpdateCmdUI(update) && !update.IsEnabled())
        return QStringLiteral("command %1 is disabled").arg(id);
    RunReported([&] { view.OnCmdMsg(id); });
    // Events the command has posted are handled before the next command or the saving.
    QApplication::processEvents();
    return std::nullopt;
}
} // namespace

int main(int argc, char* argv[])
{
    InstallProgramMessageHandler(argv[0]);
    // Has to come before the QApplication, which picks its platform plugin while it is
    // constructed.
    UseOffscreenPlatformWithoutDisplay(argc, argv);
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmaro-command"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Types into a Velmaro document's edit view and runs its commands, then saves it.\n"
                       "Dialogs (--dialog NAME=VALUE, or NAME=cancel):\n")
        + DialogAnswersHelp() + QStringLiteral("\n  ") + TuningSheetAnswers::Help());
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A .qv3, .qv2 or .qvt document file."));
    // The default of "1" means the option always has a value to read below.
    const QCommandLineOption section(QStringLiteral("section"), QStringLiteral("The section, counted from 1."),
                                     QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption caret(QStringLiteral("caret"),
                                   QStringLiteral("The caret's staff, measure, column and line, counted from 1."),
                                   QStringLiteral("S,M,C,L"));
    const QCommandLineOption select(QStringLiteral("select"),
                                    QStringLiteral("Selects measures M1 to M2 of staves S1 to S2 (else the caret's)."),
                                    QStringLiteral("M1-M2[:S1-S2]"));
    const QCommandLineOption type(QStringLiteral("type"),
                                  QStringLiteral("Types the text key by key; \\n is Enter, \\\\ a backslash."),
                                  QStringLiteral("text"));
    const QCommandLineOption answer(QStringLiteral("answer"),
                                    QStringLiteral("Answers the next message: ok, cancel, abort, retry, ignore, yes "
                                                   "or no."),
                                    QStringLiteral("answer"));
    const QCommandLineOption dialog(QStringLiteral("dialog"), QStringLiteral("Answers the next opening of a dialog."),
                                    QStringLiteral("name=value"));
    const QCommandLineOption run(QStringLiteral("run"), QStringLiteral("Runs the view's command of that id."),
                                 QStringLiteral("id"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("The document saved: a .qv3 file."),
                                 QStringLiteral("out"));
    parser.addOptions({section, caret, select, type, answer, dialog, run, out});
    // Ends the program itself for --help and for options it does not know.
    parser.process(application);
    // showHelp does not return; it exits with the code given, so the code below can rely on one
    // file and an output path.
    if (parser.positionalArguments().size() != 1 || !parser.isSet(out))
        parser.showHelp(kBadArguments);
    bool numbered = false;
    // Only text that is no number is refused here. Whether the section exists can be told only
    // once the document is open.
    const int sectionIndex = parser.value(section).toInt(&numbered) - 1;
    if (!numbered)
        return Fail(kBadArguments, QStringLiteral("the section is not a number"));
    std::optional<std::vector<int>> caretPlace;
    // The assignment is part of the test and runs only when the option was given; otherwise
    // caretPlace stays empty and the caret is left alone later.
    if (parser.isSet(caret) && !(caretPlace = Counted(parser.value(caret), u',', 4)))
        return Fail(kBadArguments, QStringLiteral("the caret is not S,M,C,L"));
    // Without --type the text is empty, which gives an empty list of strokes and not a failure.
    const std::optional<std::vector<KeyStroke>> strokes = KeyStrokes(parser.value(type));
    if (!strokes)
        return Fail(kBadArguments, QStringLiteral("a backslash in the text is neither \\n nor \\\\"));

    // Filled completely before it is handed over below; after the move this pointer is empty and
    // takes no more answers.
    auto messages = std::make_unique<PrintedMessages>();
    // An option given several times keeps its order on the command line, which is the order the
    // messages are answered in.
    for (const QString& name : parser.values(answer)) {
        const std::optional<MessageAnswer> given = MessageAnswerNamed(name);
        if (!given)
            return Fail(kBadArguments, QStringLiteral("%1 is no answer").arg(name));
        messages->QueueAnswer(*given);
    }

    // A profile of its own: the program's settings as they are out of the box, the user's untouched.
    const QTemporaryDir profileDir;
    // Set before the program object is made. The directory is deleted with its variable, and being
    // declared earlier it outlives that object.
    Profile::UseFile(profileDir.filePath(QStringLiteral("profile.ini")));
    // Both paths are resolved against the directory the tool was started in, so they still hold if
    // the current directory changes later.
    const QString path = QFileInfo(parser.positionalArguments().constFirst()).absoluteFilePath();
    const QString saved = QFileInfo(parser.value(out)).absoluteFilePath();

    CVelmaroApp velmaro;
    auto dialogs = std::make_unique<ScriptedViewDialogs>();
    auto tuningSheet = std::make_unique<TuningSheetAnswers>();
    // The equals sign belongs to the prefix: "instrument-tuning" without one goes on to
    // QueueDialogAnswer and is reported there as an unknown dialog.
    const QString tuningPrefix = TuningSheetAnswers::kName + u'=';
    for (const QString& given : parser.values(dialog)) {
        if (given.startsWith(tuningPrefix)) {
            if (!tuningSheet->Queue(given.mid(tuningPrefix.size())))
                return Fail(kBadArguments, QStringLiteral("%1 does not fit the tuning sheet").arg(given));
        } else if (const std::optional<QString> error = QueueDialogAnswer(*dialogs, given)) {
            return Fail(kBadArguments, *error);
        }
    }
    // The services are installed before the program starts and the document is opened, so a
    // message shown during either already takes an answer from the queue.
    ViewDialogs::Install(std::move(dialogs));
    InstrumentTuningSheet::Install(std::move(tuningSheet));
    // The transcriptions read their staves back through the program's import.
    MidiImporter::Install(std::make_unique<MidiFileImport>());
    MessageService::Install(std::move(messages));
    if (!velmaro.InitInstance({QStringLiteral("-nologo")}))
        return Fail(kFileFailed, QStringLiteral("the program did not start"));
    DocumentSession* session = velmaro.OpenDocumentFile(path);
    // A session without a frame is treated like no session, because front() below needs one.
    if (!session || session->Frames().empty())
        return Fail(kFileFailed, QStringLiteral("the document could not be read"));
    CVelmaroView* view = CVelmaroView::Of(session->Frames().front()->EditView());
    if (!view)
        return Fail(kFileFailed, QStringLiteral("the document has no edit view"));
    // A false result is accepted when the caret is already in the wanted section; it counts as
    // missing only when the caret is somewhere else too.
    if (!view->GoToSection(sectionIndex, 0, 0) && sectionIndex != view->EditCaret.Section)
        return Fail(kBadArguments, QStringLiteral("no such section"));

    // The main window grows until the edit window has its size.
    CMainFrame* frame = velmaro.MainFrame();
    // Each pass adds what the view lacks: a viewport of 1500 by 500 makes the main window 100
    // larger both ways. The second pass evens out any difference left once the first resize has
    // been laid out.
    for (int attempt = 0; attempt < 2; ++attempt) {
        QApplication::processEvents();
        frame->resize(frame->size() + kWindowSize - view->viewport()->size());
    }
    // Lets the last resize take effect before the caret is placed.
    QApplication::processEvents();

    // From here on a failure is kept in `result` instead of being returned, so that every path
    // below still reaches ExitInstance.
    int result = kDone;
    if (caretPlace) {
        const std::vector<int>& place = *caretPlace;
        // The order is staff, measure, column, line, each counted from 0 by now.
        if (!view->PlaceCaret(place[0], place[1], place[2], place[3]))
            result = Fail(kBadArguments, QStringLiteral("the section has no caret place %1").arg(parser.value(caret)));
        QApplication::processEvents();
    }
    // Comes after the caret, because a selection without staves takes the caret's staff.
    if (result == kDone && parser.isSet(select) && !Select(*view, parser.value(select)))
        result = Fail(kBadArguments, QStringLiteral("the section has no measures %1").arg(parser.value(select)));
    // Typing follows the caret and selection and comes before the commands, so they work on the
    // text as typed.
    if (result == kDone)
        Type(*view, *strokes);
    // The commands run in the order given, and the first one refused stops the rest.
    for (const QString& id : parser.values(run)) {
        if (result != kDone)
            break;
        if (const std::optional<QString> refused = Run(*view, id))
            result = Fail(kCommandRefused, *refused);
    }
    // Saved only when every step has succeeded; after a failure no output is written, even if some
    // commands have already changed the document.
    if (result == kDone && !session->Doc().OnSaveDocument(saved))
        result = Fail(kFileFailed, QStringLiteral("the document could not be saved"));
    velmaro.ExitInstance(0);
    return result;
}

// velmaro-render FILE [--section N | --page N] [--size WxH] [--zoom POINTS] --out OUT.png|.pdf|.svg:
// opens a document in the program's own window, offscreen, shows a section of it in the edit
// view's scroll mode, or a page of it in page editing mode's full-page view, and saves what the
// edit window shows, painted by the view's own paint. With --selection FIRST-LAST[:TOP-BOTTOM]
// --out OUT.svg|OUT.png it selects those measures of those staves of the section and saves the
// selection picture instead.
// velmaro-render FILE --text cover|begin:N|end:N|preface|postscript|contents --out OUT.png|.pdf|.svg:
// shows a text of the document in its editor instead. velmaro-render FILE --retext OUT.qv3: opens
// and closes every text of the document in its editor without an edit (every chapter of the
// preface and the postscript shown once) and writes the document.
// velmaro-render FILE --pages [A-B] --out OUT.pdf: prints every page of the document (or pages A to
// B) through the program's print loop, as a direct print job, into one PDF file.
// velmaro-render FILE --preview PAGE [--two-pages] [--zoom-state 0|1|2] --out OUT.png|.pdf|.svg:
// opens the document's print preview at that page and saves the main window with the preview in it.
// Each picture is written as its file's name says; any other name is refused.
#include "app/windows/CMDIVelmaroChild.h"
#include "app/windows/CMainFrame.h"
#include "app/CVelmaroApp.h"
#include "app/windows/DocumentSession.h"
#include "dialogs/base/CommandIds.h"
#include "model/sections/Piece.h"
#include "model/document/ProfileSections.h"
#include "model/document/VelmaroDoc.h"
#include "pages/engine/PageEngine.h"
#include "pages/preview/CVelmaroPreview.h"
#include "pages/preview/PreviewCommandIds.h"
#include "pages/printing/CMyPrintInfo.h"
#include "pages/text-editor/CPreface.h"
#include "pages/text-editor/CText.h"
#include "platform/gui/desktop/OffscreenPlatform.h"
#include "platform/gui/device-context/WidgetPicture.h"
#include "platform/services/ProgramMessages.h"
#include "platform/services/Profile.h"
#include "render/layout/PrinterInformationContext.h"
#include "view/CVelmaroView.h"
#include "view/ViewProfile.h"
#include "view/clipboard/SelectionPicture.h"
#include "view/drawing/EditWindowPicture.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {
const QSize kDefaultSize(1600, 600);
const QSize kDefaultPageSize(900, 1200);
constexpr int kMaxSide = 16000;
constexpr int kMinZoom = 6;
constexpr int kMaxZoom = 36;

QSize ParseSize(const QString& text)
{
    const QStringList parts = text.split(u'x');
    bool wide = false;
    bool high = false;
    const QSize size = parts.size() == 2 ? QSize(parts[0].toInt(&wide), parts[1].toInt(&high)) : QSize();
    if (!wide || !high || size.width() < 1 || size.height() < 1 || size.width() > kMaxSide || size.height() > kMaxSide)
        return {};
    return size;
}

// "FIRST-LAST" or "FIRST-LAST:TOP-BOTTOM", counted from 1, as a selection counted from 0; without
// staves the last staff is -1, every staff.
std::optional<MeasureSelection> ParseSelection(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d+)-(\\d+)(?::(\\d+)-(\\d+))?$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    MeasureSelection selection;
    selection.FirstMeasure = match.captured(1).toInt() - 1;
    selection.LastMeasure = match.captured(2).toInt() - 1;
    selection.FirstStaff = match.captured(3).isEmpty() ? 0 : match.captured(3).toInt() - 1;
    const bool staves = !match.captured(3).isEmpty();
    selection.LastStaff = staves ? match.captured(4).toInt() - 1 : -1;
    if (selection.FirstMeasure < 0 || selection.LastMeasure < selection.FirstMeasure || selection.FirstStaff < 0
        || (staves && selection.LastStaff < selection.FirstStaff))
        return std::nullopt;
    return selection;
}

int Fail(const char* text)
{
    PrintProgramMessage(QString::fromUtf8(text));
    return 1;
}

// "A-B": the first and the last page to print, both from 1 (A above B prints backwards).
bool ParsePageRange(const QString& text, int& from, int& to)
{
    const QStringList parts = text.split(u'-');
    bool first = false;
    bool last = false;
    if (parts.size() == 2) {
        from = parts[0].toInt(&first);
        to = parts[1].toInt(&last);
    }
    return first && last && from >= 1 && to >= 1;
}

// Every page, or pages from..to (0 for all), of the view's document into a PDF file, as a direct
// print job without the progress dialog; the program's exit status.
int PrintPages(CVelmaroView& view, const QString& pdf, int from, int to)
{
    CMyPrintInfo job(PrinterForDocument(*view.Document));
    job.direct = true;
    job.progressShown = false;
    job.fromPage = from;
    job.toPage = to;
    job.Printer().setOutputFileName(pdf);
    if (!view.RunPrintJob(job))
        return Fail("the pages could not be printed");
    std::printf("%d\n", view.PageCount);
    return 0;
}

// The text that --text names: the command that opens its editor and its section (counted from 0;
// -1 for the cover page), or none.
struct TextChoice {
    int command = 0;
    int section = -1;
};
std::optional<TextChoice> ParseText(const QString& text)
{
    const struct {
        const char* name;
        int command;
    } documentTexts[] = {
        {"cover", ID_EDIT_COVER_PAGE},
        {"preface", ID_EDIT_PREFACE},
        {"postscript", ID_EDIT_POSTSCRIPT},
        {"contents", ID_EDIT_TABLE_OF_CONTENTS},
    };
    for (const auto& documentText : documentTexts) {
        if (text == QLatin1StringView(documentText.name))
            return TextChoice{documentText.command, -1};
    }
    const QStringList parts = text.split(u':');
    bool numbered = false;
    const int section = parts.size() == 2 ? parts[1].toInt(&numbered) - 1 : -1;
    if (!numbered || section < 0)
        return std::nullopt;
    if (parts[0] == QLatin1StringView("begin"))
        return TextChoice{ID_EDIT_TEXT_AT_BEGINNING, section};
    if (parts[0] == QLatin1StringView("end"))
        return TextChoice{ID_EDIT_TEXT_AT_END, section};
    return std::nullopt;
}

// Opens a text's editor through the view's command; the editor, or nullptr.
CText* OpenEditor(CVelmaroView& view, const TextChoice& choice)
{
    if (choice.section >= 0 && choice.section != view.EditCaret.Section && !view.GoToSection(choice.section, 0, 0))
        return nullptr;
    view.OnCmdMsg(choice.command);
    QApplication::processEvents();
    return qobject_cast<CText*>(view.TextEditorWindow.data());
}

// Resizes the main window until the edit window has the size asked for (its bars and scroll bars
// settle after the first resize).
void FitEditWindow(CMainFrame& frame, CVelmaroView& view, const QSize& size)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        QApplication::processEvents();
        frame.resize(frame.size() + size - view.viewport()->size());
    }
    QApplication::processEvents();
}

// Closes an editor; one that would rather stay open (a contents editor whose entry size it cannot
// read) closes all the same and keeps what it cannot store as it was.
void CloseEditor(CText* editor)
{
    editor->CloseNow();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Opens and closes the editor of every text of the document, showing every chapter of the chapter
// editors; false when one does not open. The table of contents' editor opens only for a document
// whose pages are numbered.
bool Retext(CVelmaroView& view)
{
    std::vector<TextChoice> texts = {{ID_EDIT_COVER_PAGE, -1}, {ID_EDIT_PREFACE, -1}, {ID_EDIT_POSTSCRIPT, -1}};
    if (view.Document->firstPageNumber >= 1)
        texts.push_back({ID_EDIT_TABLE_OF_CONTENTS, -1});
    for (int section = 0; section <= view.Document->GetLastSectionIndex(); ++section) {
        texts.push_back({ID_EDIT_TEXT_AT_BEGINNING, section});
        texts.push_back({ID_EDIT_TEXT_AT_END, section});
    }
    for (const TextChoice& text : texts) {
        CText* editor = OpenEditor(view, text);
        if (!editor)
            return false;
        if (auto* chapters = qobject_cast<CPreface*>(editor)) {
            while (chapters->ChapterShown() < chapters->ChapterCount() - 1)
                chapters->OnNextChapter();
        }
        CloseEditor(editor);
    }
    return true;
}
} // namespace

int main(int argc, char* argv[])
{
    InstallProgramMessageHandler(argv[0]);
    UseOffscreenPlatformWithoutDisplay(argc, argv);
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmaro-render"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Draws a section or a page of a Velmaro document as the edit window shows it."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A .qv3, .qv2 or .qvt document file."));
    parser.addPositionalArgument(QStringLiteral("A-B"), QStringLiteral("With --pages: the pages to print."), QStringLiteral("[A-B]"));
    const QCommandLineOption section(QStringLiteral("section"), QStringLiteral("The section, counted from 1."),
                                     QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("The edit window's size in pixels."),
                                  QStringLiteral("WxH"));
    const QCommandLineOption zoom(QStringLiteral("zoom"),
                                  QStringLiteral("The edit font's size in points (6 to 36); else the document's."),
                                  QStringLiteral("points"));
    const QCommandLineOption page(QStringLiteral("page"),
                                  QStringLiteral("A page, counted from 1, in page editing mode: the whole page."),
                                  QStringLiteral("n"));
    const QCommandLineOption selectionOption(
        QStringLiteral("selection"),
        QStringLiteral("Draw the selection picture of measures FIRST to LAST of staves TOP to BOTTOM (all staves "
                       "when not given), counted from 1, to a .svg or .png file."),
        QStringLiteral("FIRST-LAST[:TOP-BOTTOM]"));
    const QCommandLineOption out(QStringLiteral("out"),
                                 QStringLiteral("The picture: a .png, .pdf or .svg file (.svg or .png with --selection, .pdf with "
                                                "--pages)."),
                                 QStringLiteral("out"));
    const QCommandLineOption text(QStringLiteral("text"),
                                  QStringLiteral("A text shown in its editor: cover, begin:N or end:N (section N), preface, "
                                                 "postscript or contents."),
                                  QStringLiteral("text"));
    const QCommandLineOption retext(
        QStringLiteral("retext"), QStringLiteral("Opens and closes the editor of every text, then writes the document."),
        QStringLiteral("out.qv3"));
    const QCommandLineOption pages(QStringLiteral("pages"),
                                   QStringLiteral("Print the document's pages (or pages A to B) into the PDF file; "
                                                  "the document's page count is written to standard output."));
    const QCommandLineOption previewOption(
        QStringLiteral("preview"), QStringLiteral("Show the print preview at a page, counted from 1."),
        QStringLiteral("page"));
    const QCommandLineOption twoPages(QStringLiteral("two-pages"), QStringLiteral("The preview shows two pages."));
    const QCommandLineOption zoomState(QStringLiteral("zoom-state"),
                                       QStringLiteral("The preview's zoom: 0 out, 1 middle, 2 in."),
                                       QStringLiteral("0|1|2"), QStringLiteral("0"));
    parser.addOptions({section, page, size, zoom, selectionOption, out, text, retext, pages, previewOption, twoPages,
                       zoomState});
    parser.process(application);
    const QStringList positional = parser.positionalArguments();
    const bool printing = parser.isSet(pages);
    if (positional.isEmpty() || positional.size() > (printing ? 2 : 1) || parser.isSet(out) == parser.isSet(retext)
        || (parser.isSet(text) && !parser.isSet(out)))
        parser.showHelp(2);
    int fromPage = 0;
    int toPage = 0;
    if (positional.size() == 2 && !ParsePageRange(positional[1], fromPage, toPage))
        return Fail("the pages are not A-B");
    // Every file is written as its name says.
    const std::optional<PictureFileKind> outKind =
        parser.isSet(out) ? PictureFileKindOf(parser.value(out)) : std::nullopt;
    const bool toPdf = outKind.value_or(PictureFileKind::Png) == PictureFileKind::Pdf;
    if (printing && !toPdf)
        return Fail("the pages are printed into a .pdf file");
    if (parser.isSet(out) && !outKind)
        return Fail("the picture is written to a .png, a .pdf or a .svg file");
    if (parser.isSet(selectionOption) && toPdf)
        return Fail("the selection picture is written to a .svg or a .png file");
    const bool onPage = parser.isSet(page);
    std::optional<TextChoice> textChoice;
    if (parser.isSet(text) && !(textChoice = ParseText(parser.value(text))))
        return Fail("the text is not cover, begin:N, end:N, preface, postscript or contents");
    QSize windowSize =
        parser.isSet(size) ? ParseSize(parser.value(size)) : onPage ? kDefaultPageSize : kDefaultSize;
    if (!windowSize.isValid())
        return Fail("the size is not WxH");
    bool numbered = false;
    const int sectionIndex = parser.value(section).toInt(&numbered) - 1;
    if (!numbered)
        return Fail("the section is not a number");
    const int pageNumber = onPage ? parser.value(page).toInt(&numbered) : 0;
    if (onPage && (!numbered || pageNumber < 1))
        return Fail("the page is not a number from 1");
    std::optional<MeasureSelection> selection;
    if (parser.isSet(selectionOption)) {
        selection = ParseSelection(parser.value(selectionOption));
        if (!selection)
            return Fail("the selection is not FIRST-LAST[:TOP-BOTTOM]");
    }

    // A profile of its own: the program's settings as they are out of the box, the user's untouched.
    const QTemporaryDir profileDir;
    Profile::UseFile(profileDir.filePath(QStringLiteral("profile.ini")));
    if (parser.isSet(zoom)) {
        bool ok = false;
        const int points = parser.value(zoom).toInt(&ok);
        if (!ok || points < kMinZoom || points > kMaxZoom)
            return Fail("the zoom is not a size of 6 to 36 points");
        Profile::Instance().WriteInt(ProfileSection::kDefaults, ViewProfile::kEditFontHeight, points);
    }
    const QString path = QFileInfo(positional.constFirst()).absoluteFilePath();
    const QString picture = QFileInfo(parser.value(parser.isSet(out) ? out : retext)).absoluteFilePath();
    QDir().mkpath(QFileInfo(picture).absolutePath());

    CVelmaroApp velmaro;
    if (!velmaro.InitInstance({QStringLiteral("-nologo")}))
        return Fail("the program did not start");
    DocumentSession* session = velmaro.OpenDocumentFile(path);
    if (!session || session->Frames().empty())
        return Fail("the document could not be read");
    CVelmaroView* view = CVelmaroView::Of(session->Frames().front()->EditView());
    if (!view)
        return Fail("the document has no edit view");
    // A page shows whole in a window of its paper's shape.
    if (onPage && !parser.isSet(size) && view->Document->orientation == 1)
        windowSize.transpose();
    if (printing) {
        const int status = PrintPages(*view, picture, fromPage, toPage);
        velmaro.ExitInstance(status);
        return status;
    }
    if (parser.isSet(retext)) {
        const bool retexted = Retext(*view) && session->Doc().OnSaveDocument(picture);
        velmaro.ExitInstance(0);
        return retexted ? 0 : Fail("the texts could not be edited and written");
    }
    if (textChoice) {
        CText* editor = OpenEditor(*view, *textChoice);
        if (!editor)
            return Fail("no such text");
        const bool shown = SaveWidgetPicture(*editor, picture);
        CloseEditor(editor);
        velmaro.ExitInstance(0);
        return shown ? 0 : Fail("the picture could not be written");
    }
    if (parser.isSet(previewOption)) {
        bool number = false;
        const int previewPage = parser.value(previewOption).toInt(&number);
        bool zoomNumber = false;
        const int zoomLevel = parser.value(zoomState).toInt(&zoomNumber);
        if (!number || previewPage < 1 || !zoomNumber || zoomLevel < 0 || zoomLevel > 2) {
            velmaro.ExitInstance(0);
            return Fail("the preview's page is not a number from 1 or its zoom not 0, 1 or 2");
        }
        CMainFrame* frame = velmaro.MainFrame();
        frame->resize(parser.isSet(size) ? windowSize : kDefaultPageSize);
        QApplication::processEvents();
        view->OnCmdMsg(ID_FILE_PRINT_PREVIEW);
        CVelmaroPreview* preview = view->Preview();
        if (!preview) {
            velmaro.ExitInstance(0);
            return Fail("the print preview could not be shown");
        }
        QApplication::processEvents();
        if (previewPage > preview->PageCount()) {
            velmaro.ExitInstance(0);
            return Fail("no such page");
        }
        preview->SetZoomedOutPages(parser.isSet(twoPages) ? 2 : 1);
        preview->SetCurrentPage(previewPage);
        while (preview->ZoomState() < zoomLevel)
            preview->Execute(ID_PREVIEW_ZOOMIN);
        QApplication::processEvents();
        const bool shown = SaveWidgetPicture(*frame, picture);
        preview->Execute(ID_PREVIEW_CLOSE);
        QApplication::processEvents();
        velmaro.ExitInstance(0);
        return shown ? 0 : Fail("the picture could not be written");
    }
    if (!view->GoToSection(sectionIndex, 0, 0) && sectionIndex != view->EditCaret.Section)
        return Fail("no such section");

    // The main window grows until the edit window has the size asked for; the full-page view shows
    // no scroll bars, so its window is fitted again once it shows.
    CMainFrame* frame = velmaro.MainFrame();
    FitEditWindow(*frame, *view, windowSize);
    if (onPage) {
        view->OnFullPageView();
        if (!view->PageMode)
            view->TogglePageMode();
        FitEditWindow(*frame, *view, windowSize);
        if (pageNumber > view->PageCount)
            return Fail("no such page");
        // The caret goes to the page's first system, which shows its page; a page of text alone
        // is shown as it is.
        const std::vector<SystemPlace>& systems = view->PageLayout().Systems();
        const auto first = std::find_if(systems.begin(), systems.end(),
                                        [&](const SystemPlace& s) { return s.page == pageNumber; });
        if (first != systems.end()) {
            view->GoToSection(first->section, 1, 1);
            view->GoToBar(first->firstMeasure);
        } else {
            view->CurrentPage = pageNumber;
            view->RenderPages(pageNumber);
        }
        view->viewport()->update();
        QApplication::processEvents();
    }
    bool saved = false;
    if (selection) {
        if (selection->LastStaff == -1)
            selection->LastStaff = view->CurrentSection->GetLastStaffIndex();
        if (selection->LastMeasure > view->CurrentSection->GetLastBarIndex()
            || selection->LastStaff > view->CurrentSection->GetLastStaffIndex()) {
            velmaro.ExitInstance(0);
            return Fail("the selection lies beyond the section");
        }
        view->MeasureSelection = *selection;
        saved = SelectionPicture::Save(*view, picture);
    } else {
        saved = SaveEditWindowPicture(*view, picture);
    }
    velmaro.ExitInstance(0);
    return saved ? 0 : Fail("the picture could not be written");
}

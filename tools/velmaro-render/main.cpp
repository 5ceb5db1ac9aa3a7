// velmaro-render FILE [--section N] [--size WxH] [--zoom POINTS] [--selection FIRST-LAST[:TOP-BOTTOM]]
// --out OUT.png|OUT.pdf|OUT.svg: opens a document in the program's own window, offscreen, shows a
// section of it in the edit view's scroll mode and saves what the edit window shows, painted by the
// view's own paint; with --selection it selects those measures of those staves and saves the
// selection picture instead.
#include "app/CMDIVelmaroChild.h"
#include "app/CMainFrame.h"
#include "app/CVelmaroApp.h"
#include "app/DocumentSession.h"
#include "model/Piece.h"
#include "model/ProfileSections.h"
#include "platform/Profile.h"
#include "view/CVelmaroView.h"
#include "view/EditWindowPicture.h"
#include "view/SelectionPicture.h"
#include "view/ViewProfile.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <QRegularExpression>

#include <cstdio>
#include <optional>

namespace {
const QSize kDefaultSize(1600, 600);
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
    std::fprintf(stderr, "velmaro-render: %s\n", text);
    return 1;
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmaro-render"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws a section of a Velmaro document as the edit window shows it."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A .qv3, .qv2 or .qvt document file."));
    const QCommandLineOption section(QStringLiteral("section"), QStringLiteral("The section, counted from 1."),
                                     QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("The edit window's size in pixels."),
                                  QStringLiteral("WxH"));
    const QCommandLineOption zoom(QStringLiteral("zoom"),
                                  QStringLiteral("The edit font's size in points (6 to 36); else the document's."),
                                  QStringLiteral("points"));
    const QCommandLineOption selectionOption(
        QStringLiteral("selection"),
        QStringLiteral("Draw the selection picture of measures FIRST to LAST of staves TOP to BOTTOM (all staves "
                       "when not given), counted from 1, to a .svg or .png file."),
        QStringLiteral("FIRST-LAST[:TOP-BOTTOM]"));
    const QCommandLineOption out(QStringLiteral("out"),
                                 QStringLiteral("The picture: a .png or a .pdf file (.svg or .png with --selection)."),
                                 QStringLiteral("out"));
    parser.addOptions({section, size, zoom, selectionOption, out});
    parser.process(application);
    if (parser.positionalArguments().size() != 1 || !parser.isSet(out))
        parser.showHelp(2);
    const QSize windowSize = parser.isSet(size) ? ParseSize(parser.value(size)) : kDefaultSize;
    if (!windowSize.isValid())
        return Fail("the size is not WxH");
    bool numbered = false;
    const int sectionIndex = parser.value(section).toInt(&numbered) - 1;
    if (!numbered)
        return Fail("the section is not a number");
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
    const QString path = QFileInfo(parser.positionalArguments().constFirst()).absoluteFilePath();
    const QString picture = QFileInfo(parser.value(out)).absoluteFilePath();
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
    if (!view->GoToSection(sectionIndex, 0, 0) && sectionIndex != view->EditCaret.Section)
        return Fail("no such section");

    // The main window grows until the edit window has the size asked for.
    CMainFrame* frame = velmaro.MainFrame();
    for (int attempt = 0; attempt < 2; ++attempt) {
        QApplication::processEvents();
        frame->resize(frame->size() + windowSize - view->viewport()->size());
    }
    QApplication::processEvents();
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

#include "FuzzApplication.h"

#include "app/windows/CMDIVelmaroChild.h"
#include "app/CVelmaroApp.h"
#include "app/windows/DocumentSession.h"
#include "model/bars/Bar.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "model/tablature/TabFormat.h"
#include "model/document/VelmaroDoc.h"
#include "platform/services/MessageService.h"
#include "platform/services/Profile.h"
#include "view/CVelmaroView.h"
#include "view/options/ScriptedViewDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace {

constexpr int kSampleBars = 6;
constexpr int kSampleColumns = 4;
// A quarter note on the rhythm line; letters a to d on the first course; notes of staff notation
// from line 4 down, with the treble clef.
constexpr int kRhythmLine = 0;
constexpr int kQuarterKey = '3';
constexpr int kFirstCourse = BarColumn::Tab::kFirstCourse;
constexpr int kFirstStaffLine = 4;
constexpr int kTrebleClef = 1;

// Says No where it is asked and takes the first button elsewhere: nothing is saved on closing.
class AnsweringMessages : public MessageService {
public:
    MessageAnswer Show(const QString&, MessageButtons buttons, MessageIcon) override
    {
        const bool asks = buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel;
        return asks ? MessageAnswer::No : FirstAnswer(buttons);
    }
};

QTemporaryDir& Scratch()
{
    static QTemporaryDir folder;
    return folder;
}

// The working folder the fuzzer started in, where its relative paths lead: opening a document moves
// the program's working folder to the document's.
const QString& StartFolder()
{
    static const QString folder = QDir::currentPath();
    return folder;
}

void FillSection(CPiece& section)
{
    section.AddStaff(StaffAttributes::StaffNotation);
    while (section.GetLastBarIndex() < kSampleBars - 1)
        section.AppendBar();
    section.SelectStaff(1);
    section.AddLayer();
    for (int b = 0; b < kSampleBars; ++b) {
        CBar& tab = section.BarAt(0, 0, b);
        CBar& staff = section.BarAt(1, 0, b);
        CBar& layer = section.BarAt(1, 1, b);
        for (int k = 0; k < kSampleColumns; ++k) {
            for (CBar* bar : {&tab, &staff, &layer}) {
                if (k > bar->GetLastColumn())
                    bar->AppendBlankColumn();
                bar->SetCurrentColumn(k);
            }
            tab.PutNote(kRhythmLine, kQuarterKey, 0, TabFormat::French);
            tab.PutNote(kFirstCourse, 'a' + k, 0, TabFormat::French);
            staff.PutNote(kFirstStaffLine + k, kQuarterKey, 0, kTrebleClef);
            layer.PutNote(kFirstStaffLine + 4 - k, kQuarterKey, 0, kTrebleClef);
        }
    }
    section.SelectStaff(0);
}

} // namespace

namespace FuzzApplication {

CVelmaroApp& Start(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program and Qt stay until the process ends: at exit, Qt's own statics made during the run
    // go before statics made here would, and the main window's teardown needs them.
    static auto* application = new QApplication(*argc, *argv);
    Q_UNUSED(application);
    static const bool profiled = (Profile::UseFile(Scratch().filePath(QStringLiteral("profile.ini"))), true);
    Q_UNUSED(profiled);
    MessageService::Install(std::make_unique<AnsweringMessages>());
    static auto* velmaro = new CVelmaroApp;
    static const bool started = velmaro->InitInstance({QStringLiteral("-nologo")});
    if (!started)
        std::abort();
    // Every dialog the view would open is cancelled.
    ViewDialogs::Install(std::make_unique<ScriptedViewDialogs>());
    StartFolder();
    return *velmaro;
}

QString WriteScratch(const QString& name, const QByteArray& bytes)
{
    const QString path = Scratch().filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
    return path;
}

QString SampleDocument()
{
    static const QString path = [] {
        CVelmaroDoc doc;
        if (!doc.OnNewDocument())
            std::abort();
        doc.AddSection();
        for (int s = 0; s <= doc.GetLastSectionIndex(); ++s)
            FillSection(doc.GetSection(s));
        doc.SetCurrentSection(0);
        const QString written = Scratch().filePath(QStringLiteral("sample.qv3"));
        if (!doc.OnSaveDocument(written))
            std::abort();
        return written;
    }();
    return path;
}

CVelmaroView* ViewOf(DocumentSession& session)
{
    return session.Frames().empty() ? nullptr : CVelmaroView::Of(session.Frames().front()->EditView());
}

CVelmaroView& OpenSample(CVelmaroApp& app)
{
    DocumentSession* session = app.OpenDocumentFile(SampleDocument());
    CVelmaroView* view = session ? ViewOf(*session) : nullptr;
    if (!view)
        std::abort();
    return *view;
}

void Paint(CVelmaroView& view)
{
    QApplication::processEvents();
    view.viewport()->grab();
}

void CloseAll(CVelmaroApp& app)
{
    for (DocumentSession* session : app.Documents()) {
        session->Doc().SetModifiedFlag(false);
        session->CloseWindows();
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    QDir::setCurrent(StartFolder());
}

} // namespace FuzzApplication

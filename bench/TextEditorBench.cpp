// The text editor on a long text: opening it (the text read, its pictures put in place, the window
// shown) and closing it (the text written and the pictures' items following it), on a cover page of
// 30 printed pages that holds 20 pictures.
#include "model/document/TextTarget.h"
#include "model/document/VelmaroDoc.h"
#include "pages/text-editor/CText.h"
#include "pages/text-editor/TextEditorHost.h"
#include "platform/gui/device-context/InformationContext.h"
#include "platform/gui/fonts/MusicFonts.h"
#include "render/layout/PrinterInformationContext.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// With 9 paragraphs a page this makes 270 paragraphs, and 270 / 20 puts a picture in every 13th
// one.
constexpr int kPages = 30;
// About 45 lines of 90 characters on a printed page at 12 points.
constexpr int kParagraphsPerPage = 9;
constexpr int kWordsPerParagraph = 80;
constexpr int kPictures = 20;

class BenchHost : public TextEditorHost {
public:
    // Keeps a reference to the document, which must outlive the host. The printer context is
    // created once here, so its cost stays out of the timed loops.
    explicit BenchHost(CVelmaroDoc& doc) : m_doc(doc), m_printer(CreatePrinterInformationContext(doc)) {}
    CVelmaroDoc& Document() override { return m_doc; }
    QWidget* Window() override { return &m_window; }
    InformationContext* PrinterInformationContext() override { return m_printer.get(); }
    int CurrentSectionIndex() const override { return 0; }
    void TextEditorClosed(int) override {}
    void TextEditorFailed() override {}

private:
    CVelmaroDoc& m_doc;
    QWidget m_window;
    std::unique_ptr<InformationContext> m_printer;
};

QByteArray Picture(int i)
{
    QImage image(240, 160, QImage::Format_RGB32);
    // The remainder keeps the hue within 0 to 359: picture 13 gets 221. The indices passed in
    // differ, and so do the hues they give.
    image.fill(QColor::fromHsv(i * 17 % 360, 120, 230));
    // The painter is a temporary that ends with this statement, so the image is no longer being
    // painted on when it is saved.
    QPainter(&image).drawEllipse(20, 20, 200, 120);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// A cover page of 30 pages of paragraphs with bold and italic words, and 20 pictures spread over it.
std::unique_ptr<CVelmaroDoc> LongCoverPage()
{
    auto doc = std::make_unique<CVelmaroDoc>();
    doc->OnNewDocument();
    QString rtf =
        QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}}"
                       "\\viewkind4\\uc1\\pard\\f0\\fs24 ");
    // The same text without control words, grown in step with the RTF; its length gives each
    // picture's character position.
    QString plain;
    const int paragraphs = kPages * kParagraphsPerPage;
    const int pictureEvery = paragraphs / kPictures;
    for (int p = 0; p < paragraphs; ++p) {
        for (int w = 0; w < kWordsPerParagraph; ++w) {
            const QString word = QStringLiteral("lute%1 ").arg(w);
            // Multiples of 7 are tested first, so words 0 and 77 are bold and never italic as
            // well.
            rtf += w % 7 == 0    ? QStringLiteral("\\b ") + word + QStringLiteral("\\b0 ")
                   : w % 11 == 0 ? QStringLiteral("\\i ") + word + QStringLiteral("\\i0 ")
                                 : word;
            plain += word;
        }
        // Pictures fall in paragraphs 0, 13, and so on to 247. The second test stops a 21st at
        // paragraph 260, where 260 / 13 is 20.
        if (p % pictureEvery == 0 && p / pictureEvery < kPictures) {
            CVelmaroCntrItem* item = doc->CreateClientItem(CVelmaroCntrItem::PictureObjectData(Picture(p)));
            item->textTarget = TextTargetCoverPage;
            item->index = -1;
            // Taken before the space below is added, so it is the index of that space, which
            // stands for the picture. The first paragraph's words take 550 characters, so the
            // first picture is at 550.
            item->position = int(plain.size());
            // Width and height keep the 3 to 2 shape of the 240 by 160 image.
            item->width = 6350;
            item->height = 4233;
            rtf += u' ';
            plain += u' ';
        }
        rtf += QStringLiteral("\\par\r\n");
        // A paragraph end counts as one character, however long its RTF form is.
        plain += u'\n';
    }
    doc->coverText = rtf + u'}';
    return doc;
}

struct Editing {
    Editing() : doc(LongCoverPage()), host(*doc) { MusicFonts::Load(); }

    CText* Open()
    {
        auto* editor = new CText(host, QStringLiteral("Bench - Cover page"), TextTargetCoverPage, doc->coverText);
        editor->Create();
        // Handles the events that showing the window has queued, so they count as part of opening.
        QCoreApplication::processEvents();
        return editor;
    }
    static void Close(CText* editor)
    {
        editor->close();
        // No event loop runs between rounds, so deferred deletions are carried out here and count
        // as part of closing. The editor pointer must not be used afterwards.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Declared before the host, which is built from it and destroyed before it.
    std::unique_ptr<CVelmaroDoc> doc;
    BenchHost host;
};

void OpenTextEditor(benchmark::State& state)
{
    Editing editing;
    for (auto _ : state) {
        CText* editor = editing.Open();
        // Closing has to happen in each round but is kept out of the figure.
        state.PauseTiming();
        Editing::Close(editor);
        state.ResumeTiming();
    }
    state.counters["pictures"] = double(editing.doc->GetItems().size());
}
BENCHMARK(OpenTextEditor)->Unit(benchmark::kMillisecond);

void CloseTextEditor(benchmark::State& state)
{
    Editing editing;
    for (auto _ : state) {
        state.PauseTiming();
        // Each round needs a fresh editor, opened off the clock from the document's current cover
        // text.
        CText* editor = editing.Open();
        state.ResumeTiming();
        Editing::Close(editor);
    }
    state.counters["pictures"] = double(editing.doc->GetItems().size());
}
BENCHMARK(CloseTextEditor)->Unit(benchmark::kMillisecond);

} // namespace

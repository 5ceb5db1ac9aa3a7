// Pictures of the fixture documents as the edit window shows them, for people to look at; the
// documents are kept beside them, for velmaro-render and velmaro-inspect.
#include "DocumentWindowFixture.h"

#include "view/EditWindowTestSupport.h"
#include "view/drawing/EditWindowPicture.h"

#include <QDir>

namespace {
using namespace edit_fixtures;

// The name becomes the stem of the document's and the pictures' files. The sections come from a
// function because unique_ptr cannot be copied out of the const list of samples; each call builds
// new pieces.
struct Sample {
    const char* name;
    std::function<std::vector<std::unique_ptr<CPiece>>()> sections;
};

// Filled with push_back, as a braced list would have to copy the unique_ptr.
std::vector<std::unique_ptr<CPiece>> One(std::unique_ptr<CPiece> piece)
{
    std::vector<std::unique_ptr<CPiece>> sections;
    sections.push_back(std::move(piece));
    return sections;
}

// The dark pixels of a picture: what was drawn on the paper.
int InkedPixels(const QImage& picture)
{
    // One byte a pixel, from 0 for black to 255 for white, so that a row can be counted through a
    // plain byte pointer.
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    constexpr int kInk = 128;
    int inked = 0;
    for (int y = 0; y < grey.height(); ++y) {
        // Taken row by row, as QImage may pad its scan lines beyond the width.
        const uchar* line = grey.constScanLine(y);
        inked += int(std::count_if(line, line + grey.width(), [](uchar grey) { return grey < kInk; }));
    }
    return inked;
}

// In the application's document windows, as the program shows them.
using EditWindowPictures = EditWindowFixtureOn<DocumentWindowFixture>;

TEST_F(EditWindowPictures, EveryFixtureDocument)
{
    const std::vector<Sample> samples = {
        {"lute-solo", [] { return One(FrenchLuteSolo()); }},
        {"lute-song", [] { return One(LuteSong()); }},
        {"consort", [] { return One(Consort()); }},
        {"italian-german", [] {
             std::vector<std::unique_ptr<CPiece>> sections;
             sections.push_back(ItalianIntavolatura());
             sections.push_back(GermanTablature());
             return sections;
         }},
    };
    const QDir folder(QStringLiteral(VELMARO_TEST_OUTPUT "/edit-window"));
    // Creates the output folder itself, with its parents.
    ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
    for (const Sample& sample : samples) {
        CVelmaroView* view = Open(LaidOutDocument(sample.sections()), 1400, 420);
        ASSERT_TRUE(Doc().OnSaveDocument(folder.filePath(QStringLiteral("%1.qv3").arg(sample.name))));
        for (int section = 0; section <= Doc().GetLastSectionIndex(); ++section) {
            view->GoToSection(section, 0, 0);
            // A single section gives lute-solo.png, while two give italian-german-1.png and
            // italian-german-2.png, counted from 1.
            const QString name = Doc().GetLastSectionIndex() > 0 ? QStringLiteral("%1-%2.png").arg(sample.name).arg(section + 1)
                                                                 : QStringLiteral("%1.png").arg(sample.name);
            const QImage picture = EditWindowImage(*view);
            EXPECT_TRUE(picture.save(folder.filePath(name))) << name.toStdString();
            // The dark pixels must exceed one full row: a picture 1400 wide with a single thin
            // line across it has 1400 and fails.
            EXPECT_GT(InkedPixels(picture), picture.width()) << name.toStdString() << " shows music";
        }
        EXPECT_TRUE(messages->messages.empty()) << sample.name;
    }
}

} // namespace

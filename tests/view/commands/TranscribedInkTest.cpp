// Transcriptions of a ten-course piece into staff notation printed at the narrowest note spacing, on
// the smallest paper and on a large one lying: the ink check finds no glyph or line of one element
// on another's ink outside the touches of notation.
#include "pages/PrintedInk.h"
#include "view/EditingFixture.h"

#include "dialogs/base/CommandIds.h"
#include "dialogs/small/CTranscriptionOpt.h"
#include "midi/import/MidiImport.h"
#include "model/document/MidiImporter.h"

namespace {

// The first forty measures of the piece, as the faults were seen on them.
constexpr int kMeasures = 40;
constexpr int kNarrowestSpacing = 10;

struct TranscribedInk : EditingFixture {
    void SetUp() override { previousImport = MidiImporter::Install(std::make_unique<MidiFileImport>()); }
    void TearDown() override { MidiImporter::Install(std::move(previousImport)); }

    // The piece transcribed with the options, printed on the smallest paper and on a large one
    // lying: what the ink check finds on each.
    void ExpectClearPrints(const char* transcription, const TranscriptionOptionValues& options)
    {
        const struct {
            const char* name;
            quint16 code;
            qint16 width;
            qint16 length;
            int orientation;
        } kPapers[] = {{"a6", 70, 1050, 1480, 0}, {"a3-lying", 8, 2970, 4200, 1}};
        auto doc = std::make_unique<CVelmaroDoc>();
        ASSERT_TRUE(doc->OnOpenDocument(QStringLiteral(VELMARO_TEST_DATA "/long.qv3")));
        CPiece& section = doc->GetSection(0);
        while (section.GetLastBarIndex() >= kMeasures)
            section.DeleteBar(section.GetLastBarIndex());
        CVelmaroView* view = Open(std::move(doc));
        dialogs->transcriptionOptions.answers.push_back(options);
        PutCaret(view, 0, 0, 0);
        ASSERT_TRUE(Run(view, ID_TRANSCRIBE_TAB_TO_MENSURAL)) << transcription;
        Doc().GetSection(0).minimumSpacing = kNarrowestSpacing;
        for (const auto& paper : kPapers) {
            Doc().paperSize = paper.code;
            Doc().paperWidth = paper.width;
            Doc().paperLength = paper.length;
            Doc().orientation = paper.orientation;
            const QString name = QStringLiteral("%1-%2").arg(QLatin1StringView(transcription), QLatin1StringView(paper.name));
            ink_check::PrintedInk pages(Doc());
            const QStringList faults = pages.Faults(name);
            EXPECT_TRUE(faults.isEmpty()) << name.toStdString() << ":\n  " << ink_check::Shown(faults);
        }
    }

    std::unique_ptr<MidiImporter> previousImport;
};

TEST_F(TranscribedInk, TranscriptionsOnAGrandStaffOrTwoLayersPerStaffPrintWithoutInkOverInk)
{
    ExpectClearPrints("grand-staff", {true, false, true, 0});
    ExpectClearPrints("two-layers", {true, true, false, 0});
}

TEST_F(TranscribedInk, AllVoicesOnOneStaffPrintWithoutInkOverInk)
{
    ExpectClearPrints("one-staff", {true, false, false, 0});
}

} // namespace

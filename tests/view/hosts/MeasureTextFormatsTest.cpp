// A measure text made with the defaults (Text > New) stands over the rhythm signs of its bar in
// every tablature format and in the rhythm styles whose signs reach highest.
#include "MeasureBoxFixture.h"

#include "dialogs/measure-attributes/CBarAttrPage3.h"
#include "model/tablature/TabFormat.h"
#include "platform/gui/fonts/MusicFonts.h"
#include "platform/gui/device-context/RecordingDeviceContext.h"
#include "render/DrawnInk.h"

#include <QPlainTextEdit>
#include <QTest>

namespace {

using T = CBarAttrPage3;

struct TextFormats : MeasureBoxFixture {};

// Types a text with the default format over the lute's first column, records what the view draws
// and compares the boxes of text and signs.
TEST_F(TextFormats, ATextOfTheDefaultsStandsClearOfTheRhythmSignsInEveryFormat)
{
    struct Case {
        const char* name;
        int format;
        int style;
    };
    const Case cases[] = {
        {"Italian", TabFormat::Italian, 1},         {"French", TabFormat::French, 1},
        {"Spanish", TabFormat::Spanish, 1},         {"Neapolitan", TabFormat::Neapolitan, 1},
        {"German", TabFormat::German, 3},           {"Italian, style 8", TabFormat::Italian, 8},
        {"French, style 6", TabFormat::French, 6},  {"Spanish, style 7", TabFormat::Spanish, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The lute is staff 0 here, so the caret at 0, 0, 0 stands on tablature. A new document
        // for each case keeps earlier texts out.
        OpenWithBox(LuteAndVoice(false));
        Section().tabFormat = c.format;
        Section().tabStyle = c.style;
        Doc().barTextSettings = {};
        ShowTab(Text);
        Caret(0, 0, 0);
        Click(Text, T::IDC_NEW);
        // A new text is stored once something is typed, which the size check relies on.
        QTest::keyClicks(Find<QPlainTextEdit>(Text, T::IDC_TEXT), QStringLiteral("Lento"));
        ASSERT_EQ(Bar(0, 0, 0).Texts().size(), 1);

        const std::vector<DrawnText> texts = Record(*view)->Texts();
        const auto lento = std::find_if(texts.begin(), texts.end(), [](const DrawnText& t) { return t.text == u"Lento"; });
        // Must hold before the iterator is read below.
        ASSERT_NE(lento, texts.end());
        const QRectF text = TextBox(*lento);
        int signs = 0;
        // By reference, because the text itself is left out by comparing addresses. Glyphs of
        // other fonts, and signs wholly to the left or right of the text, are skipped too.
        for (const DrawnText& t : texts) {
            const QRectF sign = TextBox(t);
            if (&t == &*lento || !MusicFonts::IsMusicFamily(t.font.faceName) || sign.right() < text.left()
                || sign.left() > text.right())
                continue;
            EXPECT_FALSE(Touch(text, sign)) << "the sign " << int(t.text.front().unicode());
            ++signs;
        }
        // If the filter let nothing through, the case would pass without a comparison.
        EXPECT_GT(signs, 0) << "the column's rhythm sign stands under the text";
    }
}

} // namespace

// File > Extract Parts in the user's language: a part whose staff has no name is named by the
// staff's number in the words of the language in force.
#include "app/DocumentFileFixture.h"
#include "app/NewDocumentAnswered.h"

#include "app/windows/CMDIVelmaroChild.h"
#include "app/windows/DocumentSession.h"
#include "dialogs/base/CommandIds.h"
#include "model/sections/Piece.h"
#include "platform/strings/StringTable.h"
#include "view/CVelmaroView.h"

#include <gtest/gtest.h>

namespace {

// Each run covers one interface language: a new document with an unnamed first staff is titled
// "Ayres", its parts are extracted through the view's command, and the title of the one added
// document is compared with the name that language should give. Any language switch comes after
// the source document exists and before the command, so the name has to follow the language in
// force at extraction.
struct Language {
    int setting;
    const char* code;
    const char* name;
};

struct PartNames : DocumentFixture, ::testing::WithParamInterface<Language> {};

TEST_P(PartNames, AnUnnamedStaffsPartIsNamedInTheUsersLanguage)
{
    const Language language = GetParam();
    DocumentSession* source = NewDocumentWithDefaults(app);
    ASSERT_NE(source, nullptr);
    // Setting 0 skips the switch, so the English row runs in the language the application starts
    // with.
    if (language.setting != 0) {
        app.ProgramFolder = QStringLiteral(VELMARO_TRANSLATIONS "/../");
        app.SetLanguage(language.setting);
        ASSERT_EQ(StringTable::Instance().Language(), QString::fromLatin1(language.code)) << "the catalogue loads";
    }
    CVelmaroView* view = CVelmaroView::Of(source->Frames().front()->EditView());
    ASSERT_NE(view, nullptr);
    // With a named staff the title would not show the numbered fallback this test is about.
    ASSERT_TRUE(view->Document->GetSection(0).Staff(0).name.isEmpty());
    source->SetTitle(QStringLiteral("Ayres"));
    const size_t before = app.Documents().size();
    ASSERT_TRUE(view->OnCmdMsg(ID_FILE_EXTRACT_PARTS));
    ASSERT_EQ(app.Documents().size(), before + 1);
    // The German row expects "Ayres - System 1". UTF-8 decoding keeps the accented letter of the
    // French row as one character.
    EXPECT_EQ(app.Documents().back()->Title(), QStringLiteral("Ayres - ") + QString::fromUtf8(language.name));
    for (DocumentSession* document : app.Documents())
        document->Doc().SetModifiedFlag(false);
}

// The language code becomes the suffix of the test name; googletest needs these suffixes unique
// and free of punctuation.
INSTANTIATE_TEST_SUITE_P(Languages, PartNames,
                         ::testing::Values(Language{0, "en", "Staff 1"}, Language{1, "it", "Rigo 1"},
                                           Language{2, "de", "System 1"}, Language{3, "fr", "Port\u00e9e 1"},
                                           Language{4, "es", "Pentagrama 1"}),
                         [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.code); });

} // namespace

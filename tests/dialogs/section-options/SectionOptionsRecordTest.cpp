/*
 * Checks the options record without opening the sheet: how it is read from a section, written back
 * to one, and filled for a new document or a new section. FromSection() gathers the parts, and
 * each part has its own ToSection(). The defaults come from the profile, from the document or from
 * the current section, depending on the field.
 */
#include "SectionOptionsTesting.h"

#include "dialogs/section-options/SectionDefaults.h"
#include "model/sections/LayerStemModes.h"
#include "model/document/ProfileSections.h"

namespace {

class SectionOptionsRecord : public SectionOptionsTest {};

TEST_F(SectionOptionsRecord, ASectionReadAndWrittenBackStaysAsItWas)
{
    Furnish(1, 3);
    CPiece& s = doc.GetSection(1);
    s.SetLayerStemMode(1, 2, 2, 3); // a flag field of 3, kept as stored
    s.SelectStaff(1);
    const SectionOptions options = SectionOptions::FromSection(doc, 1);
    EXPECT_EQ(options.staves.selectedStaff, 1);
    ASSERT_EQ(options.staves.staves.size(), 2u);
    EXPECT_EQ(options.staves.staves[1].layers.size(), 3u) << "one entry per layer of the staff";
    EXPECT_EQ(options.staves.staves[0].layers.size(), 1u);
    EXPECT_FLOAT_EQ(options.staves.firstSystemIndent, 1.25f);

    CVelmaroDoc copy;
    MakeSections(copy, {QStringLiteral("x")});
    CPiece& target = copy.GetSection(0);
    // The target is given the same shape as the source before anything is written: two staves, the
    // second with three layers. The record then has a staff and a layer for each of its entries.
    target.AddStaff(StaffAttributes::StaffNotation);
    target.SelectStaff(1);
    target.AddLayer();
    target.AddLayer();
    options.section.ToSection(copy, target);
    options.styles.ToSection(target);
    target.rhythmicRelation = options.styles.rhythmicRelation;
    options.spacing.ToSection(target);
    options.staves.ToSection(target);
    options.barNumbers.ToSection(target);
    SectionOptions back = SectionOptions::FromSection(copy, 0);
    // Copied over so that the comparison below is about the stored options and not about which
    // staff is selected.
    back.staves.selectedStaff = options.staves.selectedStaff;
    EXPECT_EQ(back, options);
    EXPECT_EQ(target.Staff(1).stemModes, s.Staff(1).stemModes);
}

TEST_F(SectionOptionsRecord, TheStemNibblesPackFlagAboveModeAndLeaveOtherLayersAlone)
{
    StaffOptions::Staff staff;
    staff.layers = {{LayerStemModes::FixedUp, 1}, {LayerStemModes::FixedDown, 0}, {LayerStemModes::Free, 1}};
    // Each layer takes four bits, the first layer the lowest. Up with flag 1 gives 1 << 2 | 1 = 5,
    // down with flag 0 gives 2, and free with flag 1 gives 4, which makes 0x425. The top F comes
    // from the word passed in.
    EXPECT_EQ(staff.StemModesWord(0xF000), 0xF425) << "(flag << 2 | mode) per layer, layer 3 untouched";
    EXPECT_EQ(staff.StemModesWord(0x0FFF) & 0xF000, 0);
}

TEST_F(SectionOptionsRecord, CentimetresBecomeTenthsOfAMillimetreRoundedHalfUp)
{
    const struct {
        float cm;
        // A stored unit is a hundredth of a centimetre, so 1.2549 cm is 125.49 and becomes 125,
        // while 1.256 cm is 125.6 and becomes 126.
        int stored;
    } cases[] = {{0.0f, 0}, {1.23f, 123}, {1.2549f, 125}, {1.256f, 126}, {4.999f, 500}, {5.0f, 500}};
    for (const auto& c : cases) {
        EXPECT_EQ(StaffOptions::IndentToSection(c.cm), c.stored) << c.cm;
        // A stored value has to survive the way to centimetres and back, even where the float is
        // slightly off, or opening and closing the sheet would shift the indent.
        EXPECT_EQ(StaffOptions::IndentToSection(StaffOptions::IndentFromSection(c.stored)), c.stored) << c.stored;
    }
}

TEST_F(SectionOptionsRecord, ANewDocumentTakesTheProfileDefaultsAndKeepsItsStep)
{
    Profile& profile = Profile::Instance();
    const QString& d = ProfileSection::kDefaults;
    profile.WriteInt(d, SectionDefaults::kTitleCentered, 2);
    profile.WriteInt(d, SectionDefaults::kTabFormat, 20);
    profile.WriteInt(d, SectionDefaults::kTabStyle, 9); // out of range: the default
    profile.WriteInt(d, SectionDefaults::kMensStyle, 3);
    profile.WriteInt(d, SectionDefaults::kRhythmicRelation, 1);
    profile.WriteInt(d, SectionDefaults::kDefHStep, 600);
    SectionOptions options = SectionOptions::ForNewDocument();
    EXPECT_EQ(options.section.titleAlignment, 2);
    EXPECT_EQ(options.styles.tabFormat, 20);
    EXPECT_EQ(options.styles.tabStyle, 1);
    EXPECT_EQ(options.styles.mensStyle, 3);
    EXPECT_EQ(options.styles.rhythmicRelation, 1);
    EXPECT_EQ(options.spacing.horizontalStep, 600u);
    EXPECT_EQ(options.spacing.factors, (std::array<float, 8>{}));
    EXPECT_EQ(options.staves.endingsLineHeight, 1);
    EXPECT_EQ(options.staves.justifiedBars, 1);
    ASSERT_EQ(options.staves.staves.size(), 1u);
    EXPECT_EQ(options.staves.staves[0].attributes, 0x190100u);
    EXPECT_EQ(options.barNumbers, BarNumberOptions{});

    options.section.title = QStringLiteral("{\\rtf1 Toccata}");
    options.spacing.horizontalStep = 700;
    options.barNumbers.base = 10;
    CVelmaroDoc fresh;
    // The document has to create its first section before ToNewSection() can fill it.
    ASSERT_TRUE(fresh.OnNewDocument());
    options.ToNewSection(fresh, fresh.GetSection(0));
    const CPiece& first = fresh.GetSection(0);
    EXPECT_EQ(first.title, QStringLiteral("{\\rtf1 Toccata}"));
    EXPECT_EQ(first.tabFormat, 20);
    EXPECT_EQ(first.rhythmicRelation, 1);
    EXPECT_EQ(first.minimumSpacing, 700);
    EXPECT_EQ(first.barNumberingBase, 10);
    EXPECT_EQ(first.Staff(0).attributes, 0x190100u);
    EXPECT_EQ(fresh.titleAlignment, 2);
    // Creating the section also stores its step as the new default, so the 600 written above has
    // become 700.
    EXPECT_EQ(profile.GetInt(d, SectionDefaults::kDefHStep, 0), 700);
}

TEST_F(SectionOptionsRecord, ANewSectionTakesTheCurrentSectionsStylesAndNumbering)
{
    Furnish(0);
    doc.GetSection(0).numberEveryStaff = 1;
    doc.titleAlignment = 0;
    const SectionOptions options = SectionOptions::ForNewSection(doc, doc.GetSection(0));
    EXPECT_EQ(options.section.titleAlignment, 0) << "the document's, which it sets for every title";
    EXPECT_EQ(options.styles.tabStyle, 5);
    EXPECT_EQ(options.styles.directSign, 1);
    EXPECT_EQ(options.styles.rhythmicRelation, 0) << "the profile's, not the section's";
    EXPECT_EQ(options.barNumbers.base, 5);
    EXPECT_EQ(options.barNumbers.numberEveryStaff, 1);
    EXPECT_EQ(options.barNumbers.numberInBox, 1);
    // The numbering style follows the current section, but the offset and the first bar mark start
    // at 0 in a new one.
    EXPECT_EQ(options.barNumbers.offset, 0);
    EXPECT_EQ(options.barNumbers.firstBarMarked, 0);
    EXPECT_EQ(options.spacing.barsPerSystem, 0);
    EXPECT_EQ(options.staves.staves.size(), 1u);
}

} // namespace

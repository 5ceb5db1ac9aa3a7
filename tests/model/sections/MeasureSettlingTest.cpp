/*
 * Builds small sections that break one settling rule each, settles them and checks what was
 * repaired. Each example in the table is settled a second time, which must report no change and
 * leave the stored bytes alone. Further tests undo an inserted blank column by settling, and check
 * that new documents and documents just opened from disk need no more settling. A result of true
 * from the settling calls means that something was changed.
 */
#include "model/PieceFixtures.h"
#include "model/bars/BarFlags.h"
#include "model/bars/NoteFlags.h"
#include "model/document/VelmaroDoc.h"
#include "model/sections/MeasureSettling.h"
#include "platform/services/MessageService.h"
#include "platform/services/Profile.h"

#include <QTemporaryDir>

#include <functional>

namespace {
using piece_test::Stored;

// A section of staves of the given kinds (T tablature, M staff notation), one bar each.
std::unique_ptr<CPiece> Section(QStringView kinds)
{
    auto piece = std::make_unique<CPiece>(QStringLiteral("Section"), QString(), QString());
    for (QChar kind : kinds)
        piece->AddStaff(kind == u'M' ? StaffAttributes::StaffNotation : StaffAttributes::Tablature);
    // The constructor already supplies one staff. It is removed after the wanted ones have been
    // added, so that staff 0 is the first of `kinds`.
    piece->DeleteStaff(0);
    return piece;
}

// A column with a rhythm sign (or none: ' ') and a note on the staff's first line or course.
BarColumn Column(const CBar& bar, char sign, quint32 word = 0)
{
    BarColumn column = BarColumn::Blank(bar.GetLayout());
    // With ' ' the rhythm byte keeps its blank value, which gives a column that has a note but no
    // sign. Such a column is not blank and must survive settling.
    if (sign != ' ')
        column[BarColumn::kRhythmByte] = quint8(sign);
    if (bar.IsStaffBar())
        column[BarColumn::Staff::NoteByte(0)] = 30;
    else
        column[BarColumn::Tab::CharByte(BarColumn::Tab::kFirstCourse)] = 'a';
    column.SetRhythmWord(bar.GetLayout(), word);
    return column;
}

void SetColumns(CBar& bar, const std::vector<BarColumn>& columns)
{
    // SetColumn writes into a column that exists, so each one is appended blank first and then
    // overwritten at the last index.
    bar.RemoveAll();
    for (const BarColumn& column : columns) {
        bar.AppendBlankColumn();
        bar.SetColumn(bar.GetLastColumn(), column);
    }
}

std::vector<BarColumn> Columns(const CBar& bar)
{
    // The columns are copied by value, so the list stays a valid snapshot while the bar is changed
    // later.
    std::vector<BarColumn> columns;
    for (int k = 0; k <= bar.GetLastColumn(); ++k)
        columns.push_back(*bar.GetColumn(k));
    return columns;
}

// `make` builds a fresh section for every run, and `check` sees it after settling, before the
// second pass.
struct Unsettled {
    const char* what;
    std::function<std::unique_ptr<CPiece>()> make;
    // What settling left, checked on the settled section.
    std::function<void(CPiece&)> check;
};

const Unsettled kUnsettled[] = {
    {"tablature's 'no clef' beside staff notation without a clef change",
     [] {
         auto piece = Section(u"TM");
         piece->BarAt(0, 0, 0).clef = -1;
         piece->BarAt(1, 0, 0).clef = 0;
         return piece;
     },
     [](CPiece& piece) { EXPECT_EQ(piece.BarAt(0, 0, 0).clef, 0); }},
    {"a meter on the first staff only",
     [] {
         auto piece = Section(u"TT");
         // Only staff 0 gets a meter. Settling must mark the same bar on staff 1 with the
         // placeholder, so that the staves agree on where a meter stands.
         piece->BarAt(0, 0, 0).SetBarFlags(0x0002);
         return piece;
     },
     [](CPiece& piece) {
         EXPECT_EQ(piece.BarAt(1, 0, 0).TestBarFlags(BarFlags::MeterMask), BarFlags::MeterPlaceholder);
     }},
    {"blank columns between notes",
     [] {
         auto piece = Section(u"T");
         CBar& bar = piece->BarAt(0, 0, 0);
         // Two of the four columns are blank. The third has a note without a rhythm sign and
         // stays, which leaves two.
         SetColumns(bar, {Column(bar, 3), BarColumn::BlankTab(), Column(bar, ' '), BarColumn::BlankTab()});
         return piece;
     },
     [](CPiece& piece) { EXPECT_EQ(piece.BarAt(0, 0, 0).GetColumnCount(), 2); }},
    {"an emptied layer whose other layer has a column without a sign and blank columns",
     [] {
         auto piece = Section(u"M");
         piece->AddLayer();
         CBar& source = piece->BarAt(0, 1, 0);
         // The source layer has four columns: a dotted '4', a blank one, a note without a sign and
         // a '5'. Dropping the blank one leaves three for the other layer to be refilled from.
         SetColumns(source, {Column(source, '4', NoteFlags::Dot), BarColumn::BlankStaff(), Column(source, ' '),
                             Column(source, '5')});
         // The first layer is reduced to a single blank column, which counts as emptied and is
         // filled from the second layer.
         piece->BarAt(0, 0, 0).RemoveAll();
         piece->BarAt(0, 0, 0).AppendBlankColumn();
         return piece;
     },
     [](CPiece& piece) {
         const CBar& refilled = piece.BarAt(0, 0, 0);
         // A hard assertion, because the lines below dereference columns 0 to 2.
         ASSERT_EQ(refilled.GetColumnCount(), 3);
         EXPECT_EQ(refilled.GetColumn(0)->StaffFlags(0), NoteFlags::Dot | NoteFlags::Placeholder);
         EXPECT_EQ(refilled.GetColumn(1)->RhythmSign(), '3') << "a column without a sign counts as a half note";
         EXPECT_EQ(refilled.GetColumn(1)->StaffFlags(0), NoteFlags::Dot | NoteFlags::Placeholder)
             << "with the flags of the column before";
         EXPECT_EQ(refilled.GetColumn(2)->RhythmSign(), '5');
     }},
    {"a layer bar without columns",
     [] {
         auto piece = Section(u"M");
         piece->AddLayer();
         // With both layers empty there is nothing to copy from, so each must end up with one
         // column of its own.
         piece->BarAt(0, 1, 0).RemoveAll();
         piece->BarAt(0, 0, 0).RemoveAll();
         return piece;
     },
     [](CPiece& piece) {
         EXPECT_EQ(piece.BarAt(0, 0, 0).GetColumnCount(), 1);
         EXPECT_EQ(piece.BarAt(0, 1, 0).GetColumnCount(), 1);
     }},
};

TEST(MeasureSettling, SettlesOnceAndASettledSectionStaysAsItIs)
{
    for (const Unsettled& c : kUnsettled) {
        SCOPED_TRACE(c.what);
        const auto piece = c.make();
        int told = 0;
        // The callback compares against these bytes, which proves that it runs before the section
        // is touched. A caller can therefore still save the old state inside it.
        const QByteArray before = Stored(*piece);
        EXPECT_TRUE(MeasureSettling::SettleIndex(*piece, 0, [&] {
            ++told;
            EXPECT_EQ(Stored(*piece), before) << "told before the first change";
        }));
        // One call is expected however many changes the settling makes.
        EXPECT_EQ(told, 1);
        c.check(*piece);
        piece_test::ExpectInvariants(*piece);

        const QByteArray settled = Stored(*piece);
        // Settling must be idempotent: the second pass reports false, and the bytes compared next
        // must be the same.
        EXPECT_FALSE(MeasureSettling::SettleSection(*piece));
        EXPECT_EQ(Stored(*piece), settled);
    }
}

// A blank column inserted and then settled away leaves the bar as it was, whichever spans the
// insertion moved, grew or left alone.
TEST(MeasureSettling, AnInsertedBlankColumnSettledAwayLeavesTheBarAsItWas)
{
    struct Case {
        const char* what;
        int inserted;
    };
    // The bar has columns 0 to 2, so inserting at 3 appends behind the last note.
    const Case cases[] = {{"between the notes", 1}, {"before the first note", 0}, {"after the last note", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto piece = Section(u"T");
        CBar& bar = piece->BarAt(0, 0, 0);
        SetColumns(bar, {Column(bar, 3), Column(bar, ' '), Column(bar, ' ')});
        // A barre keeps its columns when one is inserted; a slur and a tuplet move and grow.
        bar.AppendSpanRecord({BarSpan::MakePosition(0, 3, 2, 0), SpanKind::FirstBarre + 1, BarSpan::kDefaultShape});
        bar.AppendSpanRecord({BarSpan::MakePosition(0, 2, 1, 0), SpanKind::Slur, BarSpan::kDefaultShape});
        bar.AppendSpanRecord({BarSpan::MakePosition(1, 2, 0, 0), SpanKind::Tuplet, BarSpan::kDefaultShape});
        // The lambda reads the bar anew on each call and returns copies, so the list taken before
        // the insertion is not affected by it.
        const auto spans = [&bar] {
            std::vector<BarSpan> all;
            for (int i = 0; i < bar.GetSpanCount(); ++i)
                all.push_back(bar.SpanAt(i));
            return all;
        };
        const std::vector<BarColumn> columns = Columns(bar);
        const std::vector<BarSpan> before = spans();
        // Without a successful insertion the comparisons below would only look at an untouched
        // bar.
        ASSERT_TRUE(bar.InsertBlankColumn(c.inserted));
        EXPECT_TRUE(MeasureSettling::SettleSection(*piece));
        EXPECT_EQ(Columns(bar), columns);
        // Spans have to come back exactly as well: removing the blank column must reverse whatever
        // the insertion did to their positions.
        EXPECT_EQ(spans(), before);
    }
}

// A new section's tablature staff opens with "no clef" as -1, which its first layout makes 0.
TEST(MeasureSettling, ANewDocumentIsSettled)
{
    QTemporaryDir dir;
    // Settings are read from a file in the temporary directory, so the outcome does not depend on
    // the profile of whoever runs the test.
    Profile::UseFile(dir.filePath(QStringLiteral("profile.ini")));
    CVelmaroDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_FALSE(MeasureSettling::SettleSection(doc.GetSection(0)));
}

TEST(MeasureSettling, ADocumentIsSettledAsItIsReadAndNotMarkedModified)
{
    QTemporaryDir dir;
    Profile::UseFile(dir.filePath(QStringLiteral("profile.ini")));
    const ScopedScriptedMessages messages;
    const QString path = dir.filePath(QStringLiteral("unsettled.qv3"));
    {
        // The inner scope destroys the writing document before the file is opened again, so
        // everything checked below comes from the file.
        CVelmaroDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        CPiece& section = doc.GetSection(0);
        section.AddStaff(StaffAttributes::StaffNotation);
        // Two things are left unsettled before saving: a clef of -1 beside staff notation, and a
        // blank second column in the other staff's bar.
        section.BarAt(0, 0, 0).clef = -1;
        CBar& bar = section.BarAt(1, 0, 0);
        SetColumns(bar, {Column(bar, '4'), BarColumn::BlankStaff()});
        ASSERT_TRUE(doc.OnSaveDocument(path));
    }
    CVelmaroDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path));
    EXPECT_EQ(doc.GetSection(0).BarAt(0, 0, 0).clef, 0);
    EXPECT_EQ(Columns(doc.GetSection(0).BarAt(1, 0, 0)).size(), 1u);
    // Settling changed the content while it was read, but opening must not leave the document
    // marked as modified.
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(MeasureSettling::SettleSection(doc.GetSection(0)));
}

} // namespace

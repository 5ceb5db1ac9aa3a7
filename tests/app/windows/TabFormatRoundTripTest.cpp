// A section's tablature format switched in the program's own sheets and switched back: every note,
// flag and mark comes back as it was stored, each format draws each mark with the note that holds
// it, and what a format cannot show is told and shows again on the way back.
#include "app/DocumentFileFixture.h"

#include "app/windows/CMDIVelmaroChild.h"
#include "app/windows/DocumentSession.h"
#include "dialogs/base/DialogControls.h"
#include "dialogs/section-options/CDialogOpts.h"
#include "dialogs/section-options/COptsPage2.h"
#include "dialogs/section-options/NotationStyleSheet.h"
#include "model/bars/Bar.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/Piece.h"
#include "model/tablature/TabFormat.h"
#include "platform/gui/device-context/InkBoxes.h"
#include "platform/gui/device-context/RecordingDeviceContext.h"
#include "platform/gui/desktop/CommandRouter.h"
#include "platform/services/MulDiv.h"
#include "platform/strings/StringTable.h"
#include "render/TestDrawParams.h"
#include "render/tablature/TabDrawingStringIds.h"
#include "render/tablature/TabGlyphs.h"
#include "support/ModalRuns.h"
#include "view/CVelmaroView.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineF>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace {
using Tab = BarColumn::Tab;
namespace NF = NoteFlags;

// Each format, and what it tells it leaves out of the marked document: the fret above the 12th,
// the bass rows, the second bass struck with the first, the basses below its signs.
struct Format {
    const char* name;
    int value;
    std::vector<int> told;
};
const Format kFormats[] = {
    {"Italian", TabFormat::Italian, {IDS_TAB_ITALIAN_SECOND_BASS, IDS_TAB_ITALIAN_LOW_BASS}},
    {"French", TabFormat::French, {}},
    {"Spanish", TabFormat::Spanish, {IDS_TAB_SPANISH_SECOND_BASS, IDS_TAB_SPANISH_LOW_BASS}},
    {"Neapolitan", TabFormat::Neapolitan, {IDS_TAB_NEAPOLITAN_HIGH_FRET, IDS_TAB_NEAPOLITAN_BASS_COURSES}},
    {"German, first sixth course", TabFormat::GermanWithVariant(0), {IDS_TAB_GERMAN_HIGH_FRET, IDS_TAB_GERMAN_BASS_COURSES}},
    {"German, second sixth course", TabFormat::GermanWithVariant(1), {IDS_TAB_GERMAN_HIGH_FRET, IDS_TAB_GERMAN_BASS_COURSES}},
    {"German, third sixth course", TabFormat::GermanWithVariant(2), {IDS_TAB_GERMAN_HIGH_FRET, IDS_TAB_GERMAN_BASS_COURSES}},
};

constexpr int kCourses = Tab::kSixthCourse - Tab::kFirstCourse + 1;
constexpr int kOrnamentStep = 0x400;
constexpr int kOrnaments = int(NF::OrnamentMask / kOrnamentStep);
constexpr int kFret13 = '0' + 13;
// The column of the fret that German and Neapolitan letters lack, and its course.
constexpr int kHighColumn = 1;
constexpr int kHighFretPosition = Tab::kFirstCourse + 1;

// The column stores a French letter as '0' + fret; the bass rows keep their own codes.
void Note(BarColumn& column, int position, int stored, quint32 flags)
{
    column[position] = quint8(stored);
    column.SetTabFlags(position, flags);
}

void Offsets(BarColumn& column, int position, int dx, int dy)
{
    column[Tab::FingeringByte(position)] = quint8(qint8(dx));
    column[Tab::FingeringByte(position) + 1] = quint8(qint8(dy));
}

// A six-course French staff of one measure with a column for each kind of mark: the chord a, c, a
// with a dot under its first course; a fret that German and Neapolitan letters lack; notes on every
// course with every left-hand fingering (moved from its place), every ornament in both its forms
// and the right-hand marks; the two bass rows in every bass form, drawn as glyphs and coloured.
// Each column has another rhythm sign with other rhythm marks.
QString WriteMarkedDocument(const QString& path)
{
    CVelmaroDoc doc;
    doc.OnNewDocument();
    CPiece& section = doc.GetSection(0);
    section.tabFormat = TabFormat::French;
    CBar& bar = section.BarAt(0, 0, 0);
    std::vector<BarColumn> columns;

    BarColumn chord = BarColumn::BlankTab();
    Note(chord, Tab::kFirstCourse, '0', 0x4);
    Note(chord, Tab::kFirstCourse + 2, '2', 0);
    Note(chord, Tab::kSixthCourse, '0', 0);
    columns.push_back(chord);

    BarColumn high = BarColumn::BlankTab();
    Note(high, kHighFretPosition, kFret13, 0x80);
    Offsets(high, kHighFretPosition, -7, 3);
    Note(high, Tab::kFirstCourse + 3, ':', NF::OrnamentBracket);
    columns.push_back(high);

    int ornament = 1;
    for (int k = 0; ornament < kOrnaments; ++k) {
        BarColumn full = BarColumn::BlankTab();
        for (int course = 0; course < kCourses; ++course, ++ornament) {
            const int position = Tab::kFirstCourse + course;
            quint32 flags = quint32(ornament % kOrnaments) * kOrnamentStep | (ornament % 2 ? NF::OrnamentVariant : 0)
                            | quint32(0x20 << ((k + course) % 4));
            if (course == (2 * k + 1) % kCourses)
                flags |= quint32(0x2 << (k % 4));
            Note(full, position, '0' + (k + course) % 10, flags);
            Offsets(full, position, -8 + course, 5 - k);
        }
        columns.push_back(full);
    }

    for (int form = 0; form <= NF::LastBassForm; ++form) {
        BarColumn basses = BarColumn::BlankTab();
        const quint32 shape = quint32(form) << NF::BassFormShift;
        Note(basses, Tab::kFirstCourse, '0' + form, 0x8);
        Note(basses, Tab::kBassRow, form == NF::LastBassForm ? 3 : '0' + form + 1,
             shape | NF::BassGlyph | (form % 2 ? NF::TabColour : 0) | 0x40);
        Offsets(basses, Tab::kBassRow, 4, -6);
        Note(basses, Tab::kSecondBassRow, form == 0 ? 0x12 : '0' + form, shape | (form % 2 ? 0 : NF::TabColour));
        columns.push_back(basses);
    }

    const quint32 rhythmMarks[] = {NF::Dot,    NF::Triplet | NF::Fermata, 0x400,  0x800,  0xC00,
                                   0x8000,     0x10000,                   0x1000, 0x2000, NF::RhythmBracket,
                                   NF::TabColour | NF::Dot};
    for (size_t k = 0; k < columns.size(); ++k) {
        // The notes are numbered as note entry numbers them: German letters stand in those rows.
        quint32 ordinal = Tab::kFirstCourse;
        for (int position = Tab::kFirstCourse; position <= Tab::kSixthCourse; ++position) {
            if (columns[k][position] != BarColumn::kBlank)
                columns[k].SetTabFlags(position, columns[k].TabFlags(position) | ordinal++ << NF::OrdinalShift);
        }
        columns[k][BarColumn::kRhythmByte] = quint8(k % 8);
        columns[k].SetTabFlags(0, rhythmMarks[k % std::size(rhythmMarks)]);
        if (k > 0)
            bar.AppendBlankColumn();
        bar.SetColumn(int(k), columns[k]);
    }
    return SaveDocument(doc, path);
}

// Every column record of a section, as stored.
QByteArray Columns(const CPiece& section)
{
    QByteArray bytes;
    for (int staff = 0; staff < section.GetStaffCount(); ++staff) {
        for (int layer = 0; layer <= section.Staff(staff).lastLayer; ++layer) {
            for (const auto& bar : section.Layer(staff, layer)) {
                for (int k = 0; k <= bar->GetLastColumn(); ++k)
                    bytes.append(reinterpret_cast<const char*>(bar->GetColumn(k)->bytes.data()),
                                 qsizetype(bar->GetColumn(k)->bytes.size()));
            }
        }
    }
    return bytes;
}

// What a column draws in the tablature colour when one of its notes alone has it: the note's letter
// and the marks drawn with it, told apart by their fonts.
struct LitNote {
    std::vector<DrawnText> letters;
    std::vector<DrawnText> brackets; // a bracketed letter's, drawn beside it where they would not fit with it
    std::vector<QRectF> columnLetters; // the ink of every note's letter, lit or not
    std::vector<DrawnText> rightHand;
    std::vector<DrawnText> leftHand;
    std::vector<DrawnText> ornaments;
    int pitch = 0;
};

LitNote DrawLit(const CVelmaroDoc& doc, const CPiece& section, CBar& bar, int k, int position)
{
    constexpr int kX = 3000;
    constexpr int kY = 5000;
    constexpr ColorRef kLit = Rgb(200, 20, 20);
    BarDrawParams params = TestDraw::TabParams();
    params.TakeSectionStyles(section);
    params.TakeDocumentStyles(doc);
    params.tabColour = kLit;
    params.staffLineVariant = section.GetStaffOption(0);
    const int rightHandHeight = int(TabGlyphs::kRightHandScale * params.musicFont.Description().height);

    const BarColumn stored = *bar.GetColumn(k);
    BarColumn lit = stored;
    for (int q = 0; q <= Tab::kBassRow; ++q)
        lit.SetTabFlags(q, lit.TabFlags(q) & ~NF::TabColour);
    lit.SetTabFlags(position, lit.TabFlags(position) | NF::TabColour);
    bar.SetColumn(k, lit);
    bar.SetCurrentColumn(k);
    RecordingDeviceContext dc;
    dc.SetMapMode(MapMode::HiEnglish);
    dc.SelectFont(Font(params.MusicFontDescription(params.tabFace, params.tabFontHeight)));
    bar.DrawTabColumn(dc, params, kX, kY);
    bar.SetColumn(k, stored);

    LitNote drawn;
    drawn.pitch = params.linePitch;
    for (const DrawnText& t : dc.Texts()) {
        const bool bracket = t.text == u"[" || t.text == u"]";
        if (t.font.faceName == params.tabFace && !bracket)
            drawn.columnLetters.push_back(TextInkBox(t));
        if (t.color != kLit)
            continue;
        if (t.font.faceName == params.tabFace)
            (bracket ? drawn.brackets : drawn.letters).push_back(t);
        else if (t.font.height == rightHandHeight)
            drawn.rightHand.push_back(t);
        else if (t.text.size() == 1 && t.text[0] >= u'W' && t.text[0] <= u'Z')
            drawn.leftHand.push_back(t);
        else
            drawn.ornaments.push_back(t);
    }
    return drawn;
}

// Draws every note of the section's tablature and checks that what is drawn with it is the note
// with its own marks: the right-hand mark under it, the left-hand mark at its offset, the ornament
// beside it. German letters take no marks; French tablature marks its bass rows too; a note the
// format cannot show draws nothing.
void ExpectMarksDrawnWithTheirNotes(const CVelmaroDoc& doc, CPiece& section)
{
    const int format = section.tabFormat;
    for (const auto& bar : section.Layer(0, 0)) {
        for (int k = 0; k <= bar->GetLastColumn(); ++k) {
            const BarColumn& stored = *bar->GetColumn(k);
            for (int position = Tab::kSecondBassRow; position <= Tab::kBassRow; ++position) {
                if (stored[position] == BarColumn::kBlank)
                    continue;
                SCOPED_TRACE(testing::Message() << "column " << k << ", position " << position);
                const LitNote drawn = DrawLit(doc, section, *bar, k, position);
                if (drawn.letters.empty()) {
                    EXPECT_TRUE(drawn.rightHand.empty() && drawn.leftHand.empty() && drawn.ornaments.empty())
                        << "a note not shown";
                    continue;
                }
                ASSERT_EQ(drawn.letters.size(), 1u);
                const QPoint at = drawn.letters[0].at;
                const quint32 flags = stored.TabFlags(position);
                for (const DrawnText& t : drawn.brackets) {
                    EXPECT_EQ(NF::Ornament(flags), NF::OrnamentBracket) << "a bracket of a note not bracketed";
                    EXPECT_LT(std::abs(t.at.y() - at.y()), std::abs(drawn.pitch)) << "beside its letter";
                }
                EXPECT_TRUE(drawn.brackets.empty() || drawn.brackets.size() == 2u);
                const bool marked = !TabFormat::IsGerman(format)
                                    && (!Tab::IsBassRow(position) || TabFormat::Base(format) == TabFormat::French);
                EXPECT_EQ(drawn.rightHand.size(), size_t(marked && TabGlyphs::RightHandFingering(flags) != 0));
                EXPECT_EQ(drawn.leftHand.size(), size_t(marked && TabGlyphs::LeftHandFingering(flags) != 0));
                EXPECT_EQ(drawn.ornaments.size(), size_t(marked && TabGlyphs::OrnamentOf(flags).glyph != 0));
                // A right-hand mark's ink stands under the ink of its own letter, nearer it than any
                // other letter of the column (y grows upwards).
                const QRectF ink = TextInkBox(drawn.letters[0]);
                auto nearest = [&](const DrawnText& mark) {
                    const QPointF centre = TextInkBox(mark).center();
                    auto distance = [&](const QRectF& letter) { return QLineF(letter.center(), centre).length(); };
                    return *std::min_element(drawn.columnLetters.begin(), drawn.columnLetters.end(),
                                             [&](const QRectF& a, const QRectF& b) { return distance(a) < distance(b); });
                };
                for (const DrawnText& t : drawn.rightHand) {
                    EXPECT_EQ(t.at.x(), at.x()) << "under its note";
                    EXPECT_EQ(nearest(t), ink) << "under its note";
                    EXPECT_LT(TextInkBox(t).center().y(), ink.center().y()) << "under its note";
                }
                // The second bass row is drawn with the first one's offsets.
                const int offsets = Tab::FingeringByte(position == Tab::kSecondBassRow ? Tab::kBassRow : position);
                const int p = drawn.pitch;
                for (const DrawnText& t : drawn.leftHand) {
                    const QPoint offset(MulDiv(p, qint8(stored[offsets]), 10), MulDiv(p, qint8(stored[offsets + 1]), 10));
                    EXPECT_EQ(t.at, at - offset) << "at its offset from its note";
                }
                for (const DrawnText& t : drawn.ornaments) {
                    EXPECT_LE(std::abs(t.at.x() - at.x()), 2 * std::abs(p)) << "beside its note";
                    EXPECT_LE(std::abs(t.at.y() - at.y()), 2 * std::abs(p)) << "beside its note";
                }
            }
        }
    }
}

// The program started without its splash window, which would take the first key.
struct TabFormatRoundTrip : ScratchFilesFixture {
    CVelmaroApp app;

    void SetUp() override { ASSERT_TRUE(app.InitInstance({QStringLiteral("-nologo")})); }
    void TearDown() override
    {
        app.ExitInstance(0);
        ScratchFilesFixture::TearDown();
    }
    CMainFrame& Frame() { return *app.MainFrame(); }

    CVelmaroView* Open(const QString& path)
    {
        DocumentSession* session = app.OpenDocumentFile(path);
        EXPECT_NE(session, nullptr);
        if (!session)
            return nullptr;
        Frame().show();
        return CVelmaroView::Of(session->Frames().front()->EditView());
    }

    // The function key of a sheet, pressed in the edit view of the active window (which a closed
    // dialog gives back).
    void Press(CVelmaroView& view, Qt::Key key)
    {
        QApplication::setActiveWindow(&Frame());
        view.setFocus();
        Frame().Router().UpdateAll();
        QTest::keyClick(&view, key);
        view.viewport()->repaint();
        QCoreApplication::processEvents();
    }

    // An entry of a list chosen as with the keyboard: from the first entry down.
    static void Choose(QComboBox& list, int index)
    {
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(&list, Qt::Key_Down);
        EXPECT_EQ(list.currentIndex(), index);
    }

    static void PickFormat(const COptsPage2& page, int format)
    {
        Choose(*FindControl<QComboBox>(page, COptsPage2::IDC_TAB_FORMAT), TabFormat::Base(format));
        if (TabFormat::IsGerman(format))
            Choose(*FindControl<QComboBox>(page, COptsPage2::IDC_GERMAN_VARIANT), TabFormat::GermanVariant(format));
    }

    // F5, the Styles page, the format, OK.
    void SwitchInSectionOptions(CVelmaroView& view, int format)
    {
        WhenModal<CDialogOpts>([&](CDialogOpts& sheet) {
            QTabBar* tabs = sheet.Tabs()->tabBar();
            const int styles = sheet.Tabs()->indexOf(sheet.StylesPage());
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(styles).center());
            ASSERT_EQ(sheet.Tabs()->currentIndex(), styles);
            PickFormat(*sheet.StylesPage(), format);
            QTest::mouseClick(sheet.OkButton(), Qt::LeftButton);
        });
        Press(view, Qt::Key_F5);
        EXPECT_EQ(view.CurrentSection->tabFormat, format);
    }

    // F7, the format, OK.
    void SwitchInStyles(CVelmaroView& view, int format)
    {
        WhenModal<NotationStyleSheet>([&](NotationStyleSheet& sheet) {
            PickFormat(*sheet.Page(), format);
            QTest::mouseClick(sheet.OkButton(), Qt::LeftButton);
        });
        Press(view, Qt::Key_F7);
        EXPECT_EQ(view.CurrentSection->tabFormat, format);
    }

    // What the user was told since the last call, and the messages of `ids` for one measure, the first.
    QStringList Told()
    {
        QStringList told;
        for (const auto& message : messages->messages)
            told << message.text;
        messages->messages.clear();
        return told;
    }
    static QStringList InTheFirstMeasure(const std::vector<int>& ids)
    {
        QStringList texts;
        for (const int id : ids)
            texts << LoadString(id).arg(1).arg(1);
        return texts;
    }

    // Every text and glyph the edit window draws, where and how.
    static QStringList Shown(CVelmaroView& view)
    {
        RecordingDeviceContext dc(DeviceInfo::Of(*view.viewport()));
        view.OnPrepareDC(dc);
        view.OnDraw(dc);
        QStringList shown;
        for (const DrawnText& t : dc.Texts())
            shown << QStringLiteral("%1 %2,%3 %4 %5 %6")
                         .arg(t.text)
                         .arg(t.at.x())
                         .arg(t.at.y())
                         .arg(t.font.faceName)
                         .arg(t.font.height)
                         .arg(t.color);
        return shown;
    }
};

// The chord a, c, a with a dot under its first course, switched with F7 to Italian, to German and
// back to French: every column is the one read, and the dot is drawn under the first course in
// every format that draws it.
TEST_F(TabFormatRoundTrip, TheDotOfTheFirstCourseStaysThroughItalianAndGerman)
{
    const QString path = FilePath(QStringLiteral("fingered-french.qv3"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELMARO_TEST_DATA "/fingered-french.qv3"), path));
    CVelmaroView* view = Open(path);
    ASSERT_NE(view, nullptr);
    CVelmaroDoc& doc = *view->Document;
    CPiece& section = *view->CurrentSection;
    ASSERT_EQ(section.tabFormat, TabFormat::French);
    constexpr quint32 kDot = 0x4;
    ASSERT_EQ(section.BarAt(0, 0, 0).GetNoteFlags(0, Tab::kFirstCourse) & NF::RightHandFingering, kDot);
    const QByteArray read = Columns(section);

    for (const int format : {TabFormat::Italian, TabFormat::German, TabFormat::French}) {
        SCOPED_TRACE(format);
        SwitchInStyles(*view, format);
        EXPECT_EQ(section.BarAt(0, 0, 0).GetNoteFlags(0, Tab::kFirstCourse) & NF::RightHandFingering, kDot);
        EXPECT_EQ(section.BarAt(0, 0, 0).GetNoteFlags(0, Tab::kSixthCourse) & NF::RightHandFingering, 0u);
        const LitNote first = DrawLit(doc, section, section.BarAt(0, 0, 0), 0, Tab::kFirstCourse);
        ASSERT_EQ(first.letters.size(), 1u);
        EXPECT_EQ(first.rightHand.size(), size_t(!TabFormat::IsGerman(format)));
        ExpectMarksDrawnWithTheirNotes(doc, section);
    }
    EXPECT_TRUE(Columns(section) == read);
    doc.SetModifiedFlag(false);
}

// Every format and German form, switched on the Styles page of the Section Options sheet to every
// other and back, gives back every column as it was: the notes on every course and bass row, their
// fingerings, ornaments, bass forms and colours, the rhythm marks and the fingerings' offsets. Each
// format draws each mark with its note; what German tablature cannot show is told, and shows again
// in the formats that can.
TEST_F(TabFormatRoundTrip, EveryFormatSwitchedToEveryOtherAndBackKeepsEveryMark)
{
    CVelmaroView* view = Open(WriteMarkedDocument(FilePath(QStringLiteral("marked.qv3"))));
    ASSERT_NE(view, nullptr);
    CVelmaroDoc& doc = *view->Document;
    CPiece& section = *view->CurrentSection;
    CBar& high = section.BarAt(0, 0, 0);
    ASSERT_EQ(high.GetColumn(kHighColumn)->bytes[kHighFretPosition], kFret13);
    for (const Format& from : kFormats) {
        SCOPED_TRACE(from.name);
        SwitchInSectionOptions(*view, from.value);
        const QByteArray stored = Columns(section);
        const QStringList shown = Shown(*view);
        for (const Format& to : kFormats) {
            if (to.value == from.value)
                continue;
            SCOPED_TRACE(to.name);
            Told();
            SwitchInSectionOptions(*view, to.value);
            EXPECT_EQ(Told(), InTheFirstMeasure(to.told));
            ExpectMarksDrawnWithTheirNotes(doc, section);
            SwitchInSectionOptions(*view, from.value);
            EXPECT_EQ(Told(), InTheFirstMeasure(from.told)) << "back in " << from.name;
            EXPECT_TRUE(Columns(section) == stored) << "back in " << from.name;
            EXPECT_EQ(Shown(*view), shown) << "back in " << from.name;
            const bool showsHighFrets = TabFormat::Base(from.value) != TabFormat::German
                                        && TabFormat::Base(from.value) != TabFormat::Neapolitan;
            EXPECT_EQ(DrawLit(doc, section, high, kHighColumn, kHighFretPosition).letters.size(), size_t(showsHighFrets))
                << "the fret German letters lack, back in " << from.name;
        }
    }
    doc.SetModifiedFlag(false);
}

} // namespace

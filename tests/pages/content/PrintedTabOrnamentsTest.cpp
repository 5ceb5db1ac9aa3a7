// Every tablature ornament, with and without the side flag, on the second note of a chord of four in
// every format that draws ornaments, printed at the narrowest and at the usual note spacing: each
// stands clear of every letter of its column and of the columns beside it, and no letter stands
// nearer it than its own, so that it is read on its own note.
#include "pages/PagePictures.h"

#include "model/bars/NoteFlags.h"
#include "model/tablature/TabFormat.h"
#include "platform/gui/device-context/InkBoxes.h"
#include "render/tablature/OrnamentPlace.h"
#include "render/tablature/TabGlyphs.h"
#include "support/ScratchProfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>

namespace {
using namespace page_test;

constexpr quint32 kFirstOrnament = 0x400;
constexpr quint32 kLastOrnament = 0x6C00;
constexpr quint32 kFirstDottedDigit = 0x5C00;
constexpr int kQuarter = 3;
// Courses 1 to 4 of each column, "d e c d" in French; the middle column's second course holds the
// ornamented note, a fret of its own that no other note of the page is written as, so that its letter
// can be told from those beside it.
constexpr int kChord[] = {3, 4, 2, 3};

struct Format {
    int format;
    int ornamentedFret;
    const char* ownText;  // the ornamented note as the format writes it
    char16_t joinedText;  // and its form joined to the letter over it, if the format has one
};
constexpr Format kFormats[] = {{TabFormat::French, 1, "b", 193},
                               {TabFormat::Italian, 1, "1", 0},
                               {TabFormat::Spanish, 1, "1", 0},
                               {TabFormat::Neapolitan, 0, "1", 0}};

std::vector<quint32> OrnamentsOf(int format)
{
    std::vector<quint32> ornaments;
    for (quint32 ornament = kFirstOrnament; ornament <= kLastOrnament; ornament += kFirstOrnament) {
        // The dotted digits are Italian only.
        if (TabGlyphs::OrnamentOf(ornament).glyph != 0 && (ornament < kFirstDottedDigit || format == TabFormat::Italian)) {
            ornaments.push_back(ornament);
            ornaments.push_back(ornament | NoteFlags::OrnamentVariant);
        }
    }
    return ornaments;
}

void Put(BarColumn& column, int format, int course, int fret, quint32 flags)
{
    // Italian lines count the courses from the bottom.
    const int line = format == TabFormat::Italian ? 8 - course : course + 1;
    const int position = TabFormat::EntryPosition(format, line);
    column[position] = quint8('0' + fret);
    column.SetTabFlags(position, flags);
}

// One section a format, one bar an ornament: three quarter chords, the middle one ornamented.
std::unique_ptr<CVelmaroDoc> OrnamentedChords(int minimumSpacing)
{
    auto doc = MakeDocument();
    for (const Format& f : kFormats) {
        const std::vector<quint32> ornaments = OrnamentsOf(f.format);
        CPiece& section = AddSection(*doc, u"T", int(ornaments.size()), 3);
        section.tabFormat = f.format;
        section.minimumSpacing = minimumSpacing;
        for (size_t i = 0; i < ornaments.size(); ++i) {
            CBar& bar = section.BarAt(0, 0, int(i));
            for (int c = 0; c <= bar.GetLastColumn(); ++c) {
                BarColumn column = BarColumn::BlankTab();
                column[BarColumn::kRhythmByte] = kQuarter;
                for (int course = 1; course <= 4; ++course) {
                    const bool ornamented = c == 1 && course == 2;
                    Put(column, f.format, course, ornamented ? f.ornamentedFret : kChord[course - 1],
                        ornamented ? ornaments[i] : 0);
                }
                bar.SetColumn(c, column);
            }
        }
    }
    return doc;
}

// The ornaments a page draws that meet a letter or stand nearer another letter than their own;
// `drawn` counts the ornaments.
QStringList OrnamentsMisread(const RecordingDeviceContext& dc, const QString& tabFace, size_t& drawn)
{
    std::set<QString> glyphs;
    for (quint32 ornament = kFirstOrnament; ornament <= kLastOrnament; ornament += kFirstOrnament) {
        const TabGlyphs::Ornament o = TabGlyphs::OrnamentOf(ornament);
        for (const int glyph : {o.glyph, o.sideGlyph}) {
            if (glyph != 0)
                glyphs.insert(QString(QChar(char16_t(glyph))));
        }
    }
    // Each text with the box of its glyphs' outlines.
    struct Ink {
        QString text;
        QRectF box;
        QString Described() const
        {
            return QStringLiteral("\"%1\" at %2,%3").arg(text).arg(int(box.left())).arg(int(box.top()));
        }
    };
    std::vector<Ink> letters;
    std::vector<Ink> ornaments;
    for (const DrawnText& t : dc.Texts()) {
        if (t.font.faceName == tabFace)
            letters.push_back({t.text, TextInkBox(t)});
        else if (t.font.faceName == u"Pelagrino" && glyphs.contains(t.text))
            ornaments.push_back({t.text, TextInkBox(t)});
    }
    drawn += ornaments.size();
    QStringList faults;
    for (const Ink& ornament : ornaments) {
        const Ink* own = nullptr;
        double ownDistance = 0.0;
        const Ink* nearest = nullptr;
        double nearestDistance = 0.0;
        for (const Ink& letter : letters) {
            const double distance = OrnamentPlace::Distance(ornament.box, letter.box);
            const bool ownText = std::any_of(std::begin(kFormats), std::end(kFormats), [&](const Format& f) {
                return letter.text == QLatin1String(f.ownText) || (f.joinedText != 0 && letter.text == QChar(f.joinedText));
            });
            if (ownText && (!own || distance < ownDistance)) {
                own = &letter;
                ownDistance = distance;
            }
            if (OrnamentPlace::Gap(ornament.box, letter.box) < 1.0)
                faults << QStringLiteral("%1 meets %2").arg(ornament.Described(), letter.Described());
            if (!nearest || distance < nearestDistance) {
                nearest = &letter;
                nearestDistance = distance;
            }
        }
        if (own && nearest != own && nearestDistance <= ownDistance)
            faults << QStringLiteral("%1 nearer %2 than %3").arg(ornament.Described(), nearest->Described(), own->Described());
    }
    return faults;
}

TEST(PrintedTabOrnaments, EveryOrnamentIsReadWithItsOwnNoteAtAnySpacing)
{
    const ScratchProfile profile;
    size_t ornaments = 0;
    for (const Format& f : kFormats)
        ornaments += OrnamentsOf(f.format).size();
    for (const int spacing : {10, 350}) {
        SystemPages pages(OrnamentedChords(spacing));
        const int count = pages.engine.Repaginate();
        ASSERT_GT(count, 0) << spacing;
        size_t drawn = 0;
        for (int p = 1; p <= count; ++p) {
            const QStringList faults = OrnamentsMisread(*pages.Record(p), pages.doc->tablatureFont.faceName, drawn);
            EXPECT_TRUE(faults.isEmpty()) << "spacing " << spacing << ", page " << p << ", " << faults.size()
                                          << " faults:\n  " << faults.mid(0, 8).join(QStringLiteral("\n  ")).toStdString();
            if (!faults.isEmpty())
                SavePagePicture(pages.engine, p, QStringLiteral("tab-ornaments-%1").arg(spacing));
        }
        EXPECT_EQ(drawn, ornaments) << "spacing " << spacing;
    }
}

} // namespace

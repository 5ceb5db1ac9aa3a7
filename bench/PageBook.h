// The long book the page benchmarks lay out and draw: 100 titled lute pieces of 300 chords each.
#pragma once

#include "pages/PageFixtures.h"

namespace page_bench {

constexpr int kSections = 100;
constexpr int kBarsPerSection = 50;
constexpr int kChordsPerBar = 6;

inline std::unique_ptr<CVelmaroDoc> Book()
{
    auto doc = page_test::MakeDocument();
    for (int i = 0; i < kSections; ++i)
        page_test::AddSection(*doc, u"T", kBarsPerSection, kChordsPerBar, QStringLiteral("Piece %1").arg(i + 1));
    return doc;
}

// Changes the fret of a chord's first course, as a typed note does.
inline void TypeNote(CBar& bar, int column)
{
    const int fret = BarColumn::Tab::CharByte(BarColumn::Tab::kFirstCourse);
    BarColumn chord = *bar.GetColumn(column);
    chord[fret] = chord[fret] == '0' ? '2' : '0';
    bar.SetColumn(column, chord);
}

} // namespace page_bench

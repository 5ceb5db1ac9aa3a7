/*
 * Compares two archived documents by reading each into a fresh CVelmaroDoc, wiping what layout
 * writes, and comparing the bytes of what is left. MusicOfBoth does the reading and wiping for the
 * comparisons, which then run FirstDifferenceOf on the pair to name a place. The wiping touches
 * only these private copies, so the caller's byte arrays stay as they were and can be compared
 * again.
 */
#include "UndoMusic.h"

#include "view/EditingFixture.h"

#include "model/files/LoadFlags.h"
#include "model/sections/MeasureSettling.h"
#include "view/undo/LaidOutValues.h"

#include <utility>

namespace {

// Staves are bounded by a count, layers and measures by their last index: two staves with
// lastLayer 1 and a last bar index of 3 make 2 * 2 * 4 = 16 bars cleared.
void ForgetSystemBreaks(CPiece& section)
{
    for (int staff = 0; staff < section.GetStaffCount(); ++staff) {
        for (int layer = 0; layer <= section.Staff(staff).lastLayer; ++layer) {
            for (int measure = 0; measure <= section.GetLastBarIndex(); ++measure)
                section.BarAt(staff, layer, measure).systemBreak = 0;
        }
    }
}

// Both documents without what the layouts compute; the system breaks of a section go in both
// where either document does not hold that section's layout as valid.
std::pair<std::unique_ptr<CVelmaroDoc>, std::unique_ptr<CVelmaroDoc>> MusicOfBoth(const QByteArray& found,
                                                                                  const QByteArray& wanted)
{
    std::unique_ptr<CVelmaroDoc> a = ReadDocument(found);
    std::unique_ptr<CVelmaroDoc> b = ReadDocument(wanted);
    // The documents may differ in length, so only sections present in both are paired;
    // FirstDifferenceOf reports the unequal number itself.
    for (int i = 0; i <= std::min(a->GetLastSectionIndex(), b->GetLastSectionIndex()); ++i) {
        // One invalid layout clears the breaks on both sides; clearing just that side would itself
        // make a difference wherever the other holds a break.
        if (!a->GetSection(i).layoutValid || !b->GetSection(i).layoutValid) {
            ForgetSystemBreaks(a->GetSection(i));
            ForgetSystemBreaks(b->GetSection(i));
        }
    }
    for (CVelmaroDoc* doc : {a.get(), b.get()}) {
        for (int i = 0; i <= doc->GetLastSectionIndex(); ++i)
            LaidOutValues::Forget(doc->GetSection(i));
    }
    return {std::move(a), std::move(b)};
}

// Where two documents, as they are, differ first.
std::string FirstDifferenceOf(CVelmaroDoc& a, CVelmaroDoc& b)
{
    // Sizes are compared before contents at each level, because the loops below take their bounds
    // from a and p and use the same indexes on b and q.
    if (a.GetLastSectionIndex() != b.GetLastSectionIndex())
        return "the number of sections";
    for (int i = 0; i <= a.GetLastSectionIndex(); ++i) {
        CPiece& p = a.GetSection(i);
        CPiece& q = b.GetSection(i);
        const std::string section = "section " + std::to_string(i);
        if (p.GetStaffCount() != q.GetStaffCount() || p.GetLastBarIndex() != q.GetLastBarIndex())
            return section + ": its staves or measures";
        for (int staff = 0; staff < p.GetStaffCount(); ++staff) {
            if (p.Staff(staff).lastLayer != q.Staff(staff).lastLayer)
                return section + ", staff " + std::to_string(staff) + ": its layers";
            for (int layer = 0; layer <= p.Staff(staff).lastLayer; ++layer) {
                for (int measure = 0; measure <= p.GetLastBarIndex(); ++measure) {
                    if (Bytes(p.BarAt(staff, layer, measure)) != Bytes(q.BarAt(staff, layer, measure)))
                        return section + ", staff " + std::to_string(staff) + ", layer " + std::to_string(layer)
                               + ", measure " + std::to_string(measure);
                }
            }
        }
        // Comes after the bars, so that a differing bar is named by its place and not put down to
        // the settings.
        if (Bytes(p) != Bytes(q))
            return section + ": its settings";
    }
    // What remains once all sections match, and so also the answer for two equal documents: the
    // callers that must tell these apart compare the whole bytes first.
    return "the document's settings or items";
}

} // namespace

std::unique_ptr<CVelmaroDoc> ReadDocument(const QByteArray& bytes)
{
    auto doc = std::make_unique<CVelmaroDoc>();
    MemoryFile file(bytes);
    // A named local, so that it lives until the return and spans Serialize.
    const LoadFlagGuard exact(LoadFlag::ExactCopyFlag, 1);
    Archive ar(file, Archive::Mode::Load);
    doc->Serialize(ar);
    return doc;
}

QByteArray Settled(const QByteArray& bytes)
{
    std::unique_ptr<CVelmaroDoc> doc = ReadDocument(bytes);
    for (int i = 0; i <= doc->GetLastSectionIndex(); ++i)
        MeasureSettling::SettleSection(doc->GetSection(i));
    return Bytes(*doc);
}

std::unique_ptr<CVelmaroDoc> Music(const QByteArray& bytes)
{
    std::unique_ptr<CVelmaroDoc> doc = ReadDocument(bytes);
    for (int i = 0; i <= doc->GetLastSectionIndex(); ++i) {
        CPiece& section = doc->GetSection(i);
        // Looks at this document's own flag alone, where MusicOfBoth lets either document's flag
        // decide for the pair.
        if (!section.layoutValid)
            ForgetSystemBreaks(section);
        LaidOutValues::Forget(section);
    }
    return doc;
}

std::string FirstDifference(const QByteArray& found, const QByteArray& wanted)
{
    const auto [a, b] = MusicOfBoth(found, wanted);
    return FirstDifferenceOf(*a, *b);
}

::testing::AssertionResult SameMusicApartFromBreaks(const QByteArray& found, const QByteArray& wanted)
{
    const auto [a, b] = MusicOfBoth(found, wanted);
    for (CVelmaroDoc* doc : {a.get(), b.get()}) {
        for (int i = 0; i <= doc->GetLastSectionIndex(); ++i)
            ForgetSystemBreaks(doc->GetSection(i));
    }
    if (Bytes(*a) == Bytes(*b))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the music differs at " << FirstDifferenceOf(*a, *b);
}

::testing::AssertionResult SameMusic(const QByteArray& found, const QByteArray& wanted)
{
    const auto [a, b] = MusicOfBoth(found, wanted);
    if (Bytes(*a) == Bytes(*b))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the music differs at " << FirstDifferenceOf(*a, *b);
}

#include "UndoMusic.h"

#include "view/EditingFixture.h"

#include "model/files/LoadFlags.h"
#include "view/undo/LaidOutValues.h"

std::unique_ptr<CVelmaroDoc> Music(const QByteArray& bytes)
{
    auto doc = std::make_unique<CVelmaroDoc>();
    MemoryFile file(bytes);
    const LoadFlagGuard exact(LoadFlag::ExactCopyFlag, 1);
    Archive ar(file, Archive::Mode::Load);
    doc->Serialize(ar);
    for (int i = 0; i <= doc->GetLastSectionIndex(); ++i) {
        CPiece& section = doc->GetSection(i);
        LaidOutValues::Forget(section);
        for (int staff = 0; staff < section.GetStaffCount(); ++staff) {
            for (int layer = 0; layer <= section.Staff(staff).lastLayer; ++layer) {
                for (int measure = 0; measure <= section.GetLastBarIndex(); ++measure)
                    section.BarAt(staff, layer, measure).systemBreak = 0;
            }
        }
    }
    return doc;
}

std::string FirstDifference(const QByteArray& found, const QByteArray& wanted)
{
    const std::unique_ptr<CVelmaroDoc> a = Music(found);
    const std::unique_ptr<CVelmaroDoc> b = Music(wanted);
    if (a->GetLastSectionIndex() != b->GetLastSectionIndex())
        return "the number of sections";
    for (int i = 0; i <= a->GetLastSectionIndex(); ++i) {
        CPiece& p = a->GetSection(i);
        CPiece& q = b->GetSection(i);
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
        if (Bytes(p) != Bytes(q))
            return section + ": its settings";
    }
    return "the document's settings or items";
}

::testing::AssertionResult SameMusic(const QByteArray& found, const QByteArray& wanted)
{
    if (Bytes(*Music(found)) == Bytes(*Music(wanted)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the music differs at " << FirstDifference(found, wanted);
}

// Views for the tests of the measure clipboard, Paste and the section commands: the bytes the
// clipboard offers, a document's bytes with its undo ring, and pieces with marks to carry.
#pragma once

#include "EditingFixture.h"

#include "dialogs/base/CommandIds.h"

#include "model/sections/StaffAttributes.h"
#include "view/clipboard/SelectionClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace clipboard_fixtures {

using namespace edit_fixtures;

// The document's bytes together with the undo ring's index and slots: a refused command leaves
// all of it as it was.
struct DocumentState {
    QByteArray bytes;
    int index = 0;
    std::vector<QByteArray> ring;

    static DocumentState Of(CVelmaroDoc& doc, const CVelmaroView& view)
    {
        DocumentState state{Bytes(doc), view.UndoRing.Index, {}};
        for (const MemoryFile& slot : view.UndoRing.Streams)
            state.ring.push_back(slot.Data());
        return state;
    }
    bool operator==(const DocumentState&) const = default;
};

// A tablature section of `bars` measures on each staff of `kinds`, every measure holding as many
// chords as its number + 1, with a tempo of 100 in the first.
inline std::unique_ptr<CPiece> CountedSection(QStringView kinds, int bars)
{
    auto piece = MakeSection(kinds, bars, QStringLiteral("Counted"));
    for (int s = 0; s < piece->GetStaffCount(); ++s) {
        for (int i = 0; i < bars; ++i) {
            if (piece->GetStaffKind(s) == StaffAttributes::Tablature) {
                QStringList chords;
                for (int c = 0; c <= i % 4; ++c)
                    chords.append(QStringLiteral("3a....."));
                SetTab(piece->BarAt(s, 0, i), chords);
            } else {
                std::vector<Note> notes;
                for (int c = 0; c <= i % 4; ++c)
                    notes.push_back(N('3', 4 + c));
                for (int l = 0; l <= piece->Staff(s).lastLayer; ++l)
                    SetStaff(piece->BarAt(s, l, i), kTreble, notes);
            }
        }
    }
    piece->BarAt(0, 0, 0).tempo = 100;
    return piece;
}

struct ClipboardFixture : EditingFixture {
    void SetUp() override
    {
        EditingFixture::SetUp();
        QGuiApplication::clipboard()->clear();
    }
    static QByteArray Offered() { return SelectionClipboard::Measures(); }
    static void Select(CVelmaroView* view, int firstMeasure, int lastMeasure, int firstStaff, int lastStaff)
    {
        view->MeasureSelection = {firstMeasure, lastMeasure, firstStaff, lastStaff, -1};
    }
    // Copies a block of a document opened for the purpose and closes that window again.
    QByteArray CopyOf(std::unique_ptr<CVelmaroDoc> doc, int firstMeasure, int lastMeasure, int firstStaff,
                      int lastStaff)
    {
        CVelmaroView* view = Open(std::move(doc));
        Select(view, firstMeasure, lastMeasure, firstStaff, lastStaff);
        EXPECT_TRUE(Run(view, ID_EDIT_COPY));
        return Offered();
    }
};

} // namespace clipboard_fixtures

// Views on documents of real music for the tests of undo, the measure commands and the rhythm
// operations: the archive bytes that tell equal music apart, the caret put on a column, and
// commands run as the menus run them (only while their update handlers enable them).
#pragma once

#include "EditWindowFixtures.h"
#include "ViewFixture.h"

#include "platform/files/Archive.h"
#include "platform/services/CommandTarget.h"
#include "platform/files/MemoryFile.h"

// The archive bytes of a bar, a section or a document: equal bytes, equal music.
template <class T>
QByteArray Bytes(T& object)
{
    MemoryFile file;
    Archive ar(file, Archive::Mode::Store);
    object.Serialize(ar);
    return file.Data();
}

struct EditingFixture : ViewFixture {
    CVelmaroView* Open(std::unique_ptr<CVelmaroDoc> doc)
    {
        UseDocument(std::move(doc));
        return OpenWindow(1000, 400);
    }

    static bool Enabled(CVelmaroView* view, int id)
    {
        CommandUpdate update(id);
        return view->OnUpdateCmdUI(update) && update.IsEnabled();
    }
    // Runs a command when its update handler enables it; false when it is disabled.
    static bool Run(CVelmaroView* view, int id)
    {
        if (!Enabled(view, id))
            return false;
        return view->OnCmdMsg(id);
    }
    static void PutCaret(CVelmaroView* view, int staff, int measure, int column)
    {
        view->EditCaret.Staff = staff;
        view->SetCurrentStaff(staff);
        view->GoToBar(measure);
        view->EditCaret.Column = column;
        if (view->CurrentBar)
            view->CurrentBar->SetCurrentColumn(column);
    }
    // The ring's snapshots, newest last.
    static int SnapshotCount(const CVelmaroView* view)
    {
        int count = 0;
        for (const MemoryFile& slot : view->UndoRing.Streams)
            count += slot.GetLength() > 0 ? 1 : 0;
        return count;
    }
};

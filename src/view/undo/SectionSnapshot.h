// A section as archived, kept beside a command that may have to give the section back as it was
// without touching the undo history: a re-fit or a transposition that tries a staff again.
#pragma once

#include "model/sections/Piece.h"
#include "platform/files/Archive.h"
#include "platform/files/MemoryFile.h"

class SectionSnapshot {
public:
    explicit SectionSnapshot(CPiece& section)
    {
        Archive ar(m_file, Archive::Mode::Store);
        section.Serialize(ar);
    }
    void Restore(CPiece& section)
    {
        m_file.SeekToBegin();
        Archive ar(m_file, Archive::Mode::Load);
        section.Serialize(ar);
    }

private:
    MemoryFile m_file;
};

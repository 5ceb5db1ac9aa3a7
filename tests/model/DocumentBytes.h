// A document's archive in memory, written and read back through the document's own
// serialisation, item list and all.
#pragma once

#include "model/document/VelmaroDoc.h"
#include "platform/files/Archive.h"
#include "platform/files/MemoryFile.h"

#include <QByteArray>

inline QByteArray StoreDocument(CVelmaroDoc& doc)
{
    MemoryFile file;
    Archive ar(file, Archive::Mode::Store);
    doc.Serialize(ar);
    return file.Data();
}

inline void LoadDocument(const QByteArray& bytes, CVelmaroDoc& doc)
{
    MemoryFile file(bytes);
    Archive ar(file, Archive::Mode::Load);
    doc.Serialize(ar);
}

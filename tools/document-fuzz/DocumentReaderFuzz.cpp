// Feeds arbitrary bytes to the document reader: the first byte chooses the load flags, the rest
// is read as a document archive. Only the archive's own exceptions may come out.
#include "model/files/LoadFlags.h"
#include "model/document/VelmaroDoc.h"
#include "platform/files/Archive.h"
#include "platform/files/MemoryFile.h"
#include "platform/services/Profile.h"

#include <QDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Profile::UseFile(QDir::temp().filePath(QStringLiteral("velmaro-fuzz-profile.ini")));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const LoadFlagGuard oldFormat(LoadFlag::OldFormatLoadFlag, data[0] & 1);
    const LoadFlagGuard templateMode(LoadFlag::TemplateModeFlag, (data[0] >> 1) & 1);
    MemoryFile file(QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));
    Archive ar(file, Archive::Mode::Load);
    CVelmaroDoc doc;
    try {
        doc.Serialize(ar);
    } catch (const VelmaroException&) {
    }
    return 0;
}

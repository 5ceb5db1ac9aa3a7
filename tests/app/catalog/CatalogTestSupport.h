// Helpers of the catalog's tests: a scratch folder for the catalog file, and document files
// written by the program's own writer.
#pragma once

#include "app/catalog/CatalogLocation.h"
#include "model/files/LoadFlags.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "model/document/VelmaroDoc.h"
#include "platform/services/MessageService.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <utility>
#include <vector>

// Puts the catalog file into a folder of its own while the guard lives.
class ScratchCatalogFolder {
public:
    ScratchCatalogFolder() { SetCatalogDataFolder(m_dir.path()); }
    ~ScratchCatalogFolder() { SetCatalogDataFolder(QString()); }
    ScratchCatalogFolder(const ScratchCatalogFolder&) = delete;
    ScratchCatalogFolder& operator=(const ScratchCatalogFolder&) = delete;

    QString Path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

struct SectionTexts {
    SectionTexts(QString title = {}, QString subtitle = {}, QString author = {}, QString annotations = {}, int staves = 1)
        : title(std::move(title)), subtitle(std::move(subtitle)), author(std::move(author)),
          annotations(std::move(annotations)), staves(staves)
    {
    }
    QString title;
    QString subtitle;
    QString author;
    QString annotations;
    int staves;
};

// Writes a document of these sections through the program's writer; a ".qv2" file in the older
// form without embedded objects. Missing folders are made.
inline bool WriteCatalogDocument(const QString& path, const std::vector<SectionTexts>& sections,
                                 const QString& footnote = {})
{
    CVelmaroDoc doc;
    if (!doc.OnNewDocument())
        return false;
    doc.footnoteText = footnote;
    for (size_t i = 0; i < sections.size(); ++i) {
        CPiece& piece = i == 0 ? doc.GetSection(0) : *doc.AddSection();
        piece.title = sections[i].title;
        piece.subtitle = sections[i].subtitle;
        piece.composer = sections[i].author;
        piece.annotations = sections[i].annotations;
        for (int staff = 1; staff < sections[i].staves; ++staff)
            piece.AddStaff(StaffAttributes::Tablature);
    }
    QDir().mkpath(QFileInfo(path).path());
    const LoadFlagGuard oldFormat(LoadFlag::OldFormatLoadFlag, path.endsWith(QStringLiteral(".qv2")) ? 1 : 0);
    return doc.OnSaveDocument(path);
}

inline QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

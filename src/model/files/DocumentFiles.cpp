// Opening and saving document files: the dispatch by document type, the load flags and the
// reports of failed reads and writes.
#include "model/document/VelmaroDoc.h"

#include "model/files/CountLimits.h"
#include "model/document/DocumentStringIds.h"
#include "model/files/LoadFlags.h"
#include "model/document/MidiImporter.h"
#include "model/document/ProfileSections.h"
#include "model/sections/RhythmLine.h"
#include "platform/files/Archive.h"
#include "platform/services/MessageService.h"
#include "platform/services/Profile.h"
#include "platform/strings/StringIds.h"
#include "platform/strings/StringTable.h"

#include <QDir>
#include <QFileInfo>

#include <new>
#include <optional>

namespace {
const QString kDocumentsDirEntry = QStringLiteral("DocumentsDir");

// Extensions compare without regard to case, so ".QV3" opens like ".qv3".
bool HasExtension(const QString& path, QLatin1StringView extension)
{
    return path.endsWith(extension, Qt::CaseInsensitive);
}

// A text about a file, with the file's name on the line before it.
QString AboutFile(const QString& path, const QString& text)
{
    return LoadString(IDS_FILE_AND_TEXT).arg(QDir::toNativeSeparators(path), text);
}

// The texts of a failed read or write of `path`: archive damage is an unexpected format, a file
// of a later version says so, a file error says what happened to the file, anything else is a
// general failure; each names the file.
QString FailureText(const VelmaroException& e, const QString& path, int generalTextId)
{
    if (const auto* archive = dynamic_cast<const ArchiveException*>(&e)) {
        const auto cause = archive->GetCause();
        if (cause == ArchiveException::Cause::NewerVersion)
            return AboutFile(path, LoadString(IDS_ARCHIVE_NEWER_VERSION));
        if (cause != ArchiveException::Cause::ReadOnly && cause != ArchiveException::Cause::WriteOnly)
            return AboutFile(path, LoadString(IDS_ARCHIVE_GENERIC));
    }
    // The file error's own text names the file.
    if (dynamic_cast<const FileException*>(&e))
        return e.Message();
    if (dynamic_cast<const CountLimitException*>(&e))
        return AboutFile(path, LoadString(generalTextId) + u'\n' + e.Message());
    return AboutFile(path, LoadString(generalTextId));
}

// Reports a failure; true when it was one that another name avoids and the user wants one.
bool ReportFailure(const VelmaroException& e, const QString& path, int generalTextId)
{
    const auto* file = dynamic_cast<const FileException*>(&e);
    if (file && file->GetCause() == FileException::Cause::OwnerNotKept) {
        return ShowMessage(FailureText(e, path, generalTextId) + u'\n' + LoadString(IDS_SAVE_UNDER_ANOTHER_NAME),
                           MessageButtons::YesNo, MessageIcon::Warning)
               == MessageAnswer::Yes;
    }
    ShowMessage(FailureText(e, path, generalTextId), MessageButtons::Ok, MessageIcon::Warning);
    return false;
}
} // namespace

const QLatin1StringView CVelmaroDoc::kDocumentExtension(".qv3");
const QLatin1StringView CVelmaroDoc::kOldDocumentExtension(".qv2");
const QLatin1StringView CVelmaroDoc::kTemplateExtension(".qvt");
const QLatin1StringView CVelmaroDoc::kMidiExtension(".mid");

std::unique_ptr<CGzipMirrorFile> CVelmaroDoc::GetFile(const QString& path, CGzipFile::OpenFlags flags,
                                                      FileException* error)
{
    auto file = std::make_unique<CGzipMirrorFile>();
    if (!file->Open(path, flags, error))
        return nullptr;
    return file;
}

bool CVelmaroDoc::TransferFile(const QString& path, CVelmaroDoc& doc, Archive::Mode mode, int generalTextId,
                               bool* otherNameWanted)
{
    const CGzipFile::OpenFlags flags =
        mode == Archive::Mode::Load ? CGzipFile::ModeRead : CGzipFile::ModeCreate | CGzipFile::ModeReadWrite;
    FileException openError(FileException::Cause::Generic, path);
    const std::unique_ptr<CGzipMirrorFile> file = GetFile(path, flags, &openError);
    if (!file) {
        const bool otherName = ReportFailure(openError, path, generalTextId);
        if (otherNameWanted)
            *otherNameWanted = otherName;
        return false;
    }
    try {
        try {
            Archive ar(*file, mode);
            doc.Serialize(ar);
            file->Close();
            return true;
        } catch (const std::bad_alloc&) {
            throw MemoryException();
        }
    } catch (const VelmaroException& e) {
        file->Abort();
        ReportFailure(e, path, generalTextId);
        return false;
    }
}

bool CVelmaroDoc::OpenDocumentFile(const QString& path)
{
    DeleteContents();
    if (!TransferFile(path, *this, Archive::Mode::Load, IDS_FAILED_TO_OPEN_DOCUMENT)) {
        DeleteContents();
        return false;
    }
    SetPathName(path);
    SetModifiedFlag(false);
    m_storedLayouts.Keep(*this);
    return true;
}

bool CVelmaroDoc::OnOpenDocument(const QString& path)
{
    if (QFileInfo(path).isDir()) {
        ReportFailure(FileException(FileException::Cause::IsFolder, path), path, IDS_FAILED_TO_OPEN_DOCUMENT);
        return false;
    }
    documentFolder = QFileInfo(path).absolutePath();
    Profile::Instance().WriteString(ProfileSection::kDefaults, kDocumentsDirEntry, documentFolder);
    QDir::setCurrent(documentFolder);

    if (HasExtension(path, kMidiExtension))
        return ReadMidiFile(path);
    if (HasExtension(path, kOldDocumentExtension)) {
        converted = 1;
        bool opened = false;
        {
            const LoadFlagGuard oldFormat(LoadFlag::OldFormatLoadFlag, 1);
            opened = OpenDocumentFile(path);
        }
        if (opened)
            SetModifiedFlag(true);
        return opened;
    }
    if (HasExtension(path, kTemplateExtension)) {
        bool opened = false;
        {
            const LoadFlagGuard templateMode(LoadFlag::TemplateModeFlag, 1);
            opened = OpenDocumentFile(path);
        }
        if (opened) {
            SetPathName(QString());
            SetModifiedFlag(true);
        }
        return opened;
    }
    if (HasExtension(path, kDocumentExtension))
        return OpenDocumentFile(path);
    // Files of other types, ".tab" among them, are not read.
    ShowMessage(AboutFile(path, LoadString(IDS_CANNOT_OPEN_FILE_TYPE)), MessageButtons::Ok, MessageIcon::Warning);
    return false;
}

bool CVelmaroDoc::ReadMidiFile(const QString& path)
{
    MidiImportRequest request;
    request.path = path;
    if (!OnNewDocument() || !ImportMidiFile(request))
        return false;
    RhythmLine::TidyImportedSection(*GetCurrentSection());
    SettleSections();
    return true;
}

bool CVelmaroDoc::ImportMidiFile(const MidiImportRequest& request)
{
    CPiece* section = GetCurrentSection();
    return section && MidiImporter::Instance().Import(*section, request);
}

CVelmaroDoc::SaveResult CVelmaroDoc::SaveDocument(const QString& path)
{
    bool otherName = false;
    bool written = false;
    const bool changed = IsModified();
    {
        // What looking laid out since the document was read or saved stays out of the file.
        std::optional<StoredLayouts::Writing> kept;
        if (!changed)
            kept.emplace(m_storedLayouts, *this);
        written = TransferFile(path, *this, Archive::Mode::Store, IDS_FAILED_TO_SAVE_DOCUMENT, &otherName);
    }
    if (!written)
        return otherName ? SaveResult::NeedsName : SaveResult::Failed;
    SetModifiedFlag(false);
    if (changed || !m_storedLayouts.Kept())
        m_storedLayouts.Keep(*this);
    ++m_saveCount;
    return SaveResult::Saved;
}

CVelmaroDoc::SaveResult CVelmaroDoc::DoFileSave()
{
    QString path = GetPathName();
    if (path.isEmpty())
        return SaveResult::NeedsName;
    // Only a ".qv3" file holds what the writer writes: a document read from a ".qv2" file goes
    // to a ".qv3" file of the same name and its own file stays as it was.
    if (!HasExtension(path, kDocumentExtension)) {
        const QFileInfo info(path);
        path = info.dir().filePath(info.completeBaseName() + kDocumentExtension);
        if (QFileInfo::exists(path))
            return SaveResult::NeedsName;
    }
    const SaveResult result = SaveDocument(path);
    if (result == SaveResult::Saved)
        SetPathName(path);
    return result;
}

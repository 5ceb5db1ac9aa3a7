/*
 * Turns the causes of failures into texts for the user, taken from the string table. An exception
 * stores at most a cause, an error number and a detail, and looks its text up only when Message()
 * is called. what() passes that same text to code that knows only std::exception. CauseFromErrno
 * lets the file layer go from a system error number to one of the causes.
 */
#include "platform/files/Exceptions.h"

#include "platform/strings/StringTable.h"
#include "platform/strings/StringIds.h"

#include <cerrno>

VelmaroException::VelmaroException(QString detail) : m_detail(std::move(detail)) {}

// The text is kept in m_what because the returned pointer has to stay valid after the call; the
// next call replaces it.
const char* VelmaroException::what() const noexcept
{
    // Building the text can throw, for instance when memory runs out, and an exception that leaves
    // a noexcept function ends the program.
    try {
        m_what = Message().toUtf8();
    } catch (...) {
        return "Velmaro exception";
    }
    return m_what.constData();
}

// With an empty detail the text stands alone, without a trailing line break.
QString VelmaroException::WithDetail(const QString& text) const
{
    return m_detail.isEmpty() ? text : text + QStringLiteral("\n") + m_detail;
}

ArchiveException::ArchiveException(Cause cause, QString detail)
    : VelmaroException(std::move(detail)), m_cause(cause) {}

QString ArchiveException::Message() const
{
    // The switch has no default, so a cause without a case would keep this generic text.
    int id = IDS_ARCHIVE_GENERIC;
    switch (m_cause) {
    case Cause::Generic: id = IDS_ARCHIVE_GENERIC; break;
    case Cause::ReadOnly: id = IDS_ARCHIVE_READONLY; break;
    case Cause::EndOfFile: id = IDS_ARCHIVE_ENDOFFILE; break;
    case Cause::WriteOnly: id = IDS_ARCHIVE_WRITEONLY; break;
    case Cause::BadIndex: id = IDS_ARCHIVE_BADINDEX; break;
    case Cause::BadClass: id = IDS_ARCHIVE_BADCLASS; break;
    case Cause::BadSchema: id = IDS_ARCHIVE_BADSCHEMA; break;
    case Cause::NewerVersion: id = IDS_ARCHIVE_NEWER_VERSION; break;
    }
    return WithDetail(LoadString(id));
}

// The file name is stored as the base's detail, which is what FileName() returns.
FileException::FileException(Cause cause, QString fileName, int osError)
    : VelmaroException(std::move(fileName)), m_cause(cause), m_osError(osError) {}

QString FileException::Message() const
{
    int id = IDS_FILE_GENERIC;
    switch (m_cause) {
    case Cause::Generic: id = IDS_FILE_GENERIC; break;
    case Cause::FileNotFound: id = IDS_FILE_NOTFOUND; break;
    case Cause::BadPath: id = IDS_FILE_BADPATH; break;
    case Cause::TooManyOpenFiles: id = IDS_FILE_TOOMANYOPEN; break;
    case Cause::AccessDenied: id = IDS_FILE_ACCESSDENIED; break;
    case Cause::InvalidFile: id = IDS_FILE_INVALIDFILE; break;
    case Cause::DirectoryFull: id = IDS_FILE_DIRFULL; break;
    case Cause::BadSeek: id = IDS_FILE_BADSEEK; break;
    case Cause::HardIO: id = IDS_FILE_HARDIO; break;
    case Cause::SharingViolation: id = IDS_FILE_SHARING; break;
    case Cause::LockViolation: id = IDS_FILE_LOCKING; break;
    case Cause::DiskFull: id = IDS_FILE_DISKFULL; break;
    case Cause::EndOfFile: id = IDS_FILE_EOF; break;
    case Cause::FileTooLarge: id = IDS_FILE_TOOLARGE; break;
    case Cause::IsFolder: id = IDS_FILE_IS_FOLDER; break;
    case Cause::OwnerNotKept: id = IDS_FILE_OWNER_NOT_KEPT; break;
    }
    // The name replaces a placeholder within the text, where WithDetail would add it on a line of
    // its own.
    return LoadString(id).arg(Detail());
}

// Several errno values share a cause, and DirectoryFull, EndOfFile and OwnerNotKept are not
// reached from here. An error of 0 gives Generic, so a caller that wants another cause must test
// for 0 first, as DiskFile's constructor does to get FileNotFound.
FileException::Cause FileException::CauseFromErrno(int error)
{
    switch (error) {
    case ENOENT: return Cause::FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL: return Cause::BadPath;
    case EMFILE:
    case ENFILE: return Cause::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS: return Cause::AccessDenied;
    case EBADF: return Cause::InvalidFile;
    case ESPIPE: return Cause::BadSeek;
    case EIO: return Cause::HardIO;
    case EBUSY:
    case ETXTBSY: return Cause::SharingViolation;
    case ENOLCK: return Cause::LockViolation;
    case ENOSPC:
    case EDQUOT: return Cause::DiskFull;
    // The process's file-size limit shows up as EFBIG once SIGXFSZ is ignored, which DiskFile
    // arranges for its writing modes.
    case EFBIG: return Cause::FileTooLarge;
    case EISDIR: return Cause::IsFolder;
    default: return Cause::Generic;
    }
}

QString MemoryException::Message() const { return LoadString(IDS_MEMORY); }

InvalidArgumentException::InvalidArgumentException(QString detail) : VelmaroException(std::move(detail)) {}

QString InvalidArgumentException::Message() const { return WithDetail(LoadString(IDS_INVALID_ARGUMENT)); }

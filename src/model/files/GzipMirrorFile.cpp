#include "model/files/GzipMirrorFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <cerrno>
#include <csignal>
#include <optional>
#include <tuple>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {
// The extended attribute that holds a file's POSIX access control list.
constexpr char kAccessListAttribute[] = "system.posix_acl_access";
// Permissions of a mirror: a new file gets what the user's file mask allows, one that replaces a
// file starts private and takes the target's once it is made.
constexpr mode_t kNewFileMode = 0666;
constexpr mode_t kPrivateMode = 0600;
constexpr mode_t kAnyWriteBit = S_IWUSR | S_IWGRP | S_IWOTH;
// Names tried before giving up; a clash is already unlikely.
constexpr int kNameAttempts = 100;

FileException OsError(const QString& path, int error)
{
    return FileException(error ? FileException::CauseFromErrno(error) : FileException::Cause::Generic, path, error);
}

bool Refuse(FileException* error, const FileException& cause)
{
    if (error)
        *error = cause;
    return false;
}

// Whether the user may change a file or the entries of a folder. Beside the system's answer, one
// without any write permission bit counts as read-only, also for a privileged user, whom the
// system would let write anything.
bool MayWrite(const QString& path, const struct stat& status, int access)
{
    return (status.st_mode & kAnyWriteBit) != 0
           && ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), access, AT_EACCESS) == 0;
}

// The file a save replaces: through symbolic links, so that a link keeps naming the file that it
// named, also one whose file does not exist yet.
QString ResolvedTarget(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists())
        return info.canonicalFilePath();
    if (info.isSymLink())
        return QFileInfo(info.symLinkTarget()).absoluteFilePath();
    return info.absoluteFilePath();
}

QString HostName()
{
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        return QStringLiteral("localhost");
    QString host = QString::fromLocal8Bit(name);
    for (QChar& c : host) {
        if (!c.isLetterOrNumber() && c != u'.' && c != u'-')
            c = u'_';
    }
    return host;
}

// A mirror's name: the prefix, then host, process id and a random part, each after a '-'.
QString MirrorName(const QString& host)
{
    return CGzipMirrorFile::kMirrorPrefix + host + u'-' + QString::number(::getpid()) + u'-'
           + QString::number(QRandomGenerator::global()->generate(), 16);
}

struct MirrorOwner {
    QString host;
    pid_t process;
};

std::optional<MirrorOwner> OwnerOf(const QString& name)
{
    if (!name.startsWith(CGzipMirrorFile::kMirrorPrefix))
        return std::nullopt;
    const QString rest = name.mid(CGzipMirrorFile::kMirrorPrefix.size());
    const qsizetype randomDash = rest.lastIndexOf(u'-');
    const qsizetype processDash = randomDash > 0 ? rest.lastIndexOf(u'-', randomDash - 1) : -1;
    if (processDash <= 0)
        return std::nullopt;
    bool ok = false;
    const qlonglong process = rest.mid(processDash + 1, randomDash - processDash - 1).toLongLong(&ok);
    if (!ok || process <= 0 || process != qlonglong(pid_t(process)))
        return std::nullopt;
    return MirrorOwner{rest.left(processDash), pid_t(process)};
}

// Gives a new mirror the target's owner, group, permissions and access control list; false when
// the owner could not be kept (only a privileged user may give a file away).
bool CopyAccess(int descriptor, const QString& target, const struct stat& status)
{
    if (::fchown(descriptor, status.st_uid, status.st_gid) != 0)
        std::ignore = ::fchown(descriptor, uid_t(-1), status.st_gid);
    struct stat mirror {};
    if (::fstat(descriptor, &mirror) != 0 || mirror.st_uid != status.st_uid)
        return false;
    // Best effort: a file system without permission bits or access control lists has none to keep.
    std::ignore = ::fchmod(descriptor, status.st_mode & 07777);
    const QByteArray targetName = QFile::encodeName(target);
    const ssize_t size = ::getxattr(targetName.constData(), kAccessListAttribute, nullptr, 0);
    if (size > 0) {
        std::vector<char> accessList(size_t(size), '\0');
        const ssize_t read = ::getxattr(targetName.constData(), kAccessListAttribute, accessList.data(), accessList.size());
        if (read > 0)
            std::ignore = ::fsetxattr(descriptor, kAccessListAttribute, accessList.data(), size_t(read), 0);
    }
    return true;
}

// Makes a rename in folder survive a crash.
void SyncFolder(const QString& folder, const QString& target)
{
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        throw OsError(target, errno);
    const int result = ::fsync(descriptor);
    const int error = errno;
    ::close(descriptor);
    // Some file systems cannot synchronise a folder; there the rename is all that can be done.
    if (result != 0 && error != EINVAL)
        throw OsError(target, error);
}
} // namespace

CGzipMirrorFile::~CGzipMirrorFile() { CGzipMirrorFile::Abort(); }

void CGzipMirrorFile::RemoveLeftMirrors(const QString& folder)
{
    const QString host = HostName();
    const QDir dir(folder);
    const QStringList names =
        dir.entryList({kMirrorPrefix + u'*'}, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const std::optional<MirrorOwner> owner = OwnerOf(name);
        if (!owner || owner->host != host || owner->process == ::getpid())
            continue;
        if (::kill(owner->process, 0) == 0 || errno != ESRCH)
            continue;
        ::unlink(QFile::encodeName(dir.filePath(name)).constData());
    }
}

bool CGzipMirrorFile::Open(const QString& path, OpenFlags flags, FileException* error)
{
    CGzipMirrorFile::Abort();
    if (!flags.testFlag(ModeCreate))
        return CGzipFile::Open(path, flags, error);
    const QString target = ResolvedTarget(path);
    struct stat targetStatus {};
    const bool exists = ::stat(QFile::encodeName(target).constData(), &targetStatus) == 0;
    // A device or a pipe cannot be replaced; it takes the data itself.
    if (exists && !S_ISREG(targetStatus.st_mode))
        return CGzipFile::Open(path, flags, error);
    if (exists && !MayWrite(target, targetStatus, W_OK))
        return Refuse(error, FileException(FileException::Cause::AccessDenied, path, EACCES));
    const QString folder = QFileInfo(target).absolutePath();
    struct stat folderStatus {};
    if (::stat(QFile::encodeName(folder).constData(), &folderStatus) != 0)
        return Refuse(error, OsError(path, errno));
    // Writing the file itself in place would leave it damaged if the save failed half-way.
    if (!MayWrite(folder, folderStatus, W_OK | X_OK))
        return Refuse(error, FileException(FileException::Cause::AccessDenied, folder, EACCES));
    RemoveLeftMirrors(folder);

    const QString host = HostName();
    int descriptor = -1;
    for (int attempt = 0; attempt < kNameAttempts && descriptor < 0; ++attempt) {
        m_mirrorName = QDir(folder).filePath(MirrorName(host));
        descriptor = ::open(QFile::encodeName(m_mirrorName).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                            exists ? kPrivateMode : kNewFileMode);
        if (descriptor < 0 && errno != EEXIST)
            break;
    }
    if (descriptor < 0) {
        const int failure = errno;
        m_mirrorName.clear();
        return Refuse(error, OsError(path, failure));
    }
    auto removeOnFailure = qScopeGuard([this] { RemoveMirror(); });
    if (exists && !CopyAccess(descriptor, target, targetStatus)) {
        ::close(descriptor);
        return Refuse(error, FileException(FileException::Cause::OwnerNotKept, path, EPERM));
    }
    if (!OpenStream(descriptor, path, flags, error))
        return false;
    removeOnFailure.dismiss();
    m_target = target;
    return true;
}

void CGzipMirrorFile::Close()
{
    if (m_mirrorName.isEmpty()) {
        CGzipFile::Close();
        return;
    }
    // The data reach the disk before the name moves, so a crash leaves the old file or the new.
    const EndResult result = EndStream(true);
    ThrowGzError(result.code, result.osError);
    if (::rename(QFile::encodeName(m_mirrorName).constData(), QFile::encodeName(m_target).constData()) != 0)
        throw OsError(GetFilePath(), errno);
    m_mirrorName.clear();
    SyncFolder(QFileInfo(m_target).absolutePath(), GetFilePath());
}

void CGzipMirrorFile::Abort()
{
    CGzipFile::Abort();
    RemoveMirror();
}

void CGzipMirrorFile::RemoveMirror()
{
    if (!m_mirrorName.isEmpty())
        ::unlink(QFile::encodeName(m_mirrorName).constData());
    m_mirrorName.clear();
}

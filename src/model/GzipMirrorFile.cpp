#include "model/GzipMirrorFile.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <cerrno>
#include <tuple>
#include <vector>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {
// Hidden, so that a mirror left by a crash does not clutter the user's folder listing.
constexpr char kMirrorPattern[] = "/.velmaro-save-XXXXXX";
// The extended attribute that holds a file's POSIX access control list.
constexpr char kAccessListAttribute[] = "system.posix_acl_access";

// Bytes that an unprivileged user may still write in folder; 0 when the query fails.
quint64 FreeDiskSpace(const QString& folder)
{
    struct statvfs status {};
    if (::statvfs(QFile::encodeName(folder).constData(), &status) != 0)
        return 0;
    return quint64(status.f_bavail) * quint64(status.f_frsize);
}

FileException OsError(const QString& path, int error)
{
    return FileException(error ? FileException::CauseFromErrno(error) : FileException::Cause::Generic, path, error);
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

QString CGzipMirrorFile::MakeMirrorTempName(const QString& target)
{
    QByteArray name = QFile::encodeName(QFileInfo(target).absolutePath()) + kMirrorPattern;
    const int descriptor = ::mkostemp(name.data(), O_CLOEXEC);
    if (descriptor < 0)
        return {};
    ::close(descriptor);
    return QFile::decodeName(name);
}

bool CGzipMirrorFile::Open(const QString& path, OpenFlags flags, FileException* error)
{
    CGzipMirrorFile::Abort();
    const QFileInfo info(path);
    if (flags.testFlag(ModeCreate) && info.exists()) {
        // Through symbolic links, so that a link keeps naming the file that it named.
        const QFileInfo target(info.canonicalFilePath());
        if (FreeDiskSpace(target.absolutePath()) / 2 > quint64(target.size())) {
            m_mirrorName = MakeMirrorTempName(target.filePath());
            m_target = target.filePath();
        }
    }
    if (!m_mirrorName.isEmpty()) {
        auto removeOnFailure = qScopeGuard([this] { RemoveMirror(); });
        if (CGzipFile::Open(m_mirrorName, flags)) {
            removeOnFailure.dismiss();
            SetFilePath(path);
            CopyAccessOf(m_target);
            return true;
        }
    }
    return CGzipFile::Open(path, flags, error);
}

void CGzipMirrorFile::CopyAccessOf(const QString& target)
{
    const QByteArray targetName = QFile::encodeName(target);
    struct stat status {};
    if (::stat(targetName.constData(), &status) != 0)
        return;
    const int descriptor = Descriptor();
    // Each step is best effort: only a privileged user may give a file away (anyone may pass on a
    // group they belong to), and a file system without permission bits or access control lists
    // has nothing to keep.
    if (::fchown(descriptor, status.st_uid, status.st_gid) != 0)
        std::ignore = ::fchown(descriptor, uid_t(-1), status.st_gid);
    std::ignore = ::fchmod(descriptor, status.st_mode & 07777);
    const ssize_t size = ::getxattr(targetName.constData(), kAccessListAttribute, nullptr, 0);
    if (size <= 0)
        return;
    std::vector<char> accessList(size_t(size), '\0');
    const ssize_t read = ::getxattr(targetName.constData(), kAccessListAttribute, accessList.data(), accessList.size());
    if (read > 0)
        std::ignore = ::fsetxattr(descriptor, kAccessListAttribute, accessList.data(), size_t(read), 0);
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

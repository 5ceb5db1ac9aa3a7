// A document file that replaces an existing file safely: the data go into a temporary file in
// the same folder, which takes the target's place only when the file is closed successfully.
#pragma once

#include "model/GzipFile.h"

class CGzipMirrorFile : public CGzipFile {
public:
    CGzipMirrorFile() = default;
    // An open mirror that was neither closed nor aborted is removed; the target stays as it was.
    ~CGzipMirrorFile() override;

    // Creating an existing file writes a mirror when the disk has room for both; otherwise, and
    // for every other open, the file itself is opened. The file path is always the target's.
    bool Open(const QString& path, OpenFlags flags, FileException* error = nullptr) override;
    // Closes the stream; a mirror then reaches the disk and replaces the target. On failure the
    // target is untouched and the mirror is left for Abort or the destructor to remove.
    void Close() override;
    // Closes the stream, ignoring errors, and removes a mirror.
    void Abort() override;

    // The temporary file written in place of the target; empty when the target itself is open.
    const QString& MirrorPath() const { return m_mirrorName; }

    // Creates a new empty file in the folder of target and returns its path (empty on failure).
    static QString MakeMirrorTempName(const QString& target);

private:
    void RemoveMirror();
    // Gives the open mirror the target's owner, permissions and access control list.
    void CopyAccessOf(const QString& target);

    QString m_mirrorName;
    // The file that the mirror replaces, with symbolic links resolved.
    QString m_target;
};

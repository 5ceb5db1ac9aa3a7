// A document file that never damages the file it replaces: a created file is written as a mirror
// beside the target, a new file in the same folder, which takes the target's place only when it
// is complete and on the disk. A save that fails or is interrupted leaves the target as it was.
#pragma once

#include "model/files/GzipFile.h"

#include <QLatin1StringView>

class CGzipMirrorFile : public CGzipFile {
public:
    // Every mirror's name begins so; the rest names the machine and the process that wrote it,
    // so that a later save can tell the mirrors left by a program that was killed.
    static constexpr QLatin1StringView kMirrorPrefix{".velmaro-save-"};

    CGzipMirrorFile() = default;
    // An open mirror that was neither closed nor aborted is removed; the target stays as it was.
    ~CGzipMirrorFile() override;

    // Creating a file, existing or new, writes a mirror; every other open opens the file itself.
    // Creating is refused with the access-denied cause when the user may not write the target
    // (it names the file) or add files to its folder (it names the folder), and with the
    // owner-not-kept cause when the mirror could not keep the target's owner (a file of another
    // user). The file path is always the one given.
    bool Open(const QString& path, OpenFlags flags, FileException* error = nullptr) override;
    // Closes the stream; the mirror then reaches the disk and replaces the target. On failure the
    // target is untouched and the mirror is left for Abort or the destructor to remove.
    void Close() override;
    // Closes the stream, ignoring errors, and removes the mirror.
    void Abort() override;

    // The temporary file written in place of the target; empty when the target itself is open.
    const QString& MirrorPath() const { return m_mirrorName; }

    // Removes the mirrors in a folder that processes of this machine left when they ended
    // without finishing their save; mirrors of running processes and of other machines stay.
    static void RemoveLeftMirrors(const QString& folder);

private:
    void RemoveMirror();

    QString m_mirrorName;
    // The file that the mirror replaces, with symbolic links resolved.
    QString m_target;
};

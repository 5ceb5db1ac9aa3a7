// Stands in for the framework's exception classes: archive, file, memory and invalid argument.
#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// Base of every exception the program raises itself. Message() is the text a message box shows.
class VelmaroException : public std::exception {
public:
    explicit VelmaroException(QString detail = {});
    ~VelmaroException() override = default;

    const char* what() const noexcept override;
    virtual QString Message() const = 0;
    const QString& Detail() const { return m_detail; }

protected:
    // Appends the detail (a file name, a field) to a string-table text.
    QString WithDetail(const QString& text) const;

private:
    QString m_detail;
    mutable QByteArray m_what;
};

class ArchiveException : public VelmaroException {
public:
    enum class Cause {
        Generic, ReadOnly, EndOfFile, WriteOnly, BadIndex, BadClass, BadSchema,
        // A version number beyond those this program writes: the file comes from a later program.
        NewerVersion
    };

    explicit ArchiveException(Cause cause = Cause::Generic, QString detail = {});
    Cause GetCause() const { return m_cause; }
    QString Message() const override;

private:
    Cause m_cause;
};

class FileException : public VelmaroException {
public:
    enum class Cause {
        Generic, FileNotFound, BadPath, TooManyOpenFiles, AccessDenied, InvalidFile,
        DirectoryFull, BadSeek, HardIO, SharingViolation, LockViolation, DiskFull, EndOfFile,
        // A write beyond the largest file the process may write (its file-size limit).
        FileTooLarge,
        // The path names a folder where a file was expected.
        IsFolder,
        // A file of another user that could be written, but not replaced by a file of its owner.
        OwnerNotKept
    };

    FileException(Cause cause, QString fileName, int osError = 0);
    Cause GetCause() const { return m_cause; }
    const QString& FileName() const { return Detail(); }
    int OsError() const { return m_osError; }
    QString Message() const override;

    // Maps an errno value to the cause a message box can explain.
    static Cause CauseFromErrno(int error);

private:
    Cause m_cause;
    int m_osError;
};

class MemoryException : public VelmaroException {
public:
    MemoryException() = default;
    QString Message() const override;
};

class InvalidArgumentException : public VelmaroException {
public:
    explicit InvalidArgumentException(QString detail = {});
    QString Message() const override;
};

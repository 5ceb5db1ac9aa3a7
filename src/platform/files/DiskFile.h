// Stands in for the framework's disk file: a plain file opened for reading or writing.
#pragma once

#include "platform/files/FileStream.h"

#include <QFile>

class DiskFile : public FileStream {
public:
    enum class Mode { Read, Write, ReadWrite };

    // Opens the file or raises the file exception with the cause the system reported.
    DiskFile(const QString& path, Mode mode);
    ~DiskFile() override;

    qint64 Read(void* buffer, qint64 count) override;
    void Write(const void* buffer, qint64 count) override;
    qint64 Seek(qint64 offset, SeekFrom from) override;
    qint64 GetPosition() const override { return m_file.pos(); }
    qint64 GetLength() const override { return m_file.size(); }
    void Flush() override;
    void Close() override;
    QString GetFilePath() const override { return m_file.fileName(); }

private:
    [[noreturn]] void Fail() const;

    QFile m_file;
};

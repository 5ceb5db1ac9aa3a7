// Stands in for reading OLE structured storage: the streams at the top of a compound file (the
// storage of an object that another program embedded), read from memory.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QMap>
#include <QString>

#include <optional>

class CompoundFile {
public:
    // The signature that begins every compound file.
    static constexpr char kSignature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
    // A stream longer than this is not read: no object's picture needs as much.
    static constexpr qint64 kMaxStreamBytes = 64 << 20;

    // The streams of a compound file; none when the bytes are not one that can be read.
    static std::optional<CompoundFile> Read(QByteArrayView bytes);

    // Stream names as stored, control characters included ("\x02OlePres000").
    QList<QString> StreamNames() const { return m_streams.keys(); }
    // A stream's bytes; none when the file has no such stream.
    std::optional<QByteArray> Stream(const QString& name) const;

private:
    QMap<QString, QByteArray> m_streams;
};

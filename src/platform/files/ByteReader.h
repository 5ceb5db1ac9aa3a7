// Reads little-endian values from bytes of another program's making: every read past the end
// gives 0 and marks the reader as having run out, so a damaged layout is found by one test at the
// end instead of a test at every field.
#pragma once

#include <QByteArrayView>
#include <QtEndian>

class ByteReader {
public:
    explicit ByteReader(QByteArrayView bytes) : m_bytes(bytes) {}

    quint8 U8() { return Take<quint8>(); }
    quint16 U16() { return Take<quint16>(); }
    qint16 I16() { return Take<qint16>(); }
    quint32 U32() { return Take<quint32>(); }
    qint32 I32() { return Take<qint32>(); }
    // The next n bytes; empty (and run out) when fewer are left.
    QByteArrayView Bytes(qsizetype n)
    {
        if (n < 0 || n > Remaining()) {
            m_ranOut = true;
            m_at = m_bytes.size();
            return {};
        }
        const QByteArrayView bytes = m_bytes.sliced(m_at, n);
        m_at += n;
        return bytes;
    }
    void Skip(qsizetype n) { Bytes(n); }

    qsizetype Position() const { return m_at; }
    qsizetype Remaining() const { return m_bytes.size() - m_at; }
    // False once a read went past the end.
    bool Ok() const { return !m_ranOut; }

private:
    template <typename T>
    T Take()
    {
        const QByteArrayView bytes = Bytes(sizeof(T));
        return bytes.isEmpty() ? T(0) : qFromLittleEndian<T>(bytes.data());
    }

    QByteArrayView m_bytes;
    qsizetype m_at = 0;
    bool m_ranOut = false;
};

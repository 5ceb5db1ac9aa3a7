// The events of a Standard MIDI File track: channel messages, meta events and system-exclusive
// events, doubly linked behind the track's list head, which owns them.
#pragma once

#include "midi/files/MidiData.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class MidiChunkReader;
class QTextStream;

// Root of the file objects.
class CMidiObject {
public:
    virtual ~CMidiObject() = default;
};

class CMidiEvent : public CMidiObject {
public:
    // Kinds of meta values (GetMetaKind).
    enum MetaKind { OtherMeta = 0, TextMeta = 1, TempoMeta = 2, TimeSignatureMeta = 3, KeySignatureMeta = 4 };

    CMidiEvent(quint32 delta, quint8 status) : Delta(delta), Status(status) {}
    CMidiEvent(const CMidiEvent&) = delete;
    CMidiEvent& operator=(const CMidiEvent&) = delete;
    ~CMidiEvent() override;

    // Reads the bytes after the status; the reader's consumed count tells how many.
    virtual bool Read(MidiChunkReader& in) = 0;
    // Appends the event as stored in a track body, delta time first.
    virtual void Write(QByteArray& body) const = 0;
    // Writes one line describing the event.
    virtual void Dump(QTextStream& out) const = 0;
    virtual QString GetTypeName() const = 0;
    virtual QString GetText() const = 0;
    virtual int GetValue() const = 0;
    virtual int GetMetaKind() const = 0;
    // Sets the kind and the kind's own fields, leaving delta and status as they are.
    virtual void GetKindData(CMidiData& data) const = 0;
    virtual bool IsListHead() const { return false; }

    // Clears the copy, then fills every field.
    void GetData(CMidiData& data) const;

    // The next event of the track, none after the last.
    CMidiEvent* GetNext() const;
    quint8 GetStatus() const { return Status; }
    quint32 GetDelta() const { return Delta; }
    void SetDelta(quint32 delta) { Delta = delta; }
    bool IsLinked() const { return NextEvent != nullptr; }
    // Takes the event out of its list; the caller then owns it.
    void Unlink();
    // Puts this unlinked event right after the given one; that event's list then owns it.
    void InsertAfter(CMidiEvent* event);

protected:
    // The status byte the writer leaves out when the previous event has the same one.
    quint8 PreviousStatus() const { return PrevEvent ? PrevEvent->Status : 0; }

    CMidiEvent* PrevEvent = nullptr;
    CMidiEvent* NextEvent = nullptr;
    quint32 Delta = 0;
    quint8 Status = 0;

    friend class CMidiEventList;
};

// The head of a track's events: a circular list through it. Deleting it deletes every event.
class CMidiEventList final : public CMidiEvent {
public:
    CMidiEventList();
    ~CMidiEventList() override;

    bool Read(MidiChunkReader&) override { return false; }
    void Write(QByteArray&) const override {}
    void Dump(QTextStream&) const override {}
    QString GetTypeName() const override { return {}; }
    QString GetText() const override { return {}; }
    int GetValue() const override { return 0; }
    int GetMetaKind() const override { return OtherMeta; }
    void GetKindData(CMidiData& data) const override { data.DataKind = CMidiData::ListHeadKind; }
    bool IsListHead() const override { return true; }

    CMidiEvent* GetFirst() const { return GetNext(); }
    CMidiEvent* GetLast() const;
    // Takes ownership and links the event at the end.
    void Append(CMidiEvent* event);
    void RemoveAll();
};

class CMidiMessageEvent final : public CMidiEvent {
public:
    CMidiMessageEvent(quint32 delta, quint8 status);
    CMidiMessageEvent(quint32 delta, quint8 status, quint8 byte1, quint8 byte2);

    // Data bytes that follow a status: 2, or 1 for program change and channel aftertouch.
    static int DataLengthOf(quint8 status);

    bool Read(MidiChunkReader& in) override;
    void Write(QByteArray& body) const override;
    void Dump(QTextStream& out) const override;
    QString GetTypeName() const override;
    QString GetText() const override { return {}; }
    int GetValue() const override { return 0; }
    int GetMetaKind() const override { return OtherMeta; }
    void GetKindData(CMidiData& data) const override;

    quint8 GetByte(int i) const { return MessageData[i]; }
    int GetLength() const { return MessageLength; }

private:
    quint8 MessageData[2] = {0, 0};
    int MessageLength = 0;
};

class CMidiMetaEvent final : public CMidiEvent {
public:
    explicit CMidiMetaEvent(quint32 delta);
    CMidiMetaEvent(quint32 delta, quint8 type, QByteArray data);

    bool Read(MidiChunkReader& in) override;
    void Write(QByteArray& body) const override;
    void Dump(QTextStream& out) const override;
    QString GetTypeName() const override;
    // The data as text, at most 255 characters.
    QString GetText() const override;
    int GetValue() const override;
    int GetMetaKind() const override;
    void GetKindData(CMidiData& data) const override;

    quint8 GetType() const { return MetaType; }
    const QByteArray& GetMetaData() const { return MetaData; }

private:
    // Data byte i, 0 where a short event has none.
    quint8 Byte(int i) const { return i < MetaData.size() ? quint8(MetaData[i]) : 0; }
    QString ValueText() const;

    quint8 MetaType = 0;
    QByteArray MetaData;
};

class CMidiSysexEvent final : public CMidiEvent {
public:
    CMidiSysexEvent(quint32 delta, quint8 status, QByteArray data = {});

    bool Read(MidiChunkReader& in) override;
    void Write(QByteArray& body) const override;
    void Dump(QTextStream& out) const override;
    QString GetTypeName() const override { return {}; }
    QString GetText() const override { return {}; }
    int GetValue() const override { return 0; }
    int GetMetaKind() const override { return OtherMeta; }
    void GetKindData(CMidiData& data) const override;

    const QByteArray& GetSysexData() const { return SysexData; }

private:
    QByteArray SysexData;
};

// A flat copy of one Standard MIDI File event, handed to callers that do not want to know the
// event classes.
#pragma once

#include <QByteArray>
#include <QtGlobal>

class CMidiData {
public:
    enum Kind { NoKind = 0, MessageKind = 1, MetaKind = 2, SysexKind = 3, ListHeadKind = 4 };

    void SetData(QByteArrayView bytes)
    {
        DataCopy = bytes.toByteArray();
        DataLength = int(DataCopy.size());
    }
    void Clear() { *this = CMidiData(); }

    int DataKind = NoKind;
    quint32 DataDelta = 0;
    quint8 DataStatus = 0;
    quint8 DataByte1 = 0;
    quint8 DataByte2 = 0;
    quint8 DataMetaType = 0;
    int DataLength = 0;
    QByteArray DataCopy;
};

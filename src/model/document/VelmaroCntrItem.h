// An object embedded in one of the document's rich texts or attached to a staff line: which text
// it belongs to and where, and the object itself as the framework stored it, kept byte for byte.
#pragma once

#include "model/document/TextTarget.h"
#include "platform/files/PictureSource.h"
#include "platform/files/SerialObject.h"

#include <QByteArray>

#include <optional>

class CVelmaroCntrItem : public SerialObject {
    VELMARO_DECLARE_SERIAL(CVelmaroCntrItem)
public:
    // The version of the item record that this program writes.
    static constexpr quint16 kItemVersion = 1;

    CVelmaroCntrItem();
    // An item of a stored object (the framework's data of one item, as ObjectData returns it).
    explicit CVelmaroCntrItem(QByteArray objectData);
    // Draw aspects: the object's content, or its icon.
    static constexpr quint16 kContentAspect = 1;
    static constexpr quint16 kIconAspect = 4;

    // The stored data of a PNG picture added by this program, in a form that it reads back: the
    // picture as it is shown (its content, or its icon), marked as linked when it stands for a
    // file outside the document. Readers that know nothing of links show the picture.
    static QByteArray PictureObjectData(const QByteArray& png, quint16 aspect = kContentAspect, bool linked = false);

    // Reads and writes the object's stored data, then the item record. Stored data that cannot be
    // recognised raise the archive exception (an unexpected file format).
    void Serialize(Archive& ar) override;

    // Unique among the items of this process; the text editors name an object's item by it.
    quint64 Id() const { return m_id; }
    // An item without an object is not stored.
    bool IsBlank() const { return m_objectData.isEmpty(); }
    const QByteArray& ObjectData() const { return m_objectData; }
    // The PNG picture of an object added by this program; empty for other objects.
    QByteArray PictureData() const;
    // The object's storage: a PNG picture of this program, or another program's compound file
    // (empty when the stored data hold none). The same bytes while the object stays the same.
    const QByteArray& StorageData() const { return m_storage; }
    // How the object is drawn: its content (1) or its icon (4).
    quint16 DrawAspect() const;
    // Whether the object is linked to a file outside the document (its moniker flag).
    bool IsLinked() const;
    // Where a picture of this program came from (its file, linked or embedded); none for a
    // picture without that record and for other objects.
    std::optional<PictureSource> Source() const;
    // Takes over the stored object of another item (the item's own fields stay).
    void CloneObject(const CVelmaroCntrItem& other);
    // Takes another stored object (the item's own fields stay).
    void SetObject(QByteArray objectData);
    // A picture on a staff line of a section: of any staff, or of the staff given.
    bool IsOnStaffLine(int section, int staff = -1) const
    {
        return textTarget == TextTargetStaffLine && index == section && (staff < 0 || position == staff);
    }

    quint16 itemVersion = kItemVersion;
    // The character position in the text; the staff index for a staff-line picture.
    int position = 0;
    // The section or chapter index, by the text target.
    int index = 0;
    // Hundredths of a millimetre.
    int width = 0;
    int height = 0;
    quint8 textTarget = 0;
    // Synchronisation marks, not stored: the object is in the edited text or belongs to another
    // text; the item is being created for a staff line and must survive a synchronisation.
    bool found = false;
    bool beingCreated = false;

private:
    // Takes stored data and finds the storage in them.
    void SetObjectData(QByteArray data, qsizetype storageOffset);

    QByteArray m_objectData;
    // Where the object's storage (its size, then its bytes) begins in the stored data.
    qsizetype m_storageOffset = 0;
    QByteArray m_storage;
    quint64 m_id;
};

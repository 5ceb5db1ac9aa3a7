// What the document needs of the rich text open in a text editor: its place in the document and
// the embedded objects in it. The editor hands itself to the document while the text is open, so
// that the document's items can follow the objects the user inserts and deletes.
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>

class EditedText {
public:
    struct Object {
        // The item of the object, or 0 for an object that has no item yet.
        quint64 itemId = 0;
        // The object's stored data, for an object that has no item yet.
        QByteArray objectData;
        // The character position in the text.
        int position = 0;
        // Hundredths of a millimetre.
        int width = 0;
        int height = 0;
    };

    virtual ~EditedText() = default;

    // The TextTarget of the text.
    virtual quint8 TextTarget() const = 0;
    // The section of a section text.
    virtual int SectionIndex() const = 0;
    // The chapter of a preface or postscript chapter.
    virtual int ChapterIndex() const = 0;
    virtual int ObjectCount() const = 0;
    // Object i, or none when it cannot be had.
    virtual std::optional<Object> GetObject(int i) const = 0;
    // Tells object i which item it has from now on.
    virtual void BindObject(int i, quint64 itemId) = 0;
};

// What undo records rely on of a document: its sections in order and, of each, the number of
// staves, of each staff's layers and of measures. Records address music by these indexes, so a
// record taken under one shape would write into other music under another.
#pragma once

#include <QtGlobal>

#include <vector>

class CVelmaroDoc;

class DocumentShape {
public:
    static DocumentShape Of(const CVelmaroDoc& doc);

    bool operator==(const DocumentShape&) const = default;

private:
    std::vector<quintptr> m_values;
};

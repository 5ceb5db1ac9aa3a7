// The largest counts that a document file can hold. The archive stores the last index of the
// sections, of a section's bars and of a bar's columns as a signed 16-bit word, and its reader
// takes no more staves or layers than a section may have. Editing refuses to grow beyond these
// counts, and the writer refuses a document that holds more, so that every file written opens again.
#pragma once

#include "platform/files/Exceptions.h"

#include <QString>

enum class CountLimit { Sections, Measures, Columns, Staves };

namespace CountLimits {
inline constexpr int kSections = 32768;
// Per staff and layer of a section.
inline constexpr int kMeasures = 32768;
// Per bar.
inline constexpr int kColumns = 32768;
inline constexpr int kStaves = 128;
inline constexpr int kLayers = 4;

int Of(CountLimit limit);
// What the limit is, as the user reads it: "A section can hold at most 32768 measures."
QString Text(CountLimit limit);
// Whether `count` of them stay within the limit; otherwise the user is told (a warning box).
bool Admit(CountLimit limit, qint64 count);
} // namespace CountLimits

// Raised by the writer for a document that holds more than a file can; nothing of it is written.
class CountLimitException : public VelmaroException {
public:
    // sectionNumber counts from 1; 0 when the writer does not know the section.
    explicit CountLimitException(CountLimit limit, int sectionNumber = 0);
    CountLimit Limit() const { return m_limit; }
    QString Message() const override;

private:
    CountLimit m_limit;
    int m_sectionNumber;
};

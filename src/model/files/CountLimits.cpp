/*
 * Maps each limit kind to its number and to the text the user reads. Admit and CountLimitException
 * both build on that one text, so a refused edit and a refused save name the same limit. Admit
 * shows the warning itself, while the exception only composes a message for its catcher.
 */
#include "model/files/CountLimits.h"

#include "model/document/DocumentStringIds.h"
#include "platform/services/MessageService.h"
#include "platform/strings/StringTable.h"

namespace {
int TextId(CountLimit limit)
{
    switch (limit) {
    case CountLimit::Sections: return IDS_LIMIT_SECTIONS;
    case CountLimit::Measures: return IDS_LIMIT_MEASURES;
    case CountLimit::Columns: return IDS_LIMIT_COLUMNS;
    case CountLimit::Staves: return IDS_LIMIT_STAVES;
    }
    return IDS_LIMIT_SECTIONS;
}
} // namespace

int CountLimits::Of(CountLimit limit)
{
    switch (limit) {
    case CountLimit::Sections: return kSections;
    case CountLimit::Measures: return kMeasures;
    case CountLimit::Columns: return kColumns;
    case CountLimit::Staves: return kStaves;
    }
    return 0;
}

QString CountLimits::Text(CountLimit limit) { return LoadString(TextId(limit)).arg(Of(limit)); }

bool CountLimits::Admit(CountLimit limit, qint64 count)
{
    // The limit itself still fits: 128 staves pass and 129 bring up the warning.
    if (count <= Of(limit))
        return true;
    ShowMessage(Text(limit), MessageButtons::Ok, MessageIcon::Warning);
    return false;
}

CountLimitException::CountLimitException(CountLimit limit, int sectionNumber)
    : m_limit(limit), m_sectionNumber(sectionNumber)
{
}

QString CountLimitException::Message() const
{
    const QString text = CountLimits::Text(m_limit);
    // Without a known section the second line is left out.
    if (m_sectionNumber <= 0)
        return text;
    return text + u'\n' + LoadString(IDS_LIMIT_PASSED_IN_SECTION).arg(m_sectionNumber);
}

/*
 * Describes one document type by a single string resource, split at line breaks into fields that
 * are looked up by index. The extension field decides which paths belong to the type and whether
 * its files open untitled.
 */
#include "app/CMyMultiDocTemplate.h"

#include "platform/StringTable.h"

namespace {
const QString kTemplateExtension = QStringLiteral(".qvt");
const QString kMidiExtension = QStringLiteral(".mid");
} // namespace

CMyMultiDocTemplate::CMyMultiDocTemplate(int stringId)
    : m_stringId(stringId), m_strings(LoadString(stringId).split(u'\n'))
{
}

QString CMyMultiDocTemplate::GetDocString(DocStringIndex index) const { return m_strings.value(index); }

bool CMyMultiDocTemplate::MatchesPath(const QString& path) const
{
    const QString extension = FilterExtension();
    // Each path ends with an empty string, so a type without an extension would match everything
    // but for the first test.
    return !extension.isEmpty() && path.endsWith(extension, Qt::CaseInsensitive);
}

bool CMyMultiDocTemplate::OpensUntitled() const
{
    return FilterExtension().compare(kTemplateExtension, Qt::CaseInsensitive) == 0 || IsMidiType();
}

bool CMyMultiDocTemplate::IsMidiType() const
{
    return FilterExtension().compare(kMidiExtension, Qt::CaseInsensitive) == 0;
}

QString CMyMultiDocTemplate::NextUntitledTitle()
{
    ++m_untitledCount;
    return GetDocString(docName) + QString::number(m_untitledCount);
}

#include "app/catalog/CatalogXml.h"

#include "app/catalog/CatalogFile.h"
#include "app/catalog/CatalogFolderList.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <array>
#include <utility>
#include <vector>

namespace {

// The declaration alone: no encoding (UTF-8 is XML's default) and no standalone declaration.
constexpr char kDeclaration[] = "<?xml version=\"1.0\"?>";

const QString kRoot = QStringLiteral("Velmaro_catalog");
const QString kVersion = QStringLiteral("version");
const QString kVersionValue = QStringLiteral("3.0");
const QString kFile = QStringLiteral("FILE");
const QString kName = QStringLiteral("Name");
const QString kPath = QStringLiteral("Path");
const QString kModified = QStringLiteral("Modified");
const QString kFootnote = QStringLiteral("Footnote");
const QString kSection = QStringLiteral("SECTION");
const QString kEnsemble = QStringLiteral("Ensemble");
// The section's index in its document; readers that do not know it ignore it.
const QString kIndex = QStringLiteral("Index");
const QString kTrue = QStringLiteral("true");
const QString kFalse = QStringLiteral("false");

// What an "Ensemble" that reads as true stores.
constexpr int kEnsembleTrue = -1;

// The four texts of a section, in the order they are written.
struct SectionText {
    const QString& element;
    QString CatalogSection::*member;
};
const QString kTitle = QStringLiteral("TITLE");
const QString kSubtitle = QStringLiteral("SUBTITLE");
const QString kAuthor = QStringLiteral("AUTHOR");
const QString kAnnotations = QStringLiteral("ANNOTATIONS");
const std::array<SectionText, 4> kSectionTexts{{
    {kTitle, &CatalogSection::Title},
    {kSubtitle, &CatalogSection::Subtitle},
    {kAuthor, &CatalogSection::Author},
    {kAnnotations, &CatalogSection::Annotations},
}};

// No catalog needs entities; this keeps a hostile internal entity from growing without bound.
constexpr int kEntityExpansionLimit = 1024;

bool IsXmlChar(char16_t c)
{
    return c == u'\t' || c == u'\n' || c == u'\r' || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD);
}

// The text without the characters that XML 1.0 cannot carry (control characters other than tab,
// line feed and carriage return, unpaired surrogates, U+FFFE and U+FFFF).
QString XmlSafe(const QString& text)
{
    QString safe;
    bool changed = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            if (changed)
                safe.append(text.mid(i, 2));
            ++i;
            continue;
        }
        const bool keep = IsXmlChar(c) && !QChar::isSurrogate(c);
        if (!keep && !changed) {
            safe = text.left(i);
            changed = true;
        }
        if (keep && changed)
            safe.append(QChar(c));
    }
    return changed ? safe : text;
}

// A text as the file carries it: XML-safe, with line feeds for line ends, as a parser would
// read them anyway.
QString XmlText(const QString& text)
{
    QString safe = XmlSafe(text);
    if (safe.contains(u'\r')) {
        safe.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        safe.replace(u'\r', u'\n');
    }
    return safe;
}

int EnsembleFromText(QStringView text)
{
    return text == kTrue || text == u"1" || text == u"-1" ? kEnsembleTrue : 0;
}

void WriteSection(QXmlStreamWriter& xml, const CatalogSection& section)
{
    std::array<QString, kSectionTexts.size()> texts;
    bool empty = true;
    for (size_t i = 0; i < texts.size(); ++i) {
        texts[i] = XmlText(section.*kSectionTexts[i].member);
        empty = empty && texts[i].isEmpty();
    }
    if (empty)
        return;
    xml.writeStartElement(kSection);
    xml.writeAttribute(kEnsemble, section.Ensemble != 0 ? kTrue : kFalse);
    xml.writeAttribute(kIndex, QString::number(section.Index));
    for (size_t i = 0; i < texts.size(); ++i) {
        if (!texts[i].isEmpty())
            xml.writeTextElement(kSectionTexts[i].element, texts[i]);
    }
    xml.writeEndElement();
}

void WriteFile(QXmlStreamWriter& xml, const CatalogFile& file)
{
    xml.writeStartElement(kFile);
    xml.writeAttribute(kName, XmlSafe(file.Name));
    xml.writeAttribute(kPath, XmlSafe(file.Path));
    xml.writeAttribute(kModified, CatalogXml::ModifiedText(file.Modified));
    const QString footnote = XmlText(file.Footnote);
    if (!footnote.isEmpty())
        xml.writeAttribute(kFootnote, footnote);
    for (const CatalogSection& section : file.Sections)
        WriteSection(xml, section);
    xml.writeEndElement();
}

// A name that stays inside its folder: not empty, no "/", not "." or "..".
bool IsPlainFileName(const QString& name)
{
    return !name.isEmpty() && !name.contains(u'/') && name != u"." && name != u"..";
}

// A folder as the catalog writes it: without ".", ".." or empty components.
bool IsCleanFolder(const QString& path) { return !path.isEmpty() && QDir::cleanPath(path) == path; }

// The character data of the element and of its descendants. Read without recursion, so that no
// depth of nesting can exhaust the stack.
QString ElementText(QXmlStreamReader& xml)
{
    QString text;
    for (int depth = 1; depth > 0 && !xml.atEnd();) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: ++depth; break;
        case QXmlStreamReader::EndElement: --depth; break;
        case QXmlStreamReader::Characters: text += xml.text(); break;
        default: break;
        }
    }
    return text;
}

// Reads a SECTION element; `position` is its place among the file's SECTION elements, the index
// of a section whose element names none.
CatalogSection ReadSection(QXmlStreamReader& xml, int position)
{
    CatalogSection section;
    const QXmlStreamAttributes attributes = xml.attributes();
    section.Ensemble = EnsembleFromText(attributes.value(kEnsemble));
    bool valid = false;
    const int index = attributes.value(kIndex).toInt(&valid);
    section.Index = valid && index >= 0 ? index : position;

    std::array<bool, kSectionTexts.size()> seen{};
    while (xml.readNextStartElement()) {
        size_t i = 0;
        while (i < kSectionTexts.size() && xml.name() != kSectionTexts[i].element)
            ++i;
        if (i == kSectionTexts.size() || seen[i]) {
            xml.skipCurrentElement();
            continue;
        }
        seen[i] = true;
        section.*kSectionTexts[i].member = ElementText(xml);
    }
    return section;
}

// Reads a FILE element and keeps it in `read` when it names a file under a catalog folder.
void ReadFile(QXmlStreamReader& xml, const CatalogFolderList& folders,
              std::vector<std::pair<QString, CatalogFile>>& read)
{
    CatalogFile file;
    const QXmlStreamAttributes attributes = xml.attributes();
    const bool named = attributes.hasAttribute(kName) && attributes.hasAttribute(kPath);
    file.Name = attributes.value(kName).toString();
    file.Path = attributes.value(kPath).toString();
    file.Modified = CatalogXml::ModifiedFromText(attributes.value(kModified).toString());
    file.Footnote = attributes.value(kFootnote).toString();
    int position = 0;
    while (xml.readNextStartElement()) {
        if (xml.name() == kSection)
            file.Sections.push_back(ReadSection(xml, position++));
        else
            xml.skipCurrentElement();
    }
    if (!named || !IsPlainFileName(file.Name) || !IsCleanFolder(file.Path) || folders.FolderCovering(file.Path) < 0)
        return;
    QString fullPath = CatalogFullPath(file.Path, file.Name);
    if (!QFileInfo(fullPath).isFile())
        return;
    read.emplace_back(std::move(fullPath), std::move(file));
}

} // namespace

namespace CatalogXml {

QByteArray Write(const CatalogIndex& index)
{
    QByteArray document(kDeclaration);
    QBuffer buffer(&document);
    buffer.open(QIODevice::WriteOnly | QIODevice::Append);
    QXmlStreamWriter xml(&buffer);
    xml.writeStartElement(kRoot);
    xml.writeAttribute(kVersion, kVersionValue);
    for (const QString& fullPath : index.SortedPaths())
        WriteFile(xml, *index.Find(fullPath));
    xml.writeEndElement();
    return document;
}

bool Read(const QByteArray& document, const CatalogFolderList& folders, CatalogIndex& index)
{
    QXmlStreamReader xml(document);
    xml.setNamespaceProcessing(false);
    xml.setEntityExpansionLimit(kEntityExpansionLimit);

    // Up to the root: a document type declaration is refused, so that no entity of the file's
    // own is ever expanded.
    while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::StartElement) {
        if (xml.tokenType() == QXmlStreamReader::DTD)
            return false;
    }
    std::vector<std::pair<QString, CatalogFile>> read;
    if (xml.isStartElement()) {
        while (xml.readNextStartElement()) {
            if (xml.name() == kFile)
                ReadFile(xml, folders, read);
            else
                xml.skipCurrentElement();
        }
    }
    // The rest must be well-formed too.
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError())
        return false;
    for (auto& [fullPath, file] : read)
        index.Insert(fullPath, std::move(file));
    return true;
}

QString ModifiedText(qint64 seconds)
{
    const QDateTime local = QDateTime::fromSecsSinceEpoch(seconds);
    return local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODate);
}

qint64 ModifiedFromText(const QString& text)
{
    const QDateTime time = QDateTime::fromString(text, Qt::ISODate);
    return time.isValid() ? time.toSecsSinceEpoch() : 0;
}

} // namespace CatalogXml

// The document archive: the item list, the header and the sections.
#include "model/document/VelmaroDoc.h"

#include "model/document/DrawingMends.h"
#include "model/files/CountLimits.h"
#include "model/files/LegacyHeaderValues.h"
#include "model/files/LoadFlags.h"
#include "model/sections/MeasureSettling.h"
#include "model/sections/Piece.h"
#include "platform/files/Archive.h"

#include <tuple>

void CVelmaroDoc::Serialize(Archive& ar)
{
    const bool withItems = !GetLoadFlag(LoadFlag::OldFormatLoadFlag) && !GetLoadFlag(LoadFlag::TemplateModeFlag);
    if (ar.IsStoring()) {
        // The header stores the last section index as a signed word.
        if (int(m_sections.size()) > kMaxSections)
            throw CountLimitException(CountLimit::Sections);
        const LoadFlagGuard masked(LoadFlag::ProtectedLoadFlag, lockWord != 0 ? 1 : 0);
        if (withItems)
            WriteItems(ar);
        WriteHeader(ar);
        WriteSections(ar);
        return;
    }
    LoadFlagGuard masked(LoadFlag::ProtectedLoadFlag, 0);
    if (withItems)
        ReadItems(ar);
    LegacyHeaderValues legacy;
    ReadHeader(ar, legacy);
    // The header tells whether the note bytes of the bars that follow are masked.
    masked.Set(locked);
    ReadSections(ar, legacy);
    version = kCurrentVersion;
    SetModifiedFlag(false);
    // Whoever read the document keeps its layouts' values as they now are.
    m_storedLayouts.Drop();
}

void CVelmaroDoc::TakeArchivedContent(CVelmaroDoc& loaded)
{
    if (&loaded == this)
        return;
    SwapUnarchived(*this, loaded);
    std::vector<std::unique_ptr<CPiece>> own = std::move(m_sections);
    *this = std::move(loaded);
    loaded.DeleteContents();
    for (size_t i = 0; i < m_sections.size() && i < own.size(); ++i) {
        own[i]->TakeContentOf(*m_sections[i]);
        m_sections[i] = std::move(own[i]);
    }
    m_currentSection = nullptr;
    m_currentSectionIndex = -1;
    if (SetCurrentSection(0))
        m_currentSection->SelectStaff(0);
}

void CVelmaroDoc::SwapUnarchived(CVelmaroDoc& a, CVelmaroDoc& b)
{
    const auto unarchived = [](CVelmaroDoc& doc) {
        return std::tie(doc.m_modified, doc.m_saveCount, doc.m_pathName, doc.lastPrintFile, doc.m_editedText,
                        doc.documentFolder, doc.converted, doc.currentChapterIndex, doc.textTarget, doc.itemsNeedSync,
                        doc.barTextSettings, doc.horizontalScale, doc.verticalScale, doc.m_storedLayouts);
    };
    auto fieldsOfA = unarchived(a);
    auto fieldsOfB = unarchived(b);
    fieldsOfA.swap(fieldsOfB);
}

void CVelmaroDoc::ReadSections(Archive& ar, const LegacyHeaderValues& legacy)
{
    std::vector<std::unique_ptr<CPiece>> sections = ar.ReadObjectArray<CPiece>();
    if (int(sections.size()) - 1 != legacy.lastSectionIndex)
        throw ArchiveException(ArchiveException::Cause::BadIndex, ar.GetFile().GetFilePath());
    m_sections = std::move(sections);
    m_currentSection = nullptr;
    m_currentSectionIndex = -1;
    UpgradeSections(legacy);
    // A copy this program wrote a moment ago holds what it held, unsettled measures included.
    if (!GetLoadFlag(LoadFlag::ExactCopyFlag))
        SettleSections();
    if (SetCurrentSection(0))
        m_currentSection->SelectStaff(0);
}

void CVelmaroDoc::SettleSections()
{
    for (const auto& section : m_sections) {
        DrawingMends::MendSection(*section);
        MeasureSettling::SettleSection(*section);
    }
}

void CVelmaroDoc::WriteSections(Archive& ar) const
{
    // The object array as Archive::WriteObjectArray writes it, so that a section that holds more
    // than a file can is named.
    ar.WriteCount(m_sections.size());
    for (size_t i = 0; i < m_sections.size(); ++i) {
        try {
            ar.WriteObject(m_sections[i].get());
        } catch (const CountLimitException& e) {
            throw CountLimitException(e.Limit(), int(i) + 1);
        }
    }
}

void CVelmaroDoc::WriteItems(Archive& ar)
{
    const auto& items = GetItems();
    ar << quint32(std::count_if(items.begin(), items.end(), [](const auto& item) { return !item->IsBlank(); }));
    for (const auto& item : items) {
        if (!item->IsBlank())
            ar.WriteObject(item.get());
    }
}

void CVelmaroDoc::ReadItems(Archive& ar)
{
    const quint32 count = ar.ReadDWord();
    for (quint32 i = 0; i < count; ++i) {
        std::unique_ptr<CVelmaroCntrItem> item = ar.ReadObject<CVelmaroCntrItem>();
        if (!item)
            throw ArchiveException(ArchiveException::Cause::BadIndex);
        m_items.push_back(std::move(item));
    }
}

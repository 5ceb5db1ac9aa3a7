// The document's embedded items and their synchronisation with the text being edited.
#include "model/document/VelmaroDoc.h"

#include "model/document/EditedText.h"
#include "model/document/TextTarget.h"

#include <algorithm>

CVelmaroCntrItem* CVelmaroDoc::CreateClientItem(QByteArray objectData)
{
    // The list holds pointers to the items, so the address returned stays valid when the list
    // grows, until the item itself is erased.
    m_items.push_back(std::make_unique<CVelmaroCntrItem>(std::move(objectData)));
    return m_items.back().get();
}

void CVelmaroDoc::DeleteItem(CVelmaroCntrItem* item)
{
    std::erase_if(m_items, [item](const auto& held) { return held.get() == item; });
}

// Brings the list up to date first when a sync is pending. LookupItem and StaffLineItem read it as
// it stands.
const std::vector<std::unique_ptr<CVelmaroCntrItem>>& CVelmaroDoc::GetItems()
{
    if (itemsNeedSync)
        SyncEmbeddedItems();
    return m_items;
}

CVelmaroCntrItem* CVelmaroDoc::LookupItem(quint64 itemId) const
{
    const auto it = std::find_if(m_items.begin(), m_items.end(),
                                 [itemId](const auto& item) { return item->Id() == itemId; });
    return it != m_items.end() ? it->get() : nullptr;
}

const CVelmaroCntrItem* CVelmaroDoc::StaffLineItem(int section, int staff) const
{
    const auto it = std::find_if(m_items.begin(), m_items.end(),
                                 [&](const auto& item) { return item->IsOnStaffLine(section, staff); });
    return it != m_items.end() ? it->get() : nullptr;
}

// Works in three passes: items that belong to other texts are marked found, then those whose
// objects are still in the edited text, and whatever stays unmarked is erased.
void CVelmaroDoc::SyncEmbeddedItems()
{
    if (m_editedText) {
        // The edited text's own place, not the document's text target, which the drawing of staff
        // pictures changes while a text is open.
        const int target = m_editedText->TextTarget();
        const int section = m_editedText->SectionIndex();
        currentChapterIndex = m_editedText->ChapterIndex();
        // An item's index is a chapter number in chapter-bound texts and otherwise the section
        // number.
        const int ownIndex = IsChapterBound(target) ? currentChapterIndex : section;
        for (const auto& item : m_items) {
            // With the end text of section 2 open, an item at the end of section 3 is in another
            // text and is kept, while one with index 2 must be met again below.
            const bool otherText = item->textTarget != target ||
                                   ((item->textTarget == TextTargetSectionEnd ||
                                     item->textTarget == TextTargetSectionBeginning) &&
                                    item->index != section) ||
                                   (IsChapterBound(item->textTarget) && item->index != currentChapterIndex);
            // An item of the edited text without an object has nothing to lose from the text.
            item->found = otherText || item->IsBlank();
        }
        for (int i = 0; i < m_editedText->ObjectCount(); ++i) {
            const std::optional<EditedText::Object> object = m_editedText->GetObject(i);
            if (!object)
                continue;
            CVelmaroCntrItem* item = LookupItem(object->itemId);
            if (!item) {
                item = CreateClientItem(object->objectData);
                // Without this the next sync would not recognise the object and would create a
                // second item for it.
                m_editedText->BindObject(i, item->Id());
            }
            item->found = true;
            item->width = object->width;
            item->height = object->height;
            item->position = object->position;
            // Target and index are set for known items too, so an item whose object turns up in
            // this text now belongs here.
            item->textTarget = quint8(target);
            item->index = ownIndex;
        }
        // An item still being created may have no object in the text yet, so it is spared.
        std::erase_if(m_items, [](const auto& item) { return !item->found && !item->beingCreated; });
    }
    itemsNeedSync = 0;
}

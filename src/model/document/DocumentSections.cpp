// The document's sections: making one current, deleting, inserting, moving them, and inserting
// the sections of another document, with the section indexes of the embedded items kept in step.
#include "model/document/VelmaroDoc.h"

#include "model/files/CountLimits.h"
#include "model/document/DocumentStringIds.h"
#include "model/files/LoadFlags.h"
#include "model/sections/Piece.h"
#include "model/document/ProgramFolder.h"
#include "model/document/TextTarget.h"
#include "platform/services/MessageService.h"
#include "platform/strings/StringIds.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// A blank section whose first bar carries the tempo mark of a new section.
std::unique_ptr<CPiece> BlankSection()
{
    // A new CPiece already has a bar 0 to select; only its tempo and beat code are set here.
    auto section = std::make_unique<CPiece>(QString(), QString(), QString());
    CBar* bar = section->SelectBar(0);
    bar->tempo = CVelmaroDoc::kNewSectionTempo;
    bar->beatCode = CBar::kDefaultBeatCode;
    return section;
}
} // namespace

// Throws on a bad index, whereas SetCurrentSection answers it with null and leaves the current
// section as it was.
CPiece& CVelmaroDoc::GetSection(int index) const
{
    if (index < 0 || index > GetLastSectionIndex())
        throw InvalidArgumentException(QStringLiteral("section %1").arg(index));
    return *m_sections[size_t(index)];
}

CPiece* CVelmaroDoc::SetCurrentSection(int index)
{
    if (index < 0 || index > GetLastSectionIndex())
        return nullptr;
    // Index and pointer name the same section and have to change together.
    m_currentSectionIndex = index;
    m_currentSection = m_sections[size_t(index)].get();
    return m_currentSection;
}

void CVelmaroDoc::DeleteContents()
{
    m_items.clear();
    m_sections.clear();
    m_sections.shrink_to_fit();
    m_currentSectionIndex = -1;
    m_currentSection = nullptr;
}

// Renumbers the items bound to sections from first onwards; items of other texts keep their index.
void CVelmaroDoc::ShiftSectionItems(int first, int delta)
{
    for (const auto& item : m_items) {
        if (IsSectionBound(item->textTarget) && item->index >= first)
            item->index += delta;
    }
}

bool CVelmaroDoc::DeleteSection(int index)
{
    if (index < 0 || index > GetLastSectionIndex())
        return false;
    // The section's own items must go before the shift: deleting section 2 moves the items of
    // section 3 down to index 2, where they could no longer be told apart.
    std::erase_if(m_items, [index](const auto& item) { return IsSectionBound(item->textTarget) && item->index == index; });
    ShiftSectionItems(index + 1, -1);
    m_sections.erase(m_sections.begin() + index);
    // The section before the deleted one becomes current, or the new first one when section 0 was
    // deleted.
    m_currentSectionIndex = index == 0 ? 0 : index - 1;
    m_currentSection = m_sections.empty() ? nullptr : m_sections[size_t(m_currentSectionIndex)].get();
    m_sections.shrink_to_fit();
    return true;
}

// Expects an index from 0 to the number of sections, which the callers ensure. The new section
// becomes current and the document is marked modified.
CPiece* CVelmaroDoc::PlaceNewSection(int index, std::unique_ptr<CPiece> section)
{
    m_sections.insert(m_sections.begin() + index, std::move(section));
    SetCurrentSection(index);
    SetModifiedFlag(true);
    // Items of the section that stood at this index, and of those after it, follow their sections
    // up by one. The new section brings no items.
    ShiftSectionItems(index, 1);
    return m_currentSection;
}

// Takes the first section of the default template, or a blank one when the template can't be read.
// Null means that nothing was inserted: the index or count was refused, or the template failed to
// load or was empty.
CPiece* CVelmaroDoc::InsertSection(int index)
{
    if (index < 0 || index > GetLastSectionIndex() + 1
        || !CountLimits::Admit(CountLimit::Sections, qint64(m_sections.size()) + 1))
        return nullptr;
    const QString templatePath = DefaultTemplatePath();
    if (!QFileInfo(templatePath).isReadable())
        return PlaceNewSection(index, BlankSection());

    CVelmaroDoc templateDoc;
    {
        // The inner block limits template mode to this one load.
        const LoadFlagGuard templateMode(LoadFlag::TemplateModeFlag, 1);
        if (!TransferFile(templatePath, templateDoc, Archive::Mode::Load, IDS_FAILED_TO_OPEN_DOCUMENT))
            return nullptr;
    }
    // A template without a section has nothing to give.
    if (templateDoc.m_sections.empty()) {
        ShowMessage(IDS_ARCHIVE_GENERIC);
        return nullptr;
    }
    // Moves the section out of the temporary document, which would otherwise destroy it on return.
    std::unique_ptr<CPiece> section = std::move(templateDoc.m_sections.front());
    section->SelectBar(0);
    return PlaceNewSection(index, std::move(section));
}

CPiece* CVelmaroDoc::AddSection()
{
    if (!m_sections.empty())
        return InsertSection(GetLastSectionIndex() + 1);
    // The first section of an empty document is blank; the template is not consulted.
    return PlaceNewSection(0, BlankSection());
}

bool CVelmaroDoc::MoveSection(int index, bool up)
{
    if ((up && index == 0) || (!up && index == GetLastSectionIndex()))
        return false;
    const int other = up ? index - 1 : index + 1;
    // Called only for their range check: a bad index throws here, before any item or section has
    // been changed.
    GetSection(index);
    GetSection(other);
    for (const auto& item : m_items) {
        // Both directions are swapped in one pass. Two passes would first give both sections'
        // items the same index and then move them all together.
        if (IsSectionBound(item->textTarget) && (item->index == index || item->index == other))
            item->index = item->index == index ? other : index;
    }
    std::swap(m_sections[size_t(index)], m_sections[size_t(other)]);
    // The current section stays current wherever it went.
    if (m_currentSectionIndex == index)
        SetCurrentSection(other);
    else if (m_currentSectionIndex == other)
        SetCurrentSection(index);
    return true;
}

// Loads the file into a temporary document and moves its sections over. Loading and the count
// check come first, so a failure there leaves this document unchanged.
bool CVelmaroDoc::InsertDocument(const QString& path)
{
    CVelmaroDoc other;
    if (path.endsWith(kMidiExtension, Qt::CaseInsensitive)) {
        if (!other.ReadMidiFile(path))
            return false;
    } else {
        // A file without the document extension is read as the old format.
        const LoadFlagGuard oldFormat(LoadFlag::OldFormatLoadFlag,
                                      path.endsWith(kDocumentExtension, Qt::CaseInsensitive) ? 0 : 1);
        if (!TransferFile(path, other, Archive::Mode::Load, IDS_FAILED_TO_OPEN_DOCUMENT))
            return false;
    }
    const int count = int(other.m_sections.size());
    if (!CountLimits::Admit(CountLimit::Sections, qint64(m_sections.size()) + count))
        return false;
    // After the current section; a document without one takes them at its end.
    const int at = std::clamp(m_currentSectionIndex + 1, 0, GetLastSectionIndex() + 1);
    // Syncs pending items while the section numbers are still the old ones, before the shift
    // renumbers them.
    GetItems();
    // With section 1 of 0 to 3 current and three sections coming in, at is 2: items of sections 2
    // and 3 move to 5 and 6, and the incoming 0 to 2 become 2 to 4.
    ShiftSectionItems(at, count);
    for (const auto& item : other.GetItems()) {
        if (!IsSectionBound(item->textTarget))
            continue;
        // The other document owns its items and takes them with it, so each section-bound one is
        // copied. Items of its other texts are left behind.
        CVelmaroCntrItem* copy = CreateClientItem();
        copy->CloneObject(*item);
        copy->index = item->index + at;
        copy->itemVersion = item->itemVersion;
        copy->position = item->position;
        copy->width = item->width;
        copy->height = item->height;
        copy->textTarget = item->textTarget;
    }
    m_sections.insert(m_sections.begin() + at, std::make_move_iterator(other.m_sections.begin()),
                      std::make_move_iterator(other.m_sections.end()));
    // Only emptied pointers remain there after the move.
    other.m_sections.clear();
    // The last inserted section becomes current, so a further insertion follows after it.
    if (count > 0 && SetCurrentSection(at + count - 1))
        m_currentSection->SelectBar(0);
    SetModifiedFlag(true);
    return true;
}

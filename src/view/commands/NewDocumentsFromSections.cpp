// Edit > Sections > Copy Sections in a New Document and File > Extract Parts: new documents made
// from this one's content, carried through in-memory archives, without touching this document.
// Each new document is an ordinary untitled one in its own window, marked modified.
#include "view/CVelmaroView.h"

#include "dialogs/base/CommandIds.h"
#include "model/files/LoadFlags.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffGroup.h"
#include "model/sections/TempoMarkings.h"
#include "model/document/VelmaroDoc.h"
#include "platform/files/Archive.h"
#include "platform/services/MessageService.h"
#include "view/ViewStrings.h"
#include "view/drawing/FootnotePlacement.h"
#include "view/hosts/ViewShell.h"
#include "view/options/ViewDialogs.h"

#include <algorithm>
#include <new>

namespace {
// A part's title: the document's title, the separator and the part's name, at most this long.
constexpr int kMaxPartTitle = 253;
const QString kPartSeparator = QStringLiteral(" - ");
// The kind of staff group whose shown staves make one part together.
constexpr int kPartGroupKind = 3;

// Archives a document into a memory file with a load flag set meanwhile; false when the file
// cannot take it.
bool ArchiveDocument(CVelmaroDoc& doc, MemoryFile& file, LoadFlag flag)
{
    try {
        const LoadFlagGuard guard(flag, 1);
        Archive ar(file, Archive::Mode::Store);
        doc.Serialize(ar);
        return true;
    } catch (const MemoryException&) {
    } catch (const FileException&) {
    } catch (const std::bad_alloc&) {
    }
    return false;
}

// A part's title with the name cut so that the whole stays within kMaxPartTitle, trailing blanks
// removed.
QString PartTitle(const QString& documentTitle, const QString& name)
{
    const int room = std::max(0, kMaxPartTitle - int(documentTitle.size()));
    QString title = documentTitle + kPartSeparator + name.left(room);
    while (title.endsWith(u' '))
        title.chop(1);
    return title;
}

// The last shown staff of staves first..last, or -1.
int LastVisibleStaff(const CPiece& section, int first, int last)
{
    for (int s = std::min(last, section.GetLastStaffIndex()); s >= first; --s) {
        if (s >= 0 && section.IsStaffVisible(s))
            return s;
    }
    return -1;
}

int FirstVisibleStaff(const CPiece& section, int first, int last)
{
    for (int s = std::max(first, 0); s <= std::min(last, section.GetLastStaffIndex()); ++s) {
        if (section.IsStaffVisible(s))
            return s;
    }
    return -1;
}

// Gives every layer of staves first..last the section's tempo markings that it lacks: a marking
// written on another staff alone is drawn over the top staff and played by all, and would leave
// with that staff.
void KeepTempoMarkings(CPiece& section, int first, int last)
{
    for (int m = 0; m <= section.GetLastBarIndex(); ++m) {
        for (int s = first; s <= last; ++s) {
            for (int l = 0; l <= section.Staff(s).lastLayer; ++l) {
                CBar& bar = section.BarAt(s, l, m);
                const std::optional<TempoMarking> marking = TempoMarkings::Of(section, s, l, m);
                if (bar.tempo == 0 && marking) {
                    bar.tempo = marking->tempo;
                    bar.beatCode = marking->beatCode;
                }
            }
        }
    }
}
} // namespace

void CVelmaroView::RegisterNewDocumentHandlers()
{
    OnCommand(ID_EDIT_COPY_SECTIONS_NEW_DOCUMENT, [this] { OnCopySectionsToNewDocument(); });
    OnCommand(ID_FILE_EXTRACT_PARTS, [this] { OnExtractParts(); });
    OnUpdate(ID_EDIT_COPY_SECTIONS_NEW_DOCUMENT, [this](CommandUpdate& u) {
        u.Enable(Document && Document->GetLastSectionIndex() > 0 && !Document->locked && !(Playing && AnimatePlayback)
                 && TextEditorWindow.isNull() && ViewDialogs::Installed());
    });
    // While a section plays its short layers carry padding rests, which the parts would take along.
    OnUpdate(ID_FILE_EXTRACT_PARTS, [this](CommandUpdate& u) { u.Enable(Document && CurrentSection && !Playing); });
}

CVelmaroView* CVelmaroView::NewDocumentFromArchive(MemoryFile& archive, LoadFlag flag)
{
    CVelmaroView* view = ViewShell::Instance().NewDocumentView();
    if (!view || !view->Document) {
        ShowMessage(IDS_FAILED_EMPTY_DOCUMENT, MessageButtons::Ok, MessageIcon::Error);
        return nullptr;
    }
    view->hide();
    archive.Seek(0, FileStream::SeekFrom::Begin);
    CVelmaroDoc loaded;
    {
        const LoadFlagGuard guard(flag, 1);
        Archive ar(archive, Archive::Mode::Load);
        loaded.Serialize(ar);
    }
    view->Document->TakeArchivedContent(loaded);
    return view;
}

void CVelmaroView::ShowNewDocument(CVelmaroView& view)
{
    view.OnInitialUpdate();
    if (PageMode) {
        view.PageMode = 0;
        view.TogglePageMode();
    }
    view.RefreshSectionTabs();
    view.show();
    view.Document->SetModifiedFlag(true);
}

void CVelmaroView::OnCopySectionsToNewDocument()
{
    ViewDialogs* dialogs = ViewDialogs::Installed();
    if (!dialogs || !Document)
        return;
    const std::optional<std::vector<int>> flags = dialogs->SelectSections(this, *Document);
    if (!flags)
        return;
    std::vector<int> chosen;
    for (int i = 0; i < int(flags->size()) && i <= Document->GetLastSectionIndex(); ++i) {
        if ((*flags)[size_t(i)] != 0)
            chosen.push_back(i);
    }
    if (chosen.empty())
        return;
    try {
        // The document's header travels in template form: fonts, page and texts, no music.
        MemoryFile header;
        if (!ArchiveDocument(*Document, header, LoadFlag::TemplateModeFlag)) {
            ShowMessage(IDS_NOT_ENOUGH_MEMORY, MessageButtons::Ok, MessageIcon::Error);
            return;
        }
        CVelmaroView* view = NewDocumentFromArchive(header, LoadFlag::TemplateModeFlag);
        if (!view)
            return;
        CVelmaroDoc& doc = *view->Document;
        doc.DeleteContents();
        // Each chosen section in full, read by its index: this document's current section stays.
        const LoadFlagGuard fullSections(LoadFlag::TemplateModeFlag, 0);
        for (const int index : chosen) {
            MemoryFile file;
            {
                Archive ar(file, Archive::Mode::Store);
                Document->GetSection(index).Serialize(ar);
            }
            CPiece* section = doc.AddSection();
            if (!section)
                break;
            file.Seek(0, FileStream::SeekFrom::Begin);
            Archive ar(file, Archive::Mode::Load);
            section->Serialize(ar);
        }
        ShowNewDocument(*view);
    } catch (const VelmaroException& e) {
        ReportException(e);
    }
}

void CVelmaroView::OnExtractParts()
{
    if (!Document || !CurrentSection)
        return;
    const bool modified = Document->IsModified();
    MemoryFile archive;
    const bool archived = ArchiveDocument(*Document, archive, LoadFlag::OldFormatLoadFlag);
    Document->SetModifiedFlag(modified);
    if (!archived) {
        ShowMessage(IDS_NOT_ENOUGH_MEMORY, MessageButtons::Ok, MessageIcon::Error);
        return;
    }
    const CPiece& source = *CurrentSection;
    const int sectionIndex = EditCaret.Section;
    const QString documentTitle = ViewShell::Instance().DocumentTitle(*this);
    try {
        // A mark the section shows clear of the music stays clear in the part.
        const std::vector<FootnoteMarkRef> clearMarks = ClearFootnoteMarks(*this);
        for (int i = 0; i <= source.GetLastStaffIndex(); ++i) {
            if (!source.IsStaffVisible(i))
                continue;
            CVelmaroView* view = NewDocumentFromArchive(archive, LoadFlag::OldFormatLoadFlag);
            if (!view)
                return;
            CVelmaroDoc& doc = *view->Document;
            for (int k = doc.GetLastSectionIndex(); k >= 0; --k) {
                if (k != sectionIndex)
                    doc.DeleteSection(k);
            }
            doc.SetCurrentSection(0);
            CPiece& part = doc.GetSection(0);
            part.staffGroups.clear();

            QString name = source.Staff(i).name;
            if (name.isEmpty())
                name = FormatCaption(StaffCaptionFormat, {i + 1});
            const QString title = PartTitle(documentTitle, name);

            // The shown staves of a group of kind 3 that starts with this staff make one part.
            int last = i;
            bool grouped = false;
            for (qsizetype g = 0; g < source.staffGroups.size() && !grouped; ++g) {
                const quint32 group = source.staffGroups[g];
                const int first = StaffGroup::FirstStaff(group) - 1;
                const int end = StaffGroup::LastStaff(group) - 1;
                if (StaffGroup::Kind(group) != kPartGroupKind || FirstVisibleStaff(source, first, end) != i)
                    continue;
                last = std::max(LastVisibleStaff(source, i, end), i);
                grouped = true;
            }
            const int firstStaff = i;
            KeepTempoMarkings(part, firstStaff, last);
            for (int d = 0; d < i; ++d)
                part.DeleteStaff(0);
            const int kept = last - i + 1;
            while (part.GetStaffCount() > kept)
                part.DeleteStaff(part.GetLastStaffIndex());
            if (grouped)
                part.staffGroups.push_back(StaffGroup::Make(1, kept, kPartGroupKind));
            i = last;

            ShowNewDocument(*view);
            KeepFootnoteMarksClear(*view, clearMarks, firstStaff);
            ViewShell::Instance().SetDocumentTitle(*view, title);
        }
    } catch (const VelmaroException& e) {
        ReportException(e);
    }
}

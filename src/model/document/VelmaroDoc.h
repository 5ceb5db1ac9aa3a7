// The document: one open score with its document-wide settings, fonts, page and texts.
#pragma once

#include "model/files/CountLimits.h"
#include "model/document/DocumentFont.h"
#include "model/document/StoredLayouts.h"
#include "model/files/GzipMirrorFile.h"
#include "model/document/VelmaroCntrItem.h"
#include "platform/files/Archive.h"
#include "platform/files/CheckedArray.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

class CPiece;
class EditedText;
struct MidiImportRequest;
struct LegacyHeaderValues;

// The table-of-contents settings of a document.
struct TocSettings {
    static constexpr int kDefaultEntrySize = 12;

    // Points.
    int entrySize = kDefaultEntrySize;
    // Kept as read; 1 in new documents.
    int reservedFlag0 = 1;
    int twoColumns = 0;
    int atEnd = 0;
    int generate = 0;
    // Kept as read; 0 in new documents.
    int reservedFlag3 = 0;
    int includeSubtitle = 0;
    int numberedEntries = 0;
    int blankPageAfter = 0;
    int dottedLeaders = 0;
    int solidLeaders = 0;

    bool operator==(const TocSettings&) const = default;
};

// The last settings of the measure attributes' text page; not stored in files.
struct BarTextSettings {
    qint16 y = 0;
    qint16 charSet = 0;
    qint16 style = 0;
    qint16 sizeAndAlignment = 0;
    qint16 weight = 0;
    // Empty until the page was used.
    QString faceName;
};

class CVelmaroDoc {
public:
    static constexpr int kCurrentVersion = 22;
    static constexpr int kMaxSections = CountLimits::kSections;
    static constexpr int kAlternativeLetterCount = 7;
    static constexpr int kLockDataBytes = 8;
    // The tempo mark of the first bar of a new section, beats per minute.
    static constexpr int kNewSectionTempo = 120;
    // The colour of coloured tablature when the profile names none: red.
    static constexpr quint32 kDefaultTablatureColor = 255;
    // Settings of a new document.
    static constexpr int kUnsetMargin = -1;
    static constexpr int kNewNoteSpacing = 100;
    static constexpr int kNewTitleAlignment = 1;
    static constexpr int kNewPageNumberSize = 12;
    static constexpr int kNewNotesFontSize = 8;
    static constexpr int kNewGapStaffToLyrics = 50;
    static constexpr int kNewGapTextToFootnotes = 50;

    // An empty document (no section) with the paper of the application's printer and the
    // tablature colour of the profile.
    CVelmaroDoc();
    CVelmaroDoc(const CVelmaroDoc&) = delete;
    CVelmaroDoc& operator=(const CVelmaroDoc&) = delete;
    ~CVelmaroDoc();

    static const QLatin1StringView kDocumentExtension;
    static const QLatin1StringView kOldDocumentExtension;
    static const QLatin1StringView kTemplateExtension;
    static const QLatin1StringView kMidiExtension;

    // Empties the document and gives it the settings of a new document, one blank section and
    // its fonts from the profile.
    bool OnNewDocument();
    // Deletes every item and every section.
    void DeleteContents();

    // Reads a file by its type (".qv3", ".qv2" as an older document, ".qvt" as a template,
    // ".mid" through the MIDI import) and remembers its folder; false after the reader's own
    // message when it cannot be read, and for other types.
    bool OnOpenDocument(const QString& path);
    enum class SaveResult { Saved, Failed, NeedsName };
    // Writes the document to path through a mirror file. A failure is reported; one that another
    // name avoids (a file of another user, whose owner could not be kept) is reported with the
    // question whether to save under another name, and the answer Yes gives NeedsName.
    SaveResult SaveDocument(const QString& path);
    // SaveDocument, for callers that ask for no other name.
    bool OnSaveDocument(const QString& path) { return SaveDocument(path) == SaveResult::Saved; }
    // File > Save: writes the document to its own file. A document read from a ".qv2" file is
    // written to the ".qv3" file of the same name; when it has no name, or that file exists, the
    // caller asks for a name (File > Save As).
    SaveResult DoFileSave();
    // Reads path into this document in place of its contents, under the load flags in force;
    // false, after the reader's own message and with the document empty, when it cannot be read.
    bool OpenDocumentFile(const QString& path);
    // Opens a document file for reading or writing; none when that fails, with the cause in error.
    static std::unique_ptr<CGzipMirrorFile> GetFile(const QString& path, CGzipFile::OpenFlags flags,
                                                    FileException* error);
    // Reads a MIDI file into the current section through the installed MidiImporter: a file named
    // by the request replaces the section's staves, a memory file appends a staff. False without a
    // current section, and when the import fails (it tells the user why).
    bool ImportMidiFile(const MidiImportRequest& request);

    // Unmodified, a file written takes the layouts' values as read or last saved (StoredLayouts).
    void SetModifiedFlag(bool modified = true);
    bool IsModified() const { return m_modified; }
    // How many times the document was saved: whoever remembers it can tell whether the document
    // was saved since.
    int SaveCount() const { return m_saveCount; }
    const QString& GetPathName() const { return m_pathName; }
    void SetPathName(const QString& path) { m_pathName = path; }
    // The file the document was last printed to in this run; not stored in files.
    QString lastPrintFile;

    // ---- Sections ----
    // The number of sections - 1; -1 when the document has none.
    int GetLastSectionIndex() const { return int(m_sections.size()) - 1; }
    int GetCurrentSectionIndex() const { return m_currentSectionIndex; }
    // The current section, or nullptr when there is none.
    CPiece* GetCurrentSection() const { return m_currentSection; }
    // Section i; the invalid-argument exception outside the sections.
    CPiece& GetSection(int index) const;
    // Section i becomes current and is returned; nullptr, with nothing changed, outside them.
    CPiece* SetCurrentSection(int index);
    // Deletes section i with the items of its texts and staves; section i - 1 (0 for the first)
    // becomes current. False outside the sections.
    bool DeleteSection(int index);
    // A new section at i (0 <= i <= number of sections): a copy of the first section of the
    // default template in the program's folder when that file is readable, else a blank section.
    // It becomes current and the document is modified. nullptr, after a message when the
    // template could not be used or the document holds kMaxSections sections, and for i outside
    // that range.
    CPiece* InsertSection(int index);
    // A section after the last one (a blank one when the document has none).
    CPiece* AddSection();
    // Section i trades places with the one before it (up) or after it; false at the ends.
    bool MoveSection(int index, bool up);
    // Reads another document file (a ".mid" file through the MIDI import, as File > Open reads it)
    // and inserts all its sections, in their order, after the current section; the last one
    // inserted becomes current. False, after the reader's message and with the document unchanged,
    // when the file cannot be read, and after a message when the sections together would pass
    // kMaxSections.
    bool InsertDocument(const QString& path);

    void SetTextTarget(int target) { textTarget = target; }

    // Reads the document archive (unless the load flags leave it out, the item list; then the
    // header and the sections) or writes it in the current version's layout.
    void Serialize(Archive& ar);
    // Takes over what the document archive carries (items, header, sections) from a document
    // read on its own, which is left empty. This document's sections take the content of the
    // loaded ones at the same index, so that whoever points at one keeps a valid section; the
    // current section becomes the first. What no archive carries (file name, modified flag,
    // display scales, the text being edited) stays as it is.
    void TakeArchivedContent(CVelmaroDoc& loaded);

    // Embedded items. A new item of the document, holding the given stored object.
    CVelmaroCntrItem* CreateClientItem(QByteArray objectData = {});
    void DeleteItem(CVelmaroCntrItem* item);
    // The items, first synchronised with the edited text when its objects changed.
    const std::vector<std::unique_ptr<CVelmaroCntrItem>>& GetItems();
    // The items as they stand, not synchronised.
    const std::vector<std::unique_ptr<CVelmaroCntrItem>>& Items() const { return m_items; }
    CVelmaroCntrItem* LookupItem(quint64 itemId) const;
    // The object attached to a staff line of a section, or nullptr.
    const CVelmaroCntrItem* StaffLineItem(int section, int staff) const;
    // The text editor hands its text to the document while it is open (nullptr when it closes).
    void SetEditedText(EditedText* text) { m_editedText = text; }
    // Makes the items of the edited text follow its objects: items of objects that left it are
    // deleted, objects without an item get one.
    void SyncEmbeddedItems();

    // The preface or postscript chapter whose text is being edited.
    int currentChapterIndex = 0;
    // The document format version: the version read, or the current one.
    int version = kCurrentVersion;
    // Non-zero chooses the alternative shape of a French tablature letter.
    std::array<int, kAlternativeLetterCount> alternativeLetters{};

    // The printed page number; "#" stands for the number.
    QString pageNumberString;
    QString footnoteText;
    // The folder of the file that was opened.
    QString documentFolder;
    int footnoteFirstPageOnly = 0;
    // 1 left, 0 right.
    int footnoteLeft = 1;
    int editorialLetters = 0;
    int editorialNotesAtEnd = 0;
    int pageNumberOnTop = 0;
    // Systems equally spaced while less than pageBlankPercent of the page is blank.
    int equalSpacing = 0;
    // The document was read from a ".qv2" file.
    int converted = 0;
    // -1 left, 0 centred, 1 right.
    int pageNumberPosition = 0;
    // Points.
    int pageNumberSize = kNewPageNumberSize;
    int notesFontSize = kNewNotesFontSize;
    // 0..16; 0 = not fixed.
    int systemsPerPage = 0;
    // The text whose embedded items are being handled.
    int textTarget = 0;
    // 0..50.
    int pageBlankPercent = 0;

    // Tenths of a millimetre; -1 = the printer's minimum margin.
    int topMargin = kUnsetMargin;
    int bottomMargin = kUnsetMargin;
    int rightMargin = kUnsetMargin;
    int leftMargin = kUnsetMargin;
    // Tenths of a millimetre.
    int gapTextToFootnotes = kNewGapTextToFootnotes;
    // Percent, 1..200.
    int noteSpacing = kNewNoteSpacing;
    // Tenths of a millimetre.
    int gapBetweenSystems = 0;
    int gapStaffToLyrics = kNewGapStaffToLyrics;
    // Hundredths of a millimetre.
    int gapTitleToStaff = 1500;
    int firstPageNumber = 0;
    // 0 left, 1 centre, 2 right.
    int titleAlignment = kNewTitleAlignment;
    // The lateral margins change sides on even pages.
    int mirroredMargins = 0;
    int breakStavesAtLastBar = 0;
    int systemsAligned = 0;
    // 0 portrait, 1 landscape.
    int orientation = 0;
    int blankPageAfterCover = 1;
    // A framework paper code; with the user-defined bit the width and length give the size.
    quint16 paperSize = 0;
    // Tenths of a millimetre.
    qint16 paperWidth = 0;
    qint16 paperLength = 0;

    DocumentFont titleFont;
    // Tenths of a millimetre, 0..200.
    quint8 gapTitleToSubtitle = 0;
    DocumentFont subtitleFont;
    DocumentFont composerFont;
    DocumentFont tablatureFont;
    // Points.
    int notationFontSize = 12;
    int notationBold = 0;
    DocumentFont lyricsFont;
    DocumentFont barFont;
    DocumentFont staffFont;
    // A colour value with red in the low byte.
    quint32 tablatureColor = kDefaultTablatureColor;

    // A locked document cannot be edited; its lock data travel with it.
    int locked = 0;
    int lockWord = 0;
    std::array<quint8, kLockDataBytes> lockData{};

    // Display scale factors of the embedded presentation.
    float horizontalScale = 1.0f;
    float verticalScale = 1.0f;

    // Rich texts of the chapters and their table-of-contents titles; at least one entry each.
    CheckedArray<QString> prefaceChapters{QString()};
    CheckedArray<QString> prefaceTitles{QString()};
    CheckedArray<QString> postscriptChapters{QString()};
    CheckedArray<QString> postscriptTitles{QString()};
    QString coverText;
    QString contentsHeader;
    TocSettings toc;

    // The rich text being edited changed its embedded objects.
    int itemsNeedSync = 0;
    BarTextSettings barTextSettings;

private:
    CVelmaroDoc& operator=(CVelmaroDoc&&) = default;
    // Trades what no archive carries between two documents.
    static void SwapUnarchived(CVelmaroDoc& a, CVelmaroDoc& b);

    // Reads path into doc, or writes doc to path, through the document archive; reports a
    // failure with generalTextId when no more particular text applies. A write that another
    // name would avoid asks for one: otherNameWanted, when given, receives the answer.
    static bool TransferFile(const QString& path, CVelmaroDoc& doc, Archive::Mode mode, int generalTextId,
                             bool* otherNameWanted = nullptr);
    // Makes this a new document of one section holding the MIDI file's import, its staff notation
    // beamed and its repeated tablature signs taken out; false when the import fails.
    bool ReadMidiFile(const QString& path);
    void SetNewDocumentSettings();
    void ReadFontsFromProfile();
    // A document read or made new holds its sections mended as the drawing needs them
    // (DrawingMends) and its measures as the layout settles them (MeasureSettling), so that
    // showing and laying them out later stores nothing; neither marks it modified.
    void SettleSections();

    void WriteItems(Archive& ar);
    void WriteSections(Archive& ar) const;
    void ReadItems(Archive& ar);
    void WriteHeader(Archive& ar) const;
    void ReadHeader(Archive& ar, LegacyHeaderValues& legacy);
    void ReadLock(Archive& ar, LegacyHeaderValues& legacy);
    void ReadFonts(Archive& ar, LegacyHeaderValues& legacy);
    void ReadPage(Archive& ar, LegacyHeaderValues& legacy);
    void ReadPaper(Archive& ar, int version);
    void ReadTexts(Archive& ar);
    void ReadOldTocSettings(Archive& ar);
    void ReadSections(Archive& ar, const LegacyHeaderValues& legacy);
    // Gives the sections of an older file what its header stored for all of them.
    void UpgradeSections(const LegacyHeaderValues& legacy);
    void UpgradeSpacing(const LegacyHeaderValues& legacy);
    // Places a section at index, makes it current and moves the items of later sections on.
    CPiece* PlaceNewSection(int index, std::unique_ptr<CPiece> section);
    // Adds delta to the section index of every item bound to a section at or after first.
    void ShiftSectionItems(int first, int delta);

    bool m_modified = false;
    // The layouts' values as a file holds them while the document is unchanged.
    StoredLayouts m_storedLayouts;
    int m_saveCount = 0;
    QString m_pathName;
    std::vector<std::unique_ptr<CPiece>> m_sections;
    int m_currentSectionIndex = -1;
    CPiece* m_currentSection = nullptr;
    std::vector<std::unique_ptr<CVelmaroCntrItem>> m_items;
    EditedText* m_editedText = nullptr;
};

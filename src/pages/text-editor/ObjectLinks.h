// Keeps the pictures of a document that stand for files outside it up to date (the container's
// side of OLE links and of editing an object in its own program): a linked picture follows its
// file when the document opens and whenever the file changes while it is open, with the link
// commands (update now, change source, break link); a picture opened for editing in the
// desktop's program for its type comes back when that program saves it. A file that changes is
// read again once it has stood still for a moment, so that a file rewritten in place or replaced
// through a temporary file is read whole. A linked file that is missing (or stays missing after a
// change) keeps the last picture, and the user is told so once; when it comes back it is read
// again. One for each open document, shared by its views and its text editor.
#pragma once

#include "platform/gui/rich-text/PictureFiles.h"

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QTimer>

#include <memory>

class CVelmaroCntrItem;
class CVelmaroDoc;
class QTemporaryDir;

class ObjectLinks : public QObject {
    Q_OBJECT
public:
    // A changed file is read once it stood still this long; a file still missing after this many
    // such waits is missing.
    static constexpr int kSettleMilliseconds = 200;
    static constexpr int kMissingWaits = 5;

    // The links of a document, made for it the first time it is asked for.
    static std::shared_ptr<ObjectLinks> For(CVelmaroDoc& doc);
    ~ObjectLinks() override;

    // Watches the files of the document's linked pictures and makes again the pictures whose
    // files changed since they were made.
    void Refresh();

    // The picture made again from its linked file now; false (after a message once for a file
    // that is missing) when nothing changed.
    bool UpdateNow(CVelmaroCntrItem& item);
    // Links the picture to another file; false after a message when that file holds no picture.
    bool ChangeSource(CVelmaroCntrItem& item, const QString& path);
    // Keeps the picture and forgets its file: the picture is embedded from now on.
    void BreakLink(CVelmaroCntrItem& item);
    // Shows the picture as its content, or as the icon of its file's type with the file's name.
    bool ShowAsIcon(CVelmaroCntrItem& item, bool asIcon);
    // Opens the picture in the desktop's program for its type: a linked file itself, an embedded
    // picture as a file of its own that comes back into the item whenever it is saved. False,
    // after a message, when no program could open it.
    bool Edit(CVelmaroCntrItem& item);
    // Whether the item is a picture that Edit and the link commands can work on.
    static bool IsPicture(const CVelmaroCntrItem& item);

signals:
    // An item's picture and size changed: whatever shows the item shows it anew.
    void ItemChanged(quint64 itemId);

private:
    // What a file looked like when it was last looked at.
    struct FileStamp {
        bool exists = false;
        qint64 size = -1;
        qint64 modified = -1;
        bool operator==(const FileStamp&) const = default;
    };
    struct Settling {
        FileStamp stamp;
        int missingWaits = 0;
    };
    static FileStamp StampOf(const QString& path);

    explicit ObjectLinks(CVelmaroDoc& doc);
    void OnFileChanged(const QString& path);
    void OnFolderChanged(const QString& folder);
    // Waits for a changed file to stand still.
    void Settle(const QString& path);
    void OnSettleTimer();
    // Reads a file that stood still into the pictures that come from it.
    void ReadSettled(const QString& path);
    // A linked file stayed missing: its pictures' users hear of it, and its folder is watched
    // for its return.
    void OnMissing(const QString& path);
    // Makes the item's picture again from its source (its linked file); false when that file
    // cannot be read.
    bool Remake(CVelmaroCntrItem& item, bool asIcon, bool reportMissing);
    // The item takes a picture, keeping the scale at which it was shown.
    void Replace(CVelmaroCntrItem& item, const PictureFiles::Picture& picture, bool asIcon);
    void ReportMissing(const CVelmaroCntrItem& item, const QString& path);
    void Watch(const QString& path);
    // Watches the file that is at the path now.
    void Rewatch(const QString& path);
    void WatchFolderOf(const QString& path);

    CVelmaroDoc& m_doc;
    QFileSystemWatcher m_watcher;
    QHash<QString, Settling> m_settling;
    QTimer m_settleTimer;
    std::unique_ptr<QTemporaryDir> m_editFolder;
    // The files of embedded pictures open for editing, by their items.
    QHash<QString, quint64> m_edited;
    // The items whose missing file the user was told of.
    QSet<quint64> m_reportedMissing;
};

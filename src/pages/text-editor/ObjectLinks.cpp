/*
 * Keeps the pictures in a document in step with the files they are linked to or being edited in.
 * Watcher signals lead to Settle, and a timer waits until a file stops changing before ReadSettled
 * or OnMissing handles it. New pictures reach their items through Replace, which also marks the
 * document modified and announces the change. Refresh compares the links with their files
 * directly, while the remaining operations act on one item at the user's request. One instance is
 * shared per document, and it must not outlive that document.
 */
#include "pages/text-editor/ObjectLinks.h"

#include "model/document/VelmaroCntrItem.h"
#include "model/document/VelmaroDoc.h"
#include "pages/text-editor/TextEditorStrings.h"
#include "platform/services/MessageService.h"
#include "platform/strings/StringTable.h"
#include "platform/gui/desktop/DesktopOpener.h"
#include "platform/gui/rich-text/EmbeddedPicture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <cmath>

namespace {

// The document's links while something holds them.
QHash<const CVelmaroDoc*, std::weak_ptr<ObjectLinks>>& Registry()
{
    // Weak pointers keep the registry from holding an instance alive; its users do that through
    // the shared pointers they got from For.
    static QHash<const CVelmaroDoc*, std::weak_ptr<ObjectLinks>> links;
    return links;
}

// What a picture came from; a picture of an earlier version of this program came from a PNG file.
PictureSource SourceOf(const CVelmaroCntrItem& item)
{
    if (std::optional<PictureSource> source = item.Source())
        return *source;
    PictureSource source;
    source.fileName = QStringLiteral("Picture.png");
    source.mimeType = QStringLiteral("image/png");
    return source;
}

bool ShownAsIcon(const CVelmaroCntrItem& item) { return item.DrawAspect() == CVelmaroCntrItem::kIconAspect; }

int Scaled(int size, int before, int after)
{
    // For example, a size of 300 with a change from 200 to 250 gives 375. With nothing to scale
    // from, the new size is taken as it is, which also avoids dividing by zero.
    return before > 0 ? int(std::lround(double(size) * after / before)) : after;
}

} // namespace

std::shared_ptr<ObjectLinks> ObjectLinks::For(CVelmaroDoc& doc)
{
    // An unknown document and an expired entry both give a null pointer here, and the insert below
    // replaces an expired entry.
    if (std::shared_ptr<ObjectLinks> links = Registry().value(&doc).lock())
        return links;
    std::shared_ptr<ObjectLinks> links(new ObjectLinks(doc));
    Registry().insert(&doc, links);
    return links;
}

ObjectLinks::ObjectLinks(CVelmaroDoc& doc) : m_doc(doc)
{
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &ObjectLinks::OnFileChanged);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &ObjectLinks::OnFolderChanged);
    m_settleTimer.setSingleShot(true);
    m_settleTimer.setInterval(kSettleMilliseconds);
    connect(&m_settleTimer, &QTimer::timeout, this, &ObjectLinks::OnSettleTimer);
}

ObjectLinks::~ObjectLinks()
{
    const auto it = Registry().constFind(&m_doc);
    // The entry goes only if it has expired. A live entry under the same document would belong to
    // another instance.
    if (it != Registry().constEnd() && it->expired())
        Registry().erase(it);
}

bool ObjectLinks::IsPicture(const CVelmaroCntrItem& item) { return !item.PictureData().isEmpty(); }

// The watcher can only take a path that exists, and a path already watched is not added twice.
void ObjectLinks::Watch(const QString& path)
{
    if (QFileInfo::exists(path) && !m_watcher.files().contains(path))
        m_watcher.addPath(path);
}

void ObjectLinks::Rewatch(const QString& path)
{
    // The watch follows the file it was set on; a file renamed over the path is another one.
    if (m_watcher.files().contains(path))
        m_watcher.removePath(path);
    Watch(path);
}

// A missing file cannot be watched itself, so its folder is watched to notice its return. If the
// folder is missing too, nothing is watched.
void ObjectLinks::WatchFolderOf(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (QFileInfo(folder).isDir() && !m_watcher.directories().contains(folder))
        m_watcher.addPath(folder);
}

// A missing file gives the default stamp, so two looks in a row at a missing file count as no
// change.
ObjectLinks::FileStamp ObjectLinks::StampOf(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return {};
    return {true, file.size(), file.lastModified().toMSecsSinceEpoch()};
}

void ObjectLinks::Refresh()
{
    for (const auto& held : m_doc.Items()) {
        CVelmaroCntrItem& item = *held;
        if (!item.IsLinked() || !IsPicture(item))
            continue;
        const PictureSource source = SourceOf(item);
        const QFileInfo file(source.link);
        if (!file.exists()) {
            WatchFolderOf(source.link);
            ReportMissing(item, source.link);
            continue;
        }
        Watch(source.link);
        // Any difference counts, not just a newer time, so an older file put back in place is read
        // as well. A picture made from 2000 bytes is remade when the file now has 2048.
        if (file.size() != source.linkSize || file.lastModified().toMSecsSinceEpoch() != source.linkModified)
            Remake(item, ShownAsIcon(item), true);
    }
}

void ObjectLinks::OnFileChanged(const QString& path)
{
    // A file removed is watched again when it comes back (OnFolderChanged).
    Rewatch(path);
    // The signal may come in the middle of a save, so nothing is read yet.
    Settle(path);
}

void ObjectLinks::OnFolderChanged(const QString& folder)
{
    // A linked or edited file of the folder that is back.
    QStringList paths = m_edited.keys();
    for (const auto& held : m_doc.Items()) {
        if (held->IsLinked() && IsPicture(*held))
            paths.append(SourceOf(*held).link);
    }
    // The folder signal does not say which file changed; only files that exist and are not yet
    // watched count as returned. The list is taken once, so a path linked by two items is settled
    // twice, which merely replaces its entry.
    const QStringList watched = m_watcher.files();
    for (const QString& path : std::as_const(paths)) {
        if (QFileInfo(path).absolutePath() == folder && !watched.contains(path) && QFileInfo::exists(path)) {
            Watch(path);
            Settle(path);
        }
    }
}

void ObjectLinks::Settle(const QString& path)
{
    // A further change replaces the entry and restarts the one timer shared by all paths, so a
    // burst of changes to any file puts off the check for all of them.
    m_settling.insert(path, Settling{StampOf(path), 0});
    m_settleTimer.start();
}

void ObjectLinks::OnSettleTimer()
{
    for (auto it = m_settling.begin(); it != m_settling.end();) {
        // The path is copied because erasing the entry below destroys its key.
        const QString path = it.key();
        const FileStamp now = StampOf(path);
        if (now != it->stamp) {
            // Still being written, or gone or back meanwhile.
            *it = Settling{now, 0};
            ++it;
            continue;
        }
        // Programs often save by removing the file and writing it anew, so a missing file gets
        // several waits. If kMissingWaits were 3, two checks would pass and the third would go on
        // to OnMissing. The count rises only while the file is missing.
        if (!now.exists && ++it->missingWaits < kMissingWaits) {
            ++it;
            continue;
        }
        // A path arrives here when its stamp held still for a whole interval, or when its waits
        // have run out.
        it = m_settling.erase(it);
        if (now.exists) {
            Rewatch(path);
            ReadSettled(path);
        } else {
            OnMissing(path);
        }
    }
    // The timer fires once per start, so it is started again while any path is still waiting.
    if (!m_settling.isEmpty())
        m_settleTimer.start();
}

void ObjectLinks::ReadSettled(const QString& path)
{
    // Files opened for editing are looked up first, as their items are embedded and would not be
    // found by link. The item may have been deleted since, in which case the change is dropped.
    if (const auto edited = m_edited.constFind(path); edited != m_edited.constEnd()) {
        CVelmaroCntrItem* item = m_doc.LookupItem(*edited);
        if (!item)
            return;
        const PictureSource before = SourceOf(*item);
        PictureFiles::Options options;
        options.asIcon = ShownAsIcon(*item);
        options.page = before.page;
        // A file that holds no picture now keeps the last one: it is read again when it changes.
        if (const std::optional<PictureFiles::Picture> picture = PictureFiles::FromFile(path, options))
            Replace(*item, *picture, options.asIcon);
        return;
    }
    // Several items may link to the same file, so the search does not stop at the first. A file
    // that cannot be read leaves the old picture in place without a message.
    for (const auto& held : m_doc.Items()) {
        CVelmaroCntrItem& item = *held;
        if (item.IsLinked() && IsPicture(item) && SourceOf(item).link == path)
            Remake(item, ShownAsIcon(item), false);
    }
}

void ObjectLinks::OnMissing(const QString& path)
{
    // From here the folder watch takes over, and OnFolderChanged picks the file up when it
    // returns. An embedded picture whose edited file vanished gets no message, since only linked
    // items are reported.
    WatchFolderOf(path);
    for (const auto& held : m_doc.Items()) {
        if (held->IsLinked() && IsPicture(*held) && SourceOf(*held).link == path)
            ReportMissing(*held, path);
    }
}

// On failure the item is left as it was. On success its missing note is cleared, so that a later
// loss of the file is reported anew.
bool ObjectLinks::Remake(CVelmaroCntrItem& item, bool asIcon, bool reportMissing)
{
    const PictureSource source = SourceOf(item);
    const std::optional<PictureFiles::Picture> picture = PictureFiles::Remake(item.PictureData(), source, asIcon);
    if (!picture) {
        if (reportMissing && source.IsLink())
            ReportMissing(item, source.link);
        return false;
    }
    m_reportedMissing.remove(item.Id());
    Replace(item, *picture, asIcon);
    return true;
}

void ObjectLinks::Replace(CVelmaroCntrItem& item, const PictureFiles::Picture& picture, bool asIcon)
{
    // The picture keeps the scale it was shown at, unless it changes between content and icon.
    const QSize before = PictureSizeHundredths(QImage::fromData(item.PictureData()));
    QSize shown = picture.hundredths;
    if (asIcon == ShownAsIcon(item) && item.width > 0 && item.height > 0) {
        shown = QSize(Scaled(item.width, before.width(), picture.hundredths.width()),
                      Scaled(item.height, before.height(), picture.hundredths.height()));
    }
    // The linked flag follows the new picture's source, so this one call serves linked and
    // embedded pictures alike.
    item.SetObject(CVelmaroCntrItem::PictureObjectData(
        picture.png, asIcon ? CVelmaroCntrItem::kIconAspect : CVelmaroCntrItem::kContentAspect, picture.source.IsLink()));
    item.width = shown.width();
    item.height = shown.height();
    m_doc.SetModifiedFlag();
    emit ItemChanged(item.Id());
}

void ObjectLinks::ReportMissing(const CVelmaroCntrItem& item, const QString& path)
{
    if (m_reportedMissing.contains(item.Id()))
        return;
    // The item is noted before the message appears, so a check that runs while it is open does not
    // report the same item again.
    m_reportedMissing.insert(item.Id());
    ShowMessage(LoadString(IDS_LINK_MISSING).arg(QDir::toNativeSeparators(path)), MessageButtons::Ok,
                MessageIcon::Information);
}

bool ObjectLinks::UpdateNow(CVelmaroCntrItem& item)
{
    if (!item.IsLinked() || !IsPicture(item))
        return false;
    // Asked for, the user hears of a missing file again.
    m_reportedMissing.remove(item.Id());
    return Remake(item, ShownAsIcon(item), true);
}

bool ObjectLinks::ChangeSource(CVelmaroCntrItem& item, const QString& path)
{
    PictureFiles::Options options;
    options.link = true;
    options.asIcon = ShownAsIcon(item);
    options.page = SourceOf(item).page;
    const std::optional<PictureFiles::Picture> picture = PictureFiles::FromFile(path, options);
    // Nothing has been changed yet at this point, so a file that cannot be read leaves the item
    // with its old link.
    if (!picture) {
        ShowMessage(IDS_OBJECT_FAILED, MessageButtons::Ok, MessageIcon::Error);
        return false;
    }
    m_reportedMissing.remove(item.Id());
    Watch(picture->source.link);
    Replace(item, *picture, options.asIcon);
    return true;
}

void ObjectLinks::BreakLink(CVelmaroCntrItem& item)
{
    if (!item.IsLinked())
        return;
    PictureSource source = SourceOf(item);
    // The last picture stays; a source the picture shows only in part comes in when it can be read.
    const std::optional<QByteArray> file = [&]() -> std::optional<QByteArray> {
        QFile linked(source.link);
        return linked.open(QIODevice::ReadOnly) ? std::optional(linked.readAll()) : std::nullopt;
    }();
    // The link is cleared only after the file has been read through it. The size of -1 and time of
    // 0 drop the record of the file that Refresh compares against.
    source.link.clear();
    source.linkSize = -1;
    source.linkModified = 0;
    const bool asIcon = ShownAsIcon(item);
    // An icon, an SVG or a PDF cannot be rebuilt from the PNG shown, so the whole file is embedded
    // with it. If the file could not be opened, the link is broken all the same and the PNG
    // remains.
    if (file && (asIcon || source.mimeType == PictureFiles::kSvgType || source.mimeType == PictureFiles::kPdfType))
        source.data = *file;
    PictureFiles::Picture picture;
    picture.png = PictureChunk::Attach(item.PictureData(), source);
    picture.hundredths = QSize(item.width, item.height);
    picture.source = source;
    Replace(item, picture, asIcon);
}

// False also means that the item already has the wanted look. The new picture takes its own size,
// as the scale of an icon says nothing about that of the content.
bool ObjectLinks::ShowAsIcon(CVelmaroCntrItem& item, bool asIcon)
{
    if (!IsPicture(item) || asIcon == ShownAsIcon(item))
        return false;
    return Remake(item, asIcon, true);
}

bool ObjectLinks::Edit(CVelmaroCntrItem& item)
{
    if (!IsPicture(item))
        return false;
    const PictureSource source = SourceOf(item);
    QString path = source.link;
    // A linked picture is opened in its own file, so saving there returns through the watcher like
    // any other change to it.
    if (item.IsLinked()) {
        Watch(path);
    } else {
        // The folder is made at the first edit and, as QTemporaryDir does by default, deleted with
        // this object. Edits can thus come back only while something holds the instance.
        if (!m_editFolder)
            m_editFolder = std::make_unique<QTemporaryDir>();
        // A folder for each item, so that pictures of the same name do not meet.
        const QString folder = m_editFolder->filePath(QString::number(item.Id()));
        QDir().mkpath(folder);
        path = QDir(folder).filePath(PictureFiles::FileName(source));
        QFile file(path);
        if (!m_editFolder->isValid() || !file.open(QIODevice::WriteOnly)
            || file.write(PictureFiles::FileBytes(item.PictureData(), source)) < 0) {
            ShowMessage(IDS_CANNOT_EDIT_PICTURE, MessageButtons::Ok, MessageIcon::Error);
            return false;
        }
        // Closing writes out what is still buffered, so the other program finds the whole picture.
        file.close();
        // This entry leads ReadSettled from the saved file back to its item. The id is kept rather
        // than a pointer, as the item may be deleted while the other program is open.
        m_edited.insert(path, item.Id());
        Watch(path);
    }
    if (!DesktopOpener::Instance().Open(path)) {
        ShowMessage(IDS_CANNOT_EDIT_PICTURE, MessageButtons::Ok, MessageIcon::Error);
        return false;
    }
    // True means only that the file was opened; the edited picture arrives later through the
    // watcher.
    return true;
}

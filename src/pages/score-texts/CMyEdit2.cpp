/*
 * Shows a picture in a read-only text window and lets the user resize it by dragging its lower
 * right corner. The picture is the document's single character, so its size lives in that
 * character's format. A press near the corner records the point and size, each move resizes from
 * those, and the release ends the drag. While the window has the focus, ResizePicture also
 * converts the size to the item's units and stores it through the host.
 */
#include "pages/score-texts/CMyEdit2.h"

#include "model/document/VelmaroCntrItem.h"
#include "platform/services/ReportedCall.h"
#include "platform/gui/rich-text/RichTextFormats.h"

#include <QMouseEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {
const QString kPictureResource = QStringLiteral("velmaro:picture");
constexpr double kHundredthsPerInch = RichTextFormats::kHundredthsPerInch;
// A stored size changes only by more than this, so that the rounding of a drag does not count.
constexpr int kSizeTolerance = 2;
constexpr int kMaxItemUnits = 1000000;

// Clamped before rounding, so the result fits an int: -5 gives 0, and 2000000 gives 1000000.
int ItemUnits(double units) { return int(std::lround(std::clamp(units, 0.0, double(kMaxItemUnits)))); }

// Selects the character from 0 to 1, the picture inserted by the constructor, so that reading or
// setting the cursor's format acts on it.
QTextCursor PictureCursor(QTextDocument* document)
{
    QTextCursor cursor(document);
    cursor.setPosition(0);
    cursor.setPosition(1, QTextCursor::KeepAnchor);
    return cursor;
}
} // namespace

std::optional<QSize> StaffPictureItemSize(QSize pixels, const StaffPictureScale& scale)
{
    if (scale.dpiX <= 0 || scale.dpiY <= 0)
        return std::nullopt;
    // The picture's size in hundredths of a millimetre as it shows.
    const double width = pixels.width() * kHundredthsPerInch / scale.dpiX;
    // At 96 dpi, 96 pixels are one inch, 2540 hundredths; on a page shown at scale 0.5 the item's
    // size is 5080.
    const double height = pixels.height() * kHundredthsPerInch / scale.dpiY;
    if (scale.pageMode) {
        if (scale.pageScale <= 0)
            return std::nullopt;
        return QSize(ItemUnits(width / scale.pageScale), ItemUnits(height / scale.pageScale));
    }
    // Scroll mode shows it at the edit zoom.
    if (scale.lastFontHeight <= 0 || scale.tablatureSize <= 0)
        return std::nullopt;
    // A tablature size of 10 shown at a font height of 20 gives 0.5, which halves the size seen.
    const double unzoom = double(scale.tablatureSize) / scale.lastFontHeight;
    return QSize(ItemUnits(width * unzoom), ItemUnits(height * unzoom));
}

// A change on one side is enough: 100 to 102 counts as none, 100 to 103 as one.
bool StaffPictureSizeChanged(QSize before, QSize after)
{
    return std::abs(after.width() - before.width()) > kSizeTolerance
           || std::abs(after.height() - before.height()) > kSizeTolerance;
}

CMyEdit2::CMyEdit2(ScoreTextHost& host, quint64 itemId, const QImage& picture, QSize pixels, const QColor& background,
                   QWidget* parent)
    : OverlayTextEdit(background, parent), m_host(host), m_itemId(itemId)
{
    setObjectName(QStringLiteral("StaffPicture"));
    setReadOnly(true);
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setMouseTracking(true);
    QTextDocument* text = document();
    // The image format below names this resource, and the document finds the picture by that name.
    text->addResource(QTextDocument::ImageResource, QUrl(kPictureResource), picture);
    QTextImageFormat image;
    image.setName(kPictureResource);
    // A size with a side of zero or less falls back to the picture's own pixels.
    const QSize size = pixels.isEmpty() ? picture.size() : pixels;
    image.setWidth(size.width());
    image.setHeight(size.height());
    QTextCursor(text).insertImage(image);
    setAlignment(Qt::AlignRight);
}

QSize CMyEdit2::PictureSize() const
{
    const QTextImageFormat image = PictureCursor(document()).charFormat().toImageFormat();
    return {int(image.width()), int(image.height())};
}

QPoint CMyEdit2::PictureCorner() const
{
    // The caret behind the picture stands at its right edge and reaches down to its lower edge.
    // The point is in the viewport's coordinates, as the mouse positions compared with it are.
    QTextCursor after(document());
    after.setPosition(1);
    const QRect caret = cursorRect(after);
    return {caret.left(), caret.bottom()};
}

// Accepting the key without acting on it also keeps it from going on to the parent widget.
void CMyEdit2::keyPressEvent(QKeyEvent* event) { event->accept(); }

void CMyEdit2::inputMethodEvent(QInputMethodEvent* event) { event->accept(); }

void CMyEdit2::mousePressEvent(QMouseEvent* event)
{
    const QPoint corner = PictureCorner();
    if (event->button() == Qt::LeftButton
        && (event->position().toPoint() - corner).manhattanLength() <= kCornerPixels) {
        // ResizePicture stores a size only while the window has the focus.
        setFocus(Qt::MouseFocusReason);
        m_resizing = true;
        m_pressPoint = event->position().toPoint();
        m_pressSize = PictureSize();
        event->accept();
        return;
    }
    OverlayTextEdit::mousePressEvent(event);
}

void CMyEdit2::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_resizing) {
        const bool nearCorner = (event->position().toPoint() - PictureCorner()).manhattanLength() <= kCornerPixels;
        viewport()->setCursor(nearCorner ? Qt::SizeFDiagCursor : Qt::IBeamCursor);
        OverlayTextEdit::mouseMoveEvent(event);
        return;
    }
    // Measured from the press and not from the last move, so rounding does not add up. A picture
    // of 200 by 100 dragged by -250 and 30 becomes 1 by 130.
    const QPoint moved = event->position().toPoint() - m_pressPoint;
    RunReported([&] {
        ResizePicture({std::max(m_pressSize.width() + moved.x(), 1), std::max(m_pressSize.height() + moved.y(), 1)});
    });
    event->accept();
}

void CMyEdit2::mouseReleaseEvent(QMouseEvent* event)
{
    // Clears the flag in the same step. The release that ends a drag is kept from the base class,
    // which was not given the press either.
    if (!std::exchange(m_resizing, false))
        OverlayTextEdit::mouseReleaseEvent(event);
}

void CMyEdit2::ResizePicture(QSize pixels)
{
    QTextCursor picture = PictureCursor(document());
    QTextImageFormat image = picture.charFormat().toImageFormat();
    image.setWidth(pixels.width());
    image.setHeight(pixels.height());
    picture.setCharFormat(image);
    // The item takes the size only from the window the user works in.
    if (!hasFocus())
        return;
    // Looked up by its id at every resize, so an item that is gone is not written to.
    CVelmaroCntrItem* item = m_host.Item(m_itemId);
    const std::optional<QSize> size = StaffPictureItemSize(pixels, m_host.PictureScale());
    // Compares with the size stored last, not the previous move: from 1000, a slow drag stores
    // nothing at 1002 but does at 1003.
    if (!item || !size || !StaffPictureSizeChanged({item->width, item->height}, *size))
        return;
    item->width = size->width();
    item->height = size->height();
    m_host.SetModified();
    m_host.UpdateAllViews();
}

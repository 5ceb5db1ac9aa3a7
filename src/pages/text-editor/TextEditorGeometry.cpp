/*
 * Carries the widths of a printed page from printer pixels to screen pixels and to the ruler's
 * twips, and sizes the rich edit to match. TextEditorPageOf() comes first, OnScreen() scales its
 * result, and RulerPageOf() and RichEditRect() both start from that screen page. Those two take
 * off the same 2 pixels, so ruler and text area agree. The functions keep no state.
 */
#include "pages/text-editor/TextEditorGeometry.h"

#include "model/document/TextTarget.h"
#include "platform/services/MulDiv.h"
#include "platform/gui/device-context/DeviceContext.h"
#include "platform/gui/rich-text/RichTextFormats.h"
#include "render/layout/PageUnits.h"

#include <algorithm>
#include <cmath>

namespace {
using RichTextFormats::kTwipsPerInch;
// Dialog units: a quarter of the font's average character width, an eighth of its height.
constexpr int kHorizontalDialogUnits = 4;
constexpr int kVerticalDialogUnits = 8;
// The rich edit's rectangle in the dialog templates, dialog units.
constexpr int kRectLeft = 6;
constexpr int kRectRight = 545;
constexpr int kRectBottomSingleText = 206;
constexpr int kRectBottomTextAtEnd = 220;
constexpr int kRectBottomChapter = 200;
constexpr int kRectBottomContents = 160;
// The page on the screen is 2 pixels narrower than the rich edit's text area, which leaves room
// for one and a half vertical scroll bars.
constexpr int kPageWidthReduction = 2;
constexpr double kScrollBarShare = 1.5;

// An inch is 254 tenths of a millimetre, so a margin of 254 at 600 dpi is 600 pixels. A negative
// margin becomes 0, which lets the printer's own strip win in TextEditorPageOf().
int MarginPixels(int tenths, int dpi)
{
    return std::max(MulDiv(tenths, dpi, PageUnits::kTenthsOfMillimetrePerInch), 0);
}

int RectBottom(int kind)
{
    switch (kind) {
    case TextTargetSectionEnd: return kRectBottomTextAtEnd;
    case TextTargetPrefaceChapter:
    case TextTargetPostscriptChapter: return kRectBottomChapter;
    case TextTargetContentsHeader: return kRectBottomContents;
    default: return kRectBottomSingleText;
    }
}
} // namespace

int TextEditorPage::LineWidthTwips() const
{
    // At 600 dpi a page of 4800 pixels with margins of 300 leaves 4200 pixels, or 10080 twips.
    // Margins wider than the page give 0 instead of a negative width.
    return dpi > 0 ? MulDiv(std::max(physicalWidth - left - right, 0), kTwipsPerInch, dpi) : 0;
}

std::optional<TextEditorPage> TextEditorPageOf(const DeviceInfo& printer, int leftMargin, int rightMargin)
{
    if (printer.dpiX <= 0)
        return std::nullopt;
    TextEditorPage page;
    page.dpi = printer.dpiX;
    page.physicalWidth = printer.physicalPixels.width();
    const int offset = printer.physicalOffset.x();
    // What remains of the paper beyond the printable area: 4960 - 4720 - 120 leaves a strip of 120
    // pixels.
    const int rightStrip = page.physicalWidth - printer.pixels.width() - offset;
    page.left = std::max({offset, MarginPixels(leftMargin, page.dpi), 0});
    page.right = std::max({rightStrip, MarginPixels(rightMargin, page.dpi), 0});
    return page;
}

TextEditorScreenPage OnScreen(const TextEditorPage& page, double screenDpi)
{
    // Divides by page.dpi, so the page must come from TextEditorPageOf(), which refuses a
    // resolution of 0, and not be a default one.
    const auto pixels = [&](int printerPixels) { return int(std::lround(printerPixels * screenDpi / page.dpi)); };
    TextEditorScreenPage screen;
    screen.pageWidth = pixels(page.physicalWidth);
    screen.left = pixels(page.left);
    screen.right = pixels(page.right);
    // Computed from the twips and not from the rounded margins, so it can differ slightly from
    // pageWidth - left - right.
    screen.lineWidth = int(std::lround(page.LineWidthTwips() * screenDpi / kTwipsPerInch));
    return screen;
}

TextEditorRulerPage RulerPageOf(const TextEditorScreenPage& page, int rulerDpi)
{
    if (rulerDpi <= 0)
        return {};
    const auto twips = [rulerDpi](int pixels) { return MulDiv(pixels, kTwipsPerInch, rulerDpi); };
    return {twips(page.pageWidth - kPageWidthReduction), twips(page.left), twips(page.right)};
}

TextEditorRect RichEditRect(int kind, const TextEditorScreenPage& page, const QFontMetrics& font, int scrollBarExtent)
{
    TextEditorRect rect;
    rect.left = MulDiv(kRectLeft, font.averageCharWidth(), kHorizontalDialogUnits);
    // With a page of 794 pixels and a scroll bar of 17 this is 794 - 2 + 25 = 817; the half pixel
    // is cut off.
    rect.width = page.pageWidth - kPageWidthReduction + int(kScrollBarShare * scrollBarExtent);
    rect.height = MulDiv(RectBottom(kind), font.height(), kVerticalDialogUnits);
    return rect;
}

int TemplateWidth(const QFontMetrics& font)
{
    // 6 + 545 + 6 = 557 units, which is 1114 pixels for an average character width of 8.
    return MulDiv(kRectLeft + kRectRight + kRectLeft, font.averageCharWidth(), kHorizontalDialogUnits);
}


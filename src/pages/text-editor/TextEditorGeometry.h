// The geometry of a text editor: its lines wrap where the printed lines do, between the page's
// left and right margins on the application's printer, and its text area is as wide as the page
// on the screen.
#pragma once

#include <QFontMetrics>
#include <QRect>
#include <QSize>

#include <optional>

struct DeviceInfo;

// The printed page, in the printer's pixels.
struct TextEditorPage {
    int dpi = 0;
    int physicalWidth = 0;
    // The left margin: the larger of the printer's unprintable strip and the document's margin;
    // the right margin likewise.
    int left = 0;
    int right = 0;

    // The printed line width in twips.
    int LineWidthTwips() const;
};

// The page of a printer for a document's left and right margins (tenths of a millimetre; a
// negative margin is the printer's own); none for a printer without a resolution.
std::optional<TextEditorPage> TextEditorPageOf(const DeviceInfo& printer, int leftMargin, int rightMargin);

// The page on a screen of a resolution, in pixels.
struct TextEditorScreenPage {
    int pageWidth = 0;
    int left = 0;
    int right = 0;
    int lineWidth = 0;
};
TextEditorScreenPage OnScreen(const TextEditorPage& page, double screenDpi);

// The page as the ruler shows it, twips at the ruler's resolution: the page on the screen less 2
// pixels, and its margins.
struct TextEditorRulerPage {
    int width = 0;
    int left = 0;
    int right = 0;
};
TextEditorRulerPage RulerPageOf(const TextEditorScreenPage& page, int rulerDpi);

// The rich edit's rectangle in the editor, pixels: its left edge, its width (the page on the
// screen less 2, and one and a half scroll bars) and its height (by the text's kind, in dialog
// units of the editor's font).
struct TextEditorRect {
    int left = 0;
    int width = 0;
    int height = 0;
};
TextEditorRect RichEditRect(int kind, const TextEditorScreenPage& page, const QFontMetrics& font, int scrollBarExtent);

// The width of the editor's dialog template, pixels of the editor's font: the rich edit's
// rectangle with its left edge's room on both sides.
int TemplateWidth(const QFontMetrics& font);

// The editor is never lower than this.
inline constexpr int kMinEditorHeight = 200;


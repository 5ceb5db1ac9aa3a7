// A text of the document as the pages print it: read into a QTextDocument (rich when it begins
// with "{\rtf1", plain otherwise) and laid out once, at the printer's resolution, to a width in
// page units. Every surface draws this one layout, so a text breaks its lines, and the pages
// cut it by its lines, alike on the screen, in the preview and on paper.
#pragma once

#include "platform/gui/device-context/DeviceContext.h"

#include <QImage>
#include <QTextDocument>

#include <utility>
#include <vector>

class QTextCharFormat;

// A character format of a font face (family, character set, pitch and family) and a size in
// points (bounded as PageUnits::BoundedPoints has it); no effects.
QTextCharFormat FontFaceFormat(const QString& face, int charSet, int pitchAndFamily, int points);

// Reads a stored text into a document in place of its text: RTF when it begins with "{\rtf1",
// otherwise plain text in the given format, each line a paragraph. The format's font becomes the
// document's default; a tab where a paragraph sets no stop goes to the default stops.
void ReadStoredText(QTextDocument& document, const QString& text, const QTextCharFormat& plainFormat);

class PageTextDocument {
public:
    // A line of the layout: its top and bottom in the layout's dots, its characters, and where its
    // text begins and ends across the layout's width, in dots.
    struct Line {
        double top = 0;
        double bottom = 0;
        int firstCharacter = 0;
        int endCharacter = 0;
        double textLeft = 0;
        double textRight = 0;
    };

    explicit PageTextDocument(const DeviceInfo& printer);
    PageTextDocument(const PageTextDocument&) = delete;
    PageTextDocument& operator=(const PageTextDocument&) = delete;

    QTextDocument& Document() { return m_document; }
    const QTextDocument& Document() const { return m_document; }

    // Reads a stored text; a plain text takes the given format throughout.
    void Read(const QString& text, const QTextCharFormat& plainFormat);
    // Lays the text out to a width in page units and finds its lines.
    void LayOut(int width);
    bool IsEmpty() const { return m_document.isEmpty(); }
    const std::vector<Line>& Lines() const { return m_lines; }
    int LineCount() const { return int(m_lines.size()); }

    // Lines first up to end: from the first one's top (the text's top for the text's first line)
    // down to the last one's bottom.
    TextRange Range(int firstLine, int endLine) const;
    // Their height in page units.
    int Height(int firstLine, int endLine) const;
    // Where the text's lines begin and end across the width they were laid out to, in page units
    // from its left.
    std::pair<int, int> TextSpan() const;
    // How many lines from firstLine fit into a height in page units.
    int LinesWithin(int firstLine, int height) const;
    // Draws lines first up to end with their top at `top`, from left to right.
    void Draw(DeviceContext& dc, int firstLine, int endLine, int left, int top, int right) const;

private:
    double Top(int line) const;

    // The layout's paint device, of the printer's resolution; it outlives the document.
    QImage m_device;
    QTextDocument m_document;
    std::vector<Line> m_lines;
};

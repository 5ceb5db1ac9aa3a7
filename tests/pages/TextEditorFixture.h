// Text editors over a fake view: a host with a printer of known margins, scripted object dialogs,
// scripted messages and a scratch folder for picture files.
#pragma once

#include "model/sections/Piece.h"
#include "model/document/TextTarget.h"
#include "model/document/VelmaroDoc.h"
#include "pages/text-editor/CText.h"
#include "pages/text-editor/TextCommandIds.h"
#include "pages/text-editor/TextEditorDialogs.h"
#include "pages/text-editor/TextEditorHost.h"
#include "pages/text-editor/TextSelectionFormat.h"
#include "platform/services/MessageService.h"
#include "platform/gui/device-context/InformationContext.h"
#include "platform/gui/rich-text/RtfDocument.h"
#include "support/PngPicture.h"
#include "support/ScratchProfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// A printer of 600 dots per inch, A4 wide: 4960 pixels, of which 4800 print from 80 on.
inline DeviceInfo TestPrinter()
{
    DeviceInfo printer;
    printer.dpiX = 600;
    printer.dpiY = 600;
    printer.pixels = {4800, 6800};
    printer.physicalPixels = {4960, 7016};
    printer.physicalOffset = {80, 108};
    return printer;
}

class FakeTextHost : public TextEditorHost {
public:
    explicit FakeTextHost(CVelmaroDoc& doc) : printer(std::make_unique<InformationContext>(TestPrinter())), m_doc(doc)
    {}

    CVelmaroDoc& Document() override { return m_doc; }
    QWidget* Window() override { return &window; }
    InformationContext* PrinterInformationContext() override { return printerAvailable ? printer.get() : nullptr; }
    int CurrentSectionIndex() const override { return section; }
    void TextEditorClosed(int closedSection) override
    {
        ++closed;
        lastClosedSection = closedSection;
        modifiedWhenClosed = m_doc.IsModified();
    }
    void TextEditorFailed() override { ++failed; }

    QWidget window;
    std::unique_ptr<InformationContext> printer;
    bool printerAvailable = true;
    int section = 0;
    int closed = 0;
    int failed = 0;
    int lastClosedSection = -1;
    bool modifiedWhenClosed = false;

private:
    CVelmaroDoc& m_doc;
};

// The editor, or one without a format bar when the bar cannot be made.
class TestText : public CText {
public:
    using CText::ClipboardData;
    using CText::CText;
    using CText::Paste;

    bool barFails = false;

protected:
    CFormatBar* CreateFormatBar() override { return barFails ? nullptr : CText::CreateFormatBar(); }
};

class ScriptedTextEditorDialogs : public TextEditorDialogs {
public:
    // An answer of Object Properties: what it changes of what the box shows, after Update Now
    // when asked; none cancels.
    struct PropertiesAnswer {
        std::optional<int> scale;
        std::optional<bool> asIcon;
        LinkCommand link = LinkCommand::None;
        QString newSource;
        bool updateNow = false;
    };

    std::optional<InsertChoice> InsertObject(QWidget*) override { return Next(insertObject); }
    std::optional<int> PasteSpecial(QWidget*, const QStringList& entries) override
    {
        pasteSpecialEntries = entries;
        return Next(pasteSpecial);
    }
    std::optional<PropertiesChoice> ObjectProperties(QWidget*, const Properties& shown,
                                                     const std::function<void()>& updateNow) override
    {
        properties = shown;
        objectPropertiesScale = shown.scale;
        const std::optional<PropertiesAnswer> answer = Next(objectProperties);
        if (!answer)
            return std::nullopt;
        if (answer->updateNow)
            updateNow();
        return PropertiesChoice{answer->scale.value_or(shown.scale), answer->asIcon.value_or(shown.asIcon), answer->link,
                                answer->newSource};
    }

    // Insert Object answers with a file, embedded and shown as its content unless told otherwise.
    void InsertFile(const QString& path, bool link = false, bool asIcon = false, int page = 0)
    {
        insertObject.push_back(InsertChoice{path, link, asIcon, page});
    }

    std::deque<std::optional<InsertChoice>> insertObject;
    std::deque<std::optional<int>> pasteSpecial;
    std::deque<std::optional<PropertiesAnswer>> objectProperties;
    QStringList pasteSpecialEntries;
    Properties properties;
    int objectPropertiesScale = 0;

private:
    template <typename T>
    static std::optional<T> Next(std::deque<std::optional<T>>& answers)
    {
        if (answers.empty())
            return std::nullopt;
        std::optional<T> answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

struct TextEditorFixture : ::testing::Test {
    TextEditorFixture()
    {
        doc = std::make_unique<CVelmaroDoc>();
        doc->OnNewDocument();
        doc->AddSection();
        doc->SetCurrentSection(0);
        doc->SetModifiedFlag(false);
        host = std::make_unique<FakeTextHost>(*doc);
        previousDialogs = TextEditorDialogs::Install(std::unique_ptr<TextEditorDialogs>(dialogs));
    }
    ~TextEditorFixture() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TextEditorDialogs::Install(std::move(previousDialogs));
    }

    // Opens an editor of a text; nullptr when it could not be set up.
    TestText* Open(int kind, QString& text, CText::Form form = CText::Form::SingleText, bool barFails = false)
    {
        auto* editor = new TestText(form, *host, QStringLiteral("Lute book - Cover page"), kind, text);
        editor->barFails = barFails;
        return editor->Create() ? editor : nullptr;
    }

    // Closes an editor by its close box and lets it go.
    static void Close(CText* editor)
    {
        QPointer<CText> alive(editor);
        editor->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(alive.isNull()) << "the editor deletes itself";
    }

    // Selects characters from..to of the editor's text.
    static void Select(CText* editor, int from, int to)
    {
        QTextCursor cursor(editor->RichEdit().document());
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        editor->RichEdit().setTextCursor(cursor);
    }

    // An item of the document holding a picture, tied to a text.
    CVelmaroCntrItem* PictureItem(int kind, int index, int position, QSize pixels = {20, 10})
    {
        CVelmaroCntrItem* item = doc->CreateClientItem(CVelmaroCntrItem::PictureObjectData(PngPicture(pixels, Qt::red)));
        item->textTarget = quint8(kind);
        item->index = index;
        item->position = position;
        item->width = pixels.width() * 2540 / 96;
        item->height = pixels.height() * 2540 / 96;
        return item;
    }

    // Writes a picture file of a size and colour in the scratch folder (again, for a file that
    // changes).
    QString WritePicture(const QString& name, QSize size, QColor colour)
    {
        const QString path = files.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(PngPicture(size, colour));
        return path;
    }

    ScratchProfile scratch;
    ScopedScriptedMessages messages;
    QTemporaryDir files;
    std::unique_ptr<CVelmaroDoc> doc;
    std::unique_ptr<FakeTextHost> host;
    ScriptedTextEditorDialogs* dialogs = new ScriptedTextEditorDialogs;
    std::unique_ptr<TextEditorDialogs> previousDialogs;
};

// What the commands set of a text, paragraph by paragraph: the alignment, line spacing and list,
// then each run of characters with its face, size, styles and colours.
inline std::string DescribeFormats(const QTextDocument& document)
{
    std::string out;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const SelectionFormat paragraph = ReadSelectionFormat(QTextCursor(block));
        out += "paragraph align " + std::to_string(int(paragraph.alignment)) + " line "
               + std::to_string(int(paragraph.lineSpacing)) + " list " + std::to_string(int(paragraph.numbering.kind))
               + "/" + std::to_string(int(paragraph.numbering.style)) + "/" + std::to_string(paragraph.numbering.start)
               + "\n";
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCursor run(const_cast<QTextDocument*>(block.document()));
            run.setPosition(fragment.position());
            run.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            const SelectionFormat chars = ReadSelectionFormat(run);
            out += "  '" + fragment.text().toStdString() + "' " + chars.face.family.toStdString() + "/"
                   + std::to_string(chars.face.charset) + " " + std::to_string(chars.heightTwips)
                   + (chars.bold ? " bold" : "") + (chars.italic ? " italic" : "") + " ul"
                   + std::to_string(int(chars.underline)) + " v" + std::to_string(int(chars.vertical)) + " fg"
                   + std::to_string(chars.textColour) + " bg" + std::to_string(chars.backColour) + "\n";
        }
    }
    return out;
}

inline std::string DescribeRtf(const QString& rtf)
{
    QTextDocument document;
    RtfDocument::Read(rtf, document);
    return DescribeFormats(document);
}

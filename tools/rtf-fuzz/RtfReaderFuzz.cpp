// Feeds arbitrary bytes, read as a stored text in code page 1252, to the RTF readers: the plain
// text and the text document. The document is written and read again: nothing may crash, hang
// or read out of bounds, and the writer's output must be stable.
#include "platform/strings/CodePage1252.h"
#include "platform/strings/RtfPlainText.h"
#include "platform/gui/rich-text/RtfDocument.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString rtf = CodePage1252::Decode(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    RtfToPlainText(rtf);
    QTextDocument document;
    RtfDocument::Read(rtf, document);
    const QString written = RtfDocument::Write(document);
    QTextDocument again;
    RtfDocument::Read(written, again);
    if (RtfDocument::Write(again) != written)
        std::abort();
    return 0;
}

// A document's pages as the print job draws them, each on a recording context of the printer,
// checked for ink meeting ink; the pages with faults are saved as pictures to look at. The page
// layout gives the application's printer the document's paper, as printing does; the check leaves
// the printer as it found it, for the documents made after it.
#pragma once

#include "pages/InkCheck.h"
#include "pages/PagePictures.h"

#include "platform/services/PrinterSettings.h"

#include <QFile>

namespace ink_check {

class PrintedInk {
public:
    explicit PrintedInk(CVelmaroDoc& doc) : m_doc(doc), m_content(doc, m_systems), m_engine(doc, m_content) {}
    ~PrintedInk() { ApplicationPrinter() = m_printer; }
    PrintedInk(const PrintedInk&) = delete;
    PrintedInk& operator=(const PrintedInk&) = delete;

    // The faults of every page, one line each; the pictures of the pages that have any are
    // test-artefacts/pages/ink-<name>-<page>.png, the faults of them all ink-<name>.txt.
    QStringList Faults(const QString& name)
    {
        QStringList lines;
        const int pages = m_engine.Repaginate();
        for (int page = 1; page <= pages; ++page) {
            RecordingDeviceContext dc(m_engine.PrinterDevice());
            page_test::DrawPageOn(dc, m_engine, page, nullptr);
            const QStringList faults = PageOverlaps(dc, page, m_outlines, &m_doc);
            if (!faults.isEmpty())
                page_test::SavePagePicture(m_engine, page, QStringLiteral("ink-%1").arg(name));
            lines << faults;
        }
        QFile list(QStringLiteral(VELMARO_TEST_OUTPUT "/pages/ink-%1.txt").arg(name));
        if (!lines.isEmpty() && list.open(QIODevice::WriteOnly | QIODevice::Text))
            list.write(lines.join(u'\n').toUtf8() + '\n');
        else
            list.remove();
        return lines;
    }
    PageEngine& Engine() { return m_engine; }

private:
    const PrinterSettings m_printer = ApplicationPrinter();
    const CVelmaroDoc& m_doc;
    SystemPageContent m_systems;
    DocumentPageContent m_content;
    PageEngine m_engine;
    detail::Outlines m_outlines;
};

// The first faults, to read in a test's failure, and how many there are.
inline std::string Shown(const QStringList& faults)
{
    constexpr qsizetype kShown = 40;
    QString text = faults.mid(0, kShown).join(QStringLiteral("\n  "));
    if (faults.size() > kShown)
        text += QStringLiteral("\n  ... %1 in all").arg(faults.size());
    return text.toStdString();
}

} // namespace ink_check

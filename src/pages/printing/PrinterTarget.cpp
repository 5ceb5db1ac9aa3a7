/*
 * Prints a job's pages through one painter on the printer. Until Begin succeeds, Dc gives a
 * context that measures the printer; from then until End or Abort, it gives one that draws through
 * the painter.
 */
#include "pages/printing/PrinterTarget.h"

#include "platform/files/Exceptions.h"
#include "platform/gui/device-context/PainterDeviceContext.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinter>

PrinterTarget::PrinterTarget(QPrinter& printer) : m_printer(printer), m_measuring(DeviceInfo::Of(printer)) {}

PrinterTarget::~PrinterTarget()
{
    // The context draws through the painter, so it goes before the painter ends.
    m_dc.reset();
    if (m_painter.isActive())
        m_painter.end();
}

DeviceContext& PrinterTarget::Dc() { return m_dc ? static_cast<DeviceContext&>(*m_dc) : m_measuring; }

bool PrinterTarget::Begin()
{
    if (!m_painter.begin(&m_printer))
        return false;
    m_dc = std::make_unique<PainterDeviceContext>(m_painter);
    return true;
}

QString PrinterTarget::WhyNotStarted() const
{
    const QString file = m_printer.outputFileName();
    // A folder's name is the one cause recognised; otherwise the empty text makes the print loop
    // show its general message.
    if (!file.isEmpty() && QFileInfo(file).isDir())
        return FileException(FileException::Cause::IsFolder, file).Message();
    return {};
}

bool PrinterTarget::NewPage() { return m_printer.newPage(); }

bool PrinterTarget::End()
{
    m_dc.reset();
    return m_painter.end();
}

void PrinterTarget::Abort()
{
    // Comes before the painter ends, since ending it would finish the job as if complete.
    m_printer.abort();
    m_dc.reset();
    if (m_painter.isActive())
        m_painter.end();
    // A PDF file cannot take its pages back: the half-written file goes.
    if (m_printer.outputFormat() == QPrinter::PdfFormat && !m_printer.outputFileName().isEmpty())
        QFile::remove(m_printer.outputFileName());
}

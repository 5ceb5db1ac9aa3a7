// The pages of a print job on a QPrinter: a CUPS printer, or a PDF file. The job starts when the
// painter begins on the printer; an aborted job to a PDF file leaves no file behind.
#pragma once

#include "pages/printing/PrintTarget.h"
#include "platform/gui/device-context/InformationContext.h"

#include <QPainter>

#include <memory>

class PainterDeviceContext;
class QPrinter;

class PrinterTarget final : public PrintTarget {
public:
    explicit PrinterTarget(QPrinter& printer);
    ~PrinterTarget() override;
    PrinterTarget(const PrinterTarget&) = delete;
    PrinterTarget& operator=(const PrinterTarget&) = delete;

    DeviceContext& Dc() override;
    bool Begin() override;
    // A PDF file whose name is a folder's.
    QString WhyNotStarted() const override;
    bool NewPage() override;
    bool End() override;
    void Abort() override;

private:
    QPrinter& m_printer;
    QPainter m_painter;
    // The printer measured before the job begins.
    InformationContext m_measuring;
    std::unique_ptr<PainterDeviceContext> m_dc;
};

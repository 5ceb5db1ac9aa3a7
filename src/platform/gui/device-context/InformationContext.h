// Stands in for an information context (CreateIC): a device context of a surface, a printer
// as a rule, that is measured against but never drawn on.
#pragma once

#include "platform/gui/device-context/DeviceContext.h"

class InformationContext : public DeviceContext {
public:
    explicit InformationContext(const DeviceInfo& device) : DeviceContext(device) {}

protected:
    void OutputText(int, int, QStringView, int) override {}
    void OutputPolyline(std::span<const QPoint>) override {}
    void OutputPolygon(std::span<const QPoint>) override {}
    void OutputPath(const QPainterPath&, bool, bool) override {}
    void OutputFillRect(const DcRect&, const Brush&) override {}
    void OutputTextRange(const QTextDocument&, const TextRange&, const DcRect&) override {}
};

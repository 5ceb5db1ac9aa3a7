// A print target for tests: each page of the job drawn on a recording device context of its own,
// the job's start, end or abort kept, and a job that cannot start or a page that fails on demand.
#pragma once

#include "pages/printing/PrintTarget.h"
#include "platform/gui/device-context/RecordingDeviceContext.h"

#include <memory>
#include <vector>

class RecordingPrintTarget : public PrintTarget {
public:
    // A 600-dots-per-inch printer unless given.
    explicit RecordingPrintTarget(const DeviceInfo& device = Printer()) : m_device(device), m_measuring(device) {}

    static DeviceInfo Printer()
    {
        DeviceInfo printer;
        printer.dpiX = printer.dpiY = 600;
        printer.pixels = printer.physicalPixels = QSize(4960, 7016);
        return printer;
    }

    DeviceContext& Dc() override { return pages.empty() || ended || aborted ? m_measuring : *pages.back(); }
    bool Begin() override
    {
        if (refuseJob)
            return false;
        pages.push_back(std::make_unique<RecordingDeviceContext>(m_device));
        return true;
    }
    bool NewPage() override
    {
        if (int(pages.size()) + 1 == failingPage)
            return false;
        pages.push_back(std::make_unique<RecordingDeviceContext>(m_device));
        return true;
    }
    bool End() override
    {
        ended = true;
        return true;
    }
    void Abort() override { aborted = true; }

    // The printer refuses the job; the page (counted from 1 in the job) whose start fails.
    bool refuseJob = false;
    int failingPage = 0;

    std::vector<std::unique_ptr<RecordingDeviceContext>> pages;
    bool ended = false;
    bool aborted = false;

private:
    DeviceInfo m_device;
    RecordingDeviceContext m_measuring;
};

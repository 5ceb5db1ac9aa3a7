// Where the pages of a print job go: a printer (PrinterTarget), or in tests a recording of them.
// A job begins with its first page and ends or is aborted after its last.
#pragma once

#include <QString>

class DeviceContext;

class PrintTarget {
public:
    virtual ~PrintTarget() = default;

    // The context the pages are prepared and drawn on; until the job has begun it only measures.
    virtual DeviceContext& Dc() = 0;
    // Starts the job on its first page; false when the job cannot start.
    virtual bool Begin() = 0;
    // Why the job could not start, when the target knows; empty otherwise.
    virtual QString WhyNotStarted() const { return {}; }
    // Finishes the page drawn and starts the next; false when that failed.
    virtual bool NewPage() = 0;
    // Finishes the job; false when it could not be finished.
    virtual bool End() = 0;
    // Stops the job; what was sent is dropped where the printer can drop it.
    virtual void Abort() = 0;
};

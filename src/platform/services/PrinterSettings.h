// Stands in for the application's printer settings (the framework's DEVMODE and DEVNAMES of the
// chosen printer). When no printer is installed a virtual default printer stands in: A4 paper at
// 600 dots per inch, printing to PDF, so that documents always have a paper to lay out on.
#pragma once

#include "platform/services/PaperCodes.h"

#include <QString>
#include <QtGlobal>

struct PrinterSettings {
    // The framework's orientation codes (a document stores its orientation as code - 1).
    static constexpr qint16 kPortrait = 1;
    static constexpr qint16 kLandscape = 2;
    static constexpr qint16 kA4Width = 2100;
    static constexpr qint16 kA4Length = 2970;
    static constexpr int kVirtualResolution = 600;

    // Empty for the virtual default printer.
    QString deviceName;
    qint16 orientation = kPortrait;
    quint16 paperSize = PaperCode::kA4;
    // Tenths of a millimetre.
    qint16 paperWidth = kA4Width;
    qint16 paperLength = kA4Length;
    // Dots per inch.
    int resolution = kVirtualResolution;

    bool IsVirtual() const { return deviceName.isEmpty(); }
    static PrinterSettings VirtualDefault() { return {}; }
};

// The application's printer: the virtual default printer until the application chooses another.
PrinterSettings& ApplicationPrinter();

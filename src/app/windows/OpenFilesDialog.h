// The multi-select open-file dialog of File > Open and Edit > Insert File, with the filter
// that was chosen last time offered first.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class CMyMultiDocTemplate;
class QWidget;

struct OpenFilesSetup {
    QStringList filters;
    // 1 for the first filter, k for filters[k - 1].
    int filterIndex = 1;
    // The extension of the chosen template's filter, without its dot; empty for the first.
    QString defaultSuffix;

    // The first filter, "All VELMARO files" with the given patterns ("*.qv3;*.qv2"), then one
    // filter per template; `defaultFileType` (the profile's "DefaultFileType") picks the filter
    // offered, the first one when it names none.
    static OpenFilesSetup Make(const QString& firstPatterns, const std::vector<CMyMultiDocTemplate*>& templates,
                               int defaultFileType);
};

struct OpenFilesResult {
    QStringList paths;
    int filterIndex = 1;
};

// Shows the dialog with its title; false when the user cancels it.
bool RunOpenFilesDialog(QWidget* parent, const QString& title, const OpenFilesSetup& setup, OpenFilesResult& result);

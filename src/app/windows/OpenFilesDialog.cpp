/*
 * Builds the filter list of a multi-select open dialog and runs the dialog. Make puts the combined
 * filter first and the templates' filters after it, so filter number k from 2 up belongs to
 * templates[k - 2]. RunOpenFilesDialog turns that number into a list position and back, and leaves
 * the result untouched on cancel.
 */
#include "app/windows/OpenFilesDialog.h"

#include "app/AppStrings.h"
#include "app/windows/CMyMultiDocTemplate.h"
#include "platform/strings/StringTable.h"

#include <QFileDialog>

namespace {
// "All VELMARO files (*.qv3 *.qv2)": the table's label with the patterns actually offered.
QString FirstFilter(const QString& patterns)
{
    QString label = LoadString(IDS_ALL_VELMARO_FILES);
    const qsizetype open = label.indexOf(QStringLiteral(" ("));
    if (open >= 0)
        label.truncate(open);
    // Qt separates the patterns of a filter by spaces, so "*.qv3;*.qv2" becomes "*.qv3 *.qv2".
    return QStringLiteral("%1 (%2)").arg(label, QString(patterns).replace(u';', u' '));
}
} // namespace

OpenFilesSetup OpenFilesSetup::Make(const QString& firstPatterns, const std::vector<CMyMultiDocTemplate*>& templates,
                                    int defaultFileType)
{
    OpenFilesSetup setup;
    setup.filters.append(FirstFilter(firstPatterns));
    for (const CMyMultiDocTemplate* docTemplate : templates)
        setup.filters.append(docTemplate->GetDocString(CMyMultiDocTemplate::filterName));
    // With three templates there are four filters: 2 to 4 are accepted and 3 picks templates[1].
    // Other values keep filter 1 and an empty suffix.
    if (defaultFileType >= 2 && defaultFileType <= setup.filters.size()) {
        setup.filterIndex = defaultFileType;
        setup.defaultSuffix = templates[defaultFileType - 2]->FilterExtension().mid(1);
    }
    return setup;
}

bool RunOpenFilesDialog(QWidget* parent, const QString& title, const OpenFilesSetup& setup, OpenFilesResult& result)
{
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setNameFilters(setup.filters);
    dialog.selectNameFilter(setup.filters.value(setup.filterIndex - 1));
    dialog.setDefaultSuffix(setup.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    result.paths = dialog.selectedFiles();
    result.filterIndex = static_cast<int>(setup.filters.indexOf(dialog.selectedNameFilter())) + 1;
    // A filter that is not in the list gives -1 + 1 = 0, which counts as the first.
    if (result.filterIndex < 1)
        result.filterIndex = 1;
    return true;
}

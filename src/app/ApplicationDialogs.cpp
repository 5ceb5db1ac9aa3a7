#include "app/ApplicationDialogs.h"

#include "app/CVelmaroApp.h"
#include "dialogs/CBarAttribDialog.h"
#include "dialogs/PrinterSetupDialog.h"

std::optional<PaperBackgroundValues> ApplicationDialogs::PaperBackground(QWidget* parent,
                                                                         const PaperBackgroundValues& values)
{
    CPaperDialog dialog(values, parent);
    // The edit windows take every choice at once; Cancel reports the first one again.
    QObject::connect(&dialog, &CPaperDialog::Chosen, &dialog,
                     [this](const PaperBackgroundValues& chosen) { m_app.PaperBack = chosen.paperBack; });
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Values();
}

std::optional<PrinterSettings> ApplicationDialogs::PrinterSetup(QWidget* parent, const PrinterSettings& printer)
{
    return RunPrinterSetupDialog(printer, parent);
}

QStringList ApplicationDialogs::InsertFiles(QWidget*) { return m_app.ChooseInsertFiles(); }

AttributeBox* ApplicationDialogs::MeasureAttributesBox(MeasureBoxHost& host, QWidget* owner)
{
    return new CBarAttribDialog(host, owner, m_app.VirtualScreen);
}

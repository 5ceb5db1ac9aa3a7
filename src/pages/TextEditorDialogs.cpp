/*
 * Asks the user through Qt's file, list and number dialogs, and holds the one set of dialogs in
 * use. Callers reach that set through Instance; Install swaps it and hands the old set to the
 * caller, who then owns it. A cancelled dialog comes back as an empty path or an empty optional,
 * which keeps it apart from a real answer.
 */
#include "pages/TextEditorDialogs.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QImageReader>
#include <QInputDialog>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("TextEditorDialogs", text); }

QString PictureFilter()
{
    // Formats png and jpg give "Pictures (*.png *.jpg)", the form in which QFileDialog expects a
    // filter.
    QStringList patterns;
    const auto formats = QImageReader::supportedImageFormats();
    for (const QByteArray& format : formats)
        patterns.append(QStringLiteral("*.") + QString::fromLatin1(format));
    return Tr("Pictures") + QStringLiteral(" (") + patterns.join(u' ') + QStringLiteral(")");
}

class QtTextEditorDialogs : public TextEditorDialogs {
public:
    QString InsertObject(QWidget* parent) override
    {
        return QFileDialog::getOpenFileName(parent, Tr("Insert Object"), QString(), PictureFilter());
    }

    std::optional<int> PasteSpecial(QWidget* parent, const QStringList& entries) override
    {
        QDialog dialog(parent);
        dialog.setWindowTitle(Tr("Paste Special"));
        auto* list = new QListWidget(&dialog);
        for (const QString& entry : entries) {
            // The text before the first line break becomes the row and the rest its tooltip. Rows
            // keep the order of the entries, so the row number can serve as the index returned.
            auto* item = new QListWidgetItem(entry.section(u'\n', 0, 0), list);
            item->setToolTip(entry.section(u'\n', 1));
        }
        // A row is chosen from the start, so OK works at once. With no entries the current row
        // stays -1, and the result is none even after OK.
        list->setCurrentRow(0);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(list);
        layout->addWidget(buttons);
        if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0)
            return std::nullopt;
        return list->currentRow();
    }

    std::optional<int> ObjectProperties(QWidget* parent, int scale) override
    {
        bool ok = false;
        const int chosen = QInputDialog::getInt(parent, Tr("Object Properties"), Tr("Scale (%):"), scale, kMinScale,
                                                kMaxScale, 1, &ok);
        return ok ? std::optional<int>(chosen) : std::nullopt;
    }
};

std::unique_ptr<TextEditorDialogs>& Current()
{
    // Made at first use, and returned by reference so that Install can replace the pointer itself.
    static std::unique_ptr<TextEditorDialogs> dialogs = std::make_unique<QtTextEditorDialogs>();
    return dialogs;
}

} // namespace

TextEditorDialogs& TextEditorDialogs::Instance() { return *Current(); }

std::unique_ptr<TextEditorDialogs> TextEditorDialogs::Install(std::unique_ptr<TextEditorDialogs> dialogs)
{
    std::unique_ptr<TextEditorDialogs> previous = std::move(Current());
    // The pointer is refilled even for nullptr, because Instance dereferences it without a check.
    Current() = dialogs ? std::move(dialogs) : std::make_unique<QtTextEditorDialogs>();
    return previous;
}

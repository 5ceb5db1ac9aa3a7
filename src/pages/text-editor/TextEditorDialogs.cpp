/*
 * Shows the editor's three modal dialogs with plain Qt widgets and keeps the one set of dialogs
 * that the program uses. A method builds its dialog on the stack, runs it with exec() and reads
 * the widgets after it was accepted; otherwise it returns nullopt. Callers get the set through
 * Instance(), which dereferences the holder inside Current(). Install() swaps what the holder owns
 * and must leave it filled, because Instance() does not check for null.
 */
#include "pages/text-editor/TextEditorDialogs.h"

#include "platform/gui/rich-text/PictureFiles.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QCheckBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

// The box is a child of the dialog and goes away with it. Its two signals end the dialog's exec()
// with Accepted or Rejected, which is what the callers test; they still have to add the box to
// their layout.
QDialogButtonBox* OkCancel(QDialog& dialog)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

class QtTextEditorDialogs : public TextEditorDialogs {
    // Gives tr() to a class that is not a QObject. The translation context is the interface's
    // name, TextEditorDialogs, not the name of this class.
    Q_DECLARE_TR_FUNCTIONS(TextEditorDialogs)

public:
    std::optional<InsertChoice> InsertObject(QWidget* parent) override
    {
        // The widgets are children of this local dialog and are destroyed with it on return, so
        // the answers are copied out into the result before that.
        QDialog dialog(parent);
        dialog.setWindowTitle(tr("Insert Object"));
        auto* path = new QLineEdit(&dialog);
        auto* browse = new QPushButton(tr("&Browse..."), &dialog);
        auto* link = new QCheckBox(tr("&Link to the file"), &dialog);
        link->setToolTip(tr("The picture follows the file whenever the file changes."));
        auto* icon = new QCheckBox(tr("&Display as icon"), &dialog);
        auto* page = new QSpinBox(&dialog);
        // The box counts pages from 1, the result from 0: page 1 is returned as 0, page 9999 as
        // 9998.
        page->setRange(1, 9999);
        auto* pageLabel = new QLabel(tr("&Page of a PDF document:"), &dialog);
        pageLabel->setBuddy(page);
        QObject::connect(browse, &QPushButton::clicked, &dialog, [&dialog, path] {
            // The path typed so far is where the file dialog starts. Cancelling it gives an empty
            // string, which must not wipe out that path.
            const QString chosen = QFileDialog::getOpenFileName(&dialog, tr("Insert Object"), path->text(), PictureFilter());
            if (!chosen.isEmpty())
                path->setText(chosen);
        });
        auto* fileLabel = new QLabel(tr("&File:"), &dialog);
        fileLabel->setBuddy(path);
        auto* file = new QHBoxLayout;
        file->addWidget(fileLabel);
        file->addWidget(path, 1);
        file->addWidget(browse);
        auto* pages = new QHBoxLayout;
        pages->addWidget(pageLabel);
        pages->addWidget(page);
        pages->addStretch();
        auto* layout = new QVBoxLayout(&dialog);
        layout->addLayout(file);
        layout->addWidget(link);
        layout->addWidget(icon);
        layout->addLayout(pages);
        layout->addWidget(OkCancel(dialog));
        // OK with an empty path counts as Cancel. Whether the file exists is not checked here; a
        // typed path is returned as it stands.
        if (dialog.exec() != QDialog::Accepted || path->text().isEmpty())
            return std::nullopt;
        return InsertChoice{path->text(), link->isChecked(), icon->isChecked(), page->value() - 1};
    }

    std::optional<int> PasteSpecial(QWidget* parent, const QStringList& entries) override
    {
        QDialog dialog(parent);
        dialog.setWindowTitle(tr("Paste Special"));
        auto* list = new QListWidget(&dialog);
        for (const QString& entry : entries) {
            // The first line of an entry becomes the row and the rest its tooltip. Constructing
            // the item with the list as parent appends it, so row numbers equal indexes into
            // `entries`.
            auto* item = new QListWidgetItem(entry.section(u'\n', 0, 0), list);
            item->setToolTip(entry.section(u'\n', 1));
        }
        // The first entry is chosen beforehand, so OK works at once. An empty list keeps the row
        // at -1, which gives nullopt below.
        list->setCurrentRow(0);
        QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(list);
        layout->addWidget(OkCancel(dialog));
        if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0)
            return std::nullopt;
        return list->currentRow();
    }

    std::optional<PropertiesChoice> ObjectProperties(QWidget* parent, const Properties& properties,
                                                     const std::function<void()>& updateNow) override
    {
        QDialog dialog(parent);
        dialog.setWindowTitle(tr("Object Properties"));
        auto* scale = new QSpinBox(&dialog);
        // The range has to come before the value: a spin box starts with a maximum of 99 and would
        // cut a scale of 150 down to it.
        scale->setRange(kMinScale, kMaxScale);
        scale->setSuffix(QStringLiteral(" %"));
        scale->setValue(properties.scale);
        auto* scaleLabel = new QLabel(tr("&Scale:"), &dialog);
        scaleLabel->setBuddy(scale);
        auto* icon = new QCheckBox(tr("&Display as icon"), &dialog);
        icon->setChecked(properties.asIcon);
        // For an object that is not a picture the box is disabled but keeps its state, so asIcon
        // comes back as it was passed in.
        icon->setEnabled(properties.picture);
        auto* form = new QFormLayout;
        form->addRow(scaleLabel, scale);
        form->addRow(icon);
        auto* layout = new QVBoxLayout(&dialog);
        layout->addLayout(form);

        // Filled in from the button handlers while exec() runs, so it must outlive the dialog's
        // loop. Its link stays None when the box is closed with OK.
        PropertiesChoice choice;
        // Update Now acts and the box stays open; the other link commands close the box with what
        // it shows.
        if (properties.picture && !properties.linkSource.isEmpty()) {
            auto* link = new QGroupBox(tr("Link"), &dialog);
            auto* source = new QLabel(QDir::toNativeSeparators(properties.linkSource), link);
            source->setTextInteractionFlags(Qt::TextSelectableByMouse);
            source->setWordWrap(true);
            auto* buttons = new QHBoxLayout;
            const auto command = [&](const QString& text, LinkCommand linkCommand) {
                auto* button = new QPushButton(text, link);
                // linkCommand is captured by value because it is a parameter of the helper and is
                // gone by the time of the click. The other captures refer to locals of this
                // method, which live until exec() has returned.
                QObject::connect(button, &QPushButton::clicked, &dialog, [&, linkCommand] {
                    if (linkCommand == LinkCommand::ChangeSource) {
                        choice.newSource = QFileDialog::getOpenFileName(&dialog, tr("Change Source"),
                                                                        properties.linkSource, PictureFilter());
                        // Cancelling the file dialog returns to the open box with no link command
                        // set.
                        if (choice.newSource.isEmpty())
                            return;
                    }
                    choice.link = linkCommand;
                    dialog.accept();
                });
                buttons->addWidget(button);
            };
            auto* update = new QPushButton(tr("&Update Now"), link);
            QObject::connect(update, &QPushButton::clicked, &dialog, [&updateNow] { updateNow(); });
            buttons->addWidget(update);
            command(tr("&Change Source..."), LinkCommand::ChangeSource);
            command(tr("&Break Link"), LinkCommand::BreakLink);
            auto* box = new QVBoxLayout(link);
            box->addWidget(source);
            box->addLayout(buttons);
            layout->addWidget(link);
        }
        layout->addWidget(OkCancel(dialog));
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        choice.scale = scale->value();
        choice.asIcon = icon->isChecked();
        return choice;
    }

private:
    static QString PictureFilter()
    {
        return tr("Pictures and PDF documents") + QStringLiteral(" (") + PictureFiles::FilePatterns().join(u' ')
               + QStringLiteral(")");
    }
};

// The holder is made at the first call, so it does not depend on the order in which static objects
// are initialized. It is returned by reference so that Install() can replace its content.
std::unique_ptr<TextEditorDialogs>& Current()
{
    static std::unique_ptr<TextEditorDialogs> dialogs = std::make_unique<QtTextEditorDialogs>();
    return dialogs;
}

} // namespace

TextEditorDialogs& TextEditorDialogs::Instance() { return *Current(); }

std::unique_ptr<TextEditorDialogs> TextEditorDialogs::Install(std::unique_ptr<TextEditorDialogs> dialogs)
{
    std::unique_ptr<TextEditorDialogs> previous = std::move(Current());
    // The holder is empty after the move above and is filled again here, with Qt's dialogs when
    // null was passed. The caller owns the previous set and can hand it back to Install() later;
    // references from Instance() to that set last as long as the caller keeps it.
    Current() = dialogs ? std::move(dialogs) : std::make_unique<QtTextEditorDialogs>();
    return previous;
}

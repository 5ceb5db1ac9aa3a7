/*
 * Builds the About box: the application's icon at the left, version text and legal notice beside
 * it, an OK button below. VersionText is static and needs no dialog to be made.
 */
#include "app/startup/CAboutDlg.h"

#include "app/AppStrings.h"
#include "platform/strings/StringTable.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kIconSize = 32;
} // namespace

// The legal notice goes through tr as a source text, so it appears unchanged when no translation
// exists for it.
CAboutDlg::CAboutDlg(const QVersionNumber& fileVersion, const QString& legalNotice, QWidget* parent)
    : QDialog(parent),
      m_version(new QLabel(VersionText(fileVersion), this)),
      m_legalNotice(new QLabel(tr(legalNotice.toUtf8().constData()), this))
{
    setWindowTitle(tr("About Velmaro"));
    auto* icon = new QLabel(this);
    icon->setPixmap(QApplication::windowIcon().pixmap(kIconSize, kIconSize));
    auto* texts = new QVBoxLayout;
    texts->addWidget(m_version);
    texts->addWidget(m_legalNotice);
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(texts);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
    // Ties the dialog to its size hint, so it fits its texts and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString CAboutDlg::VersionText(const QVersionNumber& fileVersion)
{
    return LoadString(IDS_ABOUT_PROGRAM_VERSION)
        + tr("%1.%2\nBuild %3 - Revision %4")
              .arg(fileVersion.segmentAt(0))
              .arg(fileVersion.segmentAt(1))
              .arg(fileVersion.segmentAt(2))
              .arg(fileVersion.segmentAt(3));
}

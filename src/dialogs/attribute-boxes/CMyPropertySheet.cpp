#include "dialogs/attribute-boxes/CMyPropertySheet.h"

#include "platform/strings/StringIds.h"
#include "platform/strings/StringTable.h"
#include "platform/gui/desktop/HelpRequest.h"

#include <QKeyEvent>
#include <QTabWidget>
#include <QVBoxLayout>

CMyPropertySheet::CMyPropertySheet(QWidget* parent) : QDialog(parent), m_pages(new QTabWidget(this))
{
    // The tabs show whole: the window grows to them rather than scrolling them out of sight.
    m_pages->setUsesScrollButtons(false);
    setWindowTitle(LoadString(IDS_APP_TITLE));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
}

int CMyPropertySheet::AddPage(QWidget* page, const QString& title) { return m_pages->addTab(page, title); }

void CMyPropertySheet::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::HelpContents)) {
        OnHelpInfo();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CMyPropertySheet::OnHelpInfo() { SendHelpRequest(); }

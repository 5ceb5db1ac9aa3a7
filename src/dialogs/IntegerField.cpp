/*
 * Parses into a local first, so the caller's value changes only on success; empty and overflowing
 * text is refused like any other non-number.
 */
#include "dialogs/IntegerField.h"

#include "dialogs/DialogStringIds.h"
#include "platform/MessageService.h"

#include <QLineEdit>

bool ReadIntegerField(QLineEdit& field, int& value)
{
    bool ok = false;
    const int typed = field.text().trimmed().toInt(&ok);
    if (!ok) {
        ShowMessage(IDS_PARSE_INT);
        field.setFocus();
        field.selectAll();
        return false;
    }
    value = typed;
    return true;
}

/*
 * Tests a typed integer against limits that are themselves allowed: IntegerInRange answers
 * silently, and ReadIntegerInRange adds the refusal.
 */
#include "dialogs/IntegerRangeField.h"

#include "dialogs/FieldStringIds.h"
#include "platform/MessageService.h"
#include "platform/StringTable.h"

#include <QLineEdit>

std::optional<int> IntegerInRange(const QLineEdit& field, int lowest, int highest)
{
    bool ok = false;
    const int typed = field.text().trimmed().toInt(&ok);
    if (!ok || typed < lowest || typed > highest)
        return std::nullopt;
    return typed;
}

bool ReadIntegerInRange(QLineEdit& field, int lowest, int highest, int& value)
{
    const std::optional<int> typed = IntegerInRange(field, lowest, highest);
    if (!typed) {
        // Each arg fills the lowest-numbered placeholder left, so the lower limit must come first.
        ShowMessage(LoadString(IDS_PARSE_INT_RANGE).arg(lowest).arg(highest));
        field.setFocus();
        field.selectAll();
        return false;
    }
    value = *typed;
    return true;
}

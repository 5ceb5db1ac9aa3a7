#include "render/PaintMessages.h"

#include "platform/services/MessageService.h"

#include <utility>

void PaintMessages::ShowAll()
{
    // Taken first, so that a paint started by a box collects into an empty list.
    const QStringList texts = std::exchange(m_texts, {});
    for (const QString& text : texts)
        ShowMessage(text, MessageButtons::Ok, MessageIcon::Warning);
}

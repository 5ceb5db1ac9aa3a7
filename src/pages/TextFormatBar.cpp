/*
 * Stands in for a format bar by answering from the state last passed to ShowSelection.
 */
#include "pages/TextFormatBar.h"

#include "pages/TextCommandIds.h"

EmptyFormatBar::EmptyFormatBar(QWidget* parent) : QToolBar(parent)
{
    setObjectName(QStringLiteral("FormatBar"));
    setProperty("controlId", kBarId);
}

QString EmptyFormatBar::FontText() const { return m_shown.face.family; }

QString EmptyFormatBar::SizeText() const
{
    // 240 twips read "12" and 210 read "10.5"; a height of 0, for mixed sizes, reads as empty.
    return m_shown.heightTwips > 0 ? QString::number(m_shown.heightTwips / double(RichTextFormats::kTwipsPerPoint)) : QString();
}

int EmptyFormatBar::ButtonColour(int command) const
{
    // A command other than the background colour gets the text colour.
    return command == ID_TEXT_BACK_COLOR ? m_shown.backColour : m_shown.textColour;
}

// The push button of a window by the text it shows, mnemonic included, for tests that click it as
// the user does.
#pragma once

#include <QPushButton>
#include <QWidget>

inline QPushButton* ButtonByText(const QWidget& window, const QString& text)
{
    const auto buttons = window.findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// Messages that drawing raises while it paints, shown only when the paint is over: a modal box
// opened inside a paint could start another paint of the same window.
#pragma once

#include <QString>
#include <QStringList>

class PaintMessages {
public:
    void Add(const QString& text) { m_texts << text; }
    bool IsEmpty() const { return m_texts.isEmpty(); }
    const QStringList& Texts() const { return m_texts; }
    // Shows every collected message through the message service (a warning with an OK button),
    // in the order raised, and forgets them.
    void ShowAll();

private:
    QStringList m_texts;
};

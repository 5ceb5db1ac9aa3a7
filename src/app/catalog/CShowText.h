// A small window that shows a section's annotations, read-only, one line per line of text.
#pragma once

#include <QDialog>

class QPlainTextEdit;

class CShowText : public QDialog {
    Q_OBJECT
public:
    explicit CShowText(const QString& text, QWidget* parent = nullptr);

    QString Text() const;

    // Annotations as the window shows them: one line per non-empty line, whatever the line ends.
    static QString AnnotationLines(const QString& annotations);

private:
    QPlainTextEdit* m_text;
};

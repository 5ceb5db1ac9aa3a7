// The "Section annotations" dialog: the annotation of a section as plain text of several lines.
#pragma once

#include "dialogs/base/ModalDialog.h"

#include <QString>

class QPlainTextEdit;

class CAnnotationText : public ModalDialog {
    Q_OBJECT
public:
    explicit CAnnotationText(QWidget* parent = nullptr);

    // Set by the opener before the dialog shows; holds the edited text after OK. Cancel, Esc and
    // the close box leave it as it was.
    QString Text;

    QPlainTextEdit* Editor() const { return m_editor; }

    void accept() override;

protected:
    void OnInitDialog() override;

private:
    QPlainTextEdit* m_editor;
};

// An edit field with its up-down control for a number within limits, as the attribute pages use
// them: typed text is taken as it stands, and a number beyond a limit is rewritten as the limit
// (a typed 3000 in a field that ends at 2500 shows and gives 2500), where a spin box would refuse
// the keystroke. An empty field or a lone "-" waits for more typing.
#pragma once

#include <QWidget>

#include <optional>

class QLineEdit;
class UpDownControl;

class ClampedNumberEdit : public QWidget {
    Q_OBJECT
public:
    ClampedNumberEdit(int editId, int spinId, int minimum, int maximum, QWidget* parent = nullptr);

    // Shows a value without reporting it.
    void SetValue(int value);
    // The number the field shows, none while it shows none.
    std::optional<int> Value() const;
    QLineEdit* Edit() const { return m_edit; }
    UpDownControl* Spin() const { return m_spin; }

    // The leading signed number of a text ("12a" gives 12), none without digits.
    static std::optional<int> LeadingNumber(QStringView text);

signals:
    // The user typed or stepped to a value (already within the limits).
    void ValueEdited(int value);

private:
    void OnTextEdited(const QString& text);
    void OnStepped(int delta);

    QLineEdit* m_edit;
    UpDownControl* m_spin;
    int m_minimum;
    int m_maximum;
};

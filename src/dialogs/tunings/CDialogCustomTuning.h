// The "Custom Tuning" dialog: a tuning written course by course as note names ("G5", "F#4"), with
// the courses that have an octave string ticked, and a name under which "&Save" keeps it among the
// user's tunings. The opener fills the texts, the octave flags and the name, and after OK (or Save,
// which ends the dialog like OK) reads them back.
#pragma once

#include "dialogs/base/ModalDialog.h"
#include "model/tablature/StaffTuning.h"

#include <array>

class DataExchange;
class QCheckBox;
class QLineEdit;
class QPushButton;

class CDialogCustomTuning : public ModalDialog {
    Q_OBJECT
public:
    enum ControlId {
        // Course k (1 to 16) has the edit IDC_FIRST_COURSE - 1 + k and the box IDC_FIRST_OCTAVE - 1 + k.
        IDC_FIRST_COURSE = 482,
        IDC_FIRST_OCTAVE = 574,
        IDC_TUNING_NAME = 1092,
        IDC_SAVE = 32781,
    };
    static constexpr int kMaxCourseText = 3;
    static constexpr int kMaxName = 39;

    explicit CDialogCustomTuning(QWidget* parent = nullptr);

    // Course 1 first.
    std::array<QString, StaffTuning::kCourses> CourseTexts;
    std::array<int, StaffTuning::kCourses> OctaveFlags{};
    QString TuningName;
    // The tuning "&Save" stored.
    StaffTuning Block;

    QLineEdit* CourseEdit(int course) const { return m_courses.at(size_t(course)); }
    QCheckBox* OctaveBox(int course) const { return m_octaves.at(size_t(course)); }
    QLineEdit* NameEdit() const { return m_name; }
    QPushButton* SaveButton() const { return m_save; }

    // OK: the controls' values become the members; a course text that names no pitch is refused
    // with a message and the dialog stays open.
    void accept() override;

protected:
    void OnInitDialog() override;

private:
    void Exchange(DataExchange& dx);
    // Takes the controls' values; false, after the message, when a course cannot be read.
    bool StoreCourses();
    void OnNameChanged();
    void SaveCustomTuning();

    std::array<QLineEdit*, StaffTuning::kCourses> m_courses{};
    std::array<QCheckBox*, StaffTuning::kCourses> m_octaves{};
    QLineEdit* m_name;
    QPushButton* m_save;
};

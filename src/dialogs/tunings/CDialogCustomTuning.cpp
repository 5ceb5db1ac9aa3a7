/*
 * Builds a note edit and an octave box for each of the 16 courses and moves their contents to and
 * from the public members through one shared routine. Opening loads the controls, so the opener
 * has to fill the members before that; typing a name, OK and Save store them back. OK and Save
 * share the check that every course can be read, but only Save turns the texts into pitches and
 * writes the tuning.
 */
#include "dialogs/tunings/CDialogCustomTuning.h"

#include "dialogs/base/ContextHelp.h"
#include "dialogs/base/DataExchange.h"
#include "dialogs/base/DialogControls.h"
#include "dialogs/base/DialogStringIds.h"
#include "dialogs/tunings/CourseNames.h"
#include "dialogs/tunings/UserTunings.h"
#include "platform/strings/StringTable.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kCoursesPerColumn = 8;
// The dialog's columns: a course's label, its note, its octave box; then the same again.
constexpr int kColumnsPerHalf = 3;

// The macro only marks the texts for the translation tools; the translation itself happens with
// tr() when the constructor makes the labels.
const char* const kCourseLabels[StaffTuning::kCourses] = {
    QT_TRANSLATE_NOOP("CDialogCustomTuning", "1st course"),  QT_TRANSLATE_NOOP("CDialogCustomTuning", "2nd course"),
    QT_TRANSLATE_NOOP("CDialogCustomTuning", "3rd course"),  QT_TRANSLATE_NOOP("CDialogCustomTuning", "4th course"),
    QT_TRANSLATE_NOOP("CDialogCustomTuning", "5th course"),  QT_TRANSLATE_NOOP("CDialogCustomTuning", "6th course"),
    QT_TRANSLATE_NOOP("CDialogCustomTuning", "7th course"),  QT_TRANSLATE_NOOP("CDialogCustomTuning", "8th course"),
    QT_TRANSLATE_NOOP("CDialogCustomTuning", "9th course"),  QT_TRANSLATE_NOOP("CDialogCustomTuning", "10th course"),
    QT_TRANSLATE_NOOP("CDialogCustomTuning", "11th course"), QT_TRANSLATE_NOOP("CDialogCustomTuning", "12th course"),
    QT_TRANSLATE_NOOP("CDialogCustomTuning", "13th course"), QT_TRANSLATE_NOOP("CDialogCustomTuning", "14th course"),
    QT_TRANSLATE_NOOP("CDialogCustomTuning", "15th course"), QT_TRANSLATE_NOOP("CDialogCustomTuning", "16th course"),
};
} // namespace

CDialogCustomTuning::CDialogCustomTuning(QWidget* parent)
    : ModalDialog(parent), m_name(MakeEdit(*this, IDC_TUNING_NAME)), m_save(MakeButton(*this, IDC_SAVE, tr("&Save")))
{
    setWindowTitle(tr("Custom Tuning"));
    auto* grid = new QGridLayout;
    for (int half = 0; half < 2; ++half)
        grid->addWidget(new QLabel(tr("Oct."), this), 0, half * kColumnsPerHalf + 2);
    QList<int> helpIds;
    for (int c = 0; c < StaffTuning::kCourses; ++c) {
        QLineEdit* edit = MakeEdit(*this, IDC_FIRST_COURSE + c);
        edit->setMaxLength(kMaxCourseText);
        edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("G#:")) * 2);
        QCheckBox* octave = MakeCheckBox(*this, IDC_FIRST_OCTAVE + c, QString());
        // Row 0 holds the "Oct." headings. For c = 10, the 11th course, the row is 1 + 10 % 8 = 3
        // and the column is 10 / 8 * 3 = 3, so its label, note and box take columns 3, 4 and 5.
        const int row = 1 + c % kCoursesPerColumn;
        const int column = (c / kCoursesPerColumn) * kColumnsPerHalf;
        grid->addWidget(MakeLabel(*this, tr(kCourseLabels[c]), edit), row, column);
        grid->addWidget(edit, row, column + 1);
        grid->addWidget(octave, row, column + 2);
        m_courses[size_t(c)] = edit;
        m_octaves[size_t(c)] = octave;
        helpIds << IDC_FIRST_OCTAVE + c;
    }
    for (int c = 0; c < StaffTuning::kCourses; ++c)
        helpIds << IDC_FIRST_COURSE + c;
    helpIds << IDC_SAVE;

    m_name->setMaxLength(kMaxName);
    auto* name = new QHBoxLayout;
    name->addWidget(MakeLabel(*this, tr("Tuning name"), m_name));
    name->addWidget(m_name);

    QDialogButtonBox* buttons = MakeButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    SetControlId(*buttons->button(QDialogButtonBox::Ok), 1);
    SetControlId(*buttons->button(QDialogButtonBox::Cancel), 2);
    // A button with the action role neither accepts nor rejects the dialog, so Save closes it only
    // through its own slot.
    buttons->addButton(m_save, QDialogButtonBox::ActionRole);
    m_save->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(name);
    layout->addWidget(buttons);

    // This signal reports typing but not setText, so loading the name in OnInitDialog does not
    // start a store in the middle of the load.
    connect(m_name, &QLineEdit::textEdited, this, &CDialogCustomTuning::OnNameChanged);
    connect(m_save, &QPushButton::clicked, this, &CDialogCustomTuning::SaveCustomTuning);
    new ContextHelp(*this, helpIds);
}

// The direction held by dx decides which side is written. Load and store share this list of pairs,
// so a control added here takes part in both.
void CDialogCustomTuning::Exchange(DataExchange& dx)
{
    for (int c = 0; c < StaffTuning::kCourses; ++c) {
        dx.Text(*m_courses[size_t(c)], CourseTexts[size_t(c)]);
        dx.Check(*m_octaves[size_t(c)], OctaveFlags[size_t(c)]);
    }
    dx.Text(*m_name, TuningName);
}

void CDialogCustomTuning::OnInitDialog()
{
    DataExchange dx(DataExchange::Direction::Load);
    Exchange(dx);
    m_save->setEnabled(!TuningName.isEmpty());
}

// Stores all the controls, not just the name, and does not check the courses, so half-typed notes
// raise no message here. The members can therefore change before OK.
void CDialogCustomTuning::OnNameChanged()
{
    DataExchange dx(DataExchange::Direction::Store);
    Exchange(dx);
    m_save->setEnabled(!TuningName.isEmpty());
}

// The members are overwritten before the check, so they hold the new texts even when the result is
// false.
bool CDialogCustomTuning::StoreCourses()
{
    DataExchange dx(DataExchange::Direction::Store);
    Exchange(dx);
    // A course that cannot be read would silently become an absent one.
    for (QLineEdit* course : m_courses)
        dx.Require(*course, ReadsAsCourse(course->text()), LoadString(IDS_COURSE_NAME_UNREADABLE));
    return !dx.Failed();
}

// Block is not filled on this path; after a plain OK the texts and flags carry the result.
void CDialogCustomTuning::accept()
{
    if (StoreCourses())
        ModalDialog::accept();
}

void CDialogCustomTuning::SaveCustomTuning()
{
    if (!StoreCourses())
        return;
    // Parsing comes after the check above, so a text that names no pitch does not get this far.
    for (int c = 0; c < StaffTuning::kCourses; ++c) {
        Block.octave[size_t(c)] = quint8(OctaveFlags[size_t(c)]);
        Block.pitch[size_t(c)] = ParseCourseName(CourseTexts[size_t(c)]);
    }
    // The button is enabled only while the name is not empty, so a click brings a name along.
    UserTunings::Write(TuningName, Block);
    // Calls the base class directly, because this class's own accept() would store and check the
    // courses a second time.
    ModalDialog::accept();
}

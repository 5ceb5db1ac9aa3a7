/*
 * Lets the user pick a face, style and size, plus effects and a script if the options ask for
 * them. Each edit field and its list are kept in step: a list entry chosen is copied into the
 * field, and typing selects the matching entry or none. Both ways end in UpdateSample, which reads
 * the controls afresh. Font() also reads the controls, except for the size, which comes from
 * m_pointSize. That member changes only once accept() has passed both size and face, so until then
 * the size is the one the dialog was opened with.
 */
#include "dialogs/page-layout/FontChooser.h"

#include "dialogs/page-layout/PageOptionsStringIds.h"
#include "platform/services/MessageService.h"
#include "platform/services/MulDiv.h"
#include "platform/strings/StringTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace {
constexpr int kPointsPerInch = 72;
constexpr int kNormalWeight = 400;
constexpr int kBoldWeight = 700;
// The sample is shown no larger than this, whatever the size chosen.
constexpr int kMaxSamplePoints = 36;
constexpr int kFamilyListWidth = 220;

struct FontStyle {
    const char* name;
    int weight;
    bool italic;
};
// The order is fixed by StyleIndex: italic adds 1 and bold adds 2. The rows of the style list
// follow it too, so a row number indexes this table directly.
constexpr std::array<FontStyle, 4> kStyles = {{
    {QT_TRANSLATE_NOOP("FontChooser", "Regular"), kNormalWeight, false},
    {QT_TRANSLATE_NOOP("FontChooser", "Italic"), kNormalWeight, true},
    {QT_TRANSLATE_NOOP("FontChooser", "Bold"), kBoldWeight, false},
    {QT_TRANSLATE_NOOP("FontChooser", "Bold Italic"), kBoldWeight, true},
}};

// The character sets a font can be asked for, and the writing system that tells whether a family
// has them.
struct Script {
    quint8 charSet;
    const char* name;
    QFontDatabase::WritingSystem system;
};
// Turkish, Baltic and Central European are tested by the Latin writing system, as Western is, so a
// family with Latin gets all four entries.
constexpr std::array<Script, 11> kScripts = {{
    {0, QT_TRANSLATE_NOOP("FontChooser", "Western"), QFontDatabase::Latin},
    {2, QT_TRANSLATE_NOOP("FontChooser", "Symbol"), QFontDatabase::Symbol},
    {161, QT_TRANSLATE_NOOP("FontChooser", "Greek"), QFontDatabase::Greek},
    {162, QT_TRANSLATE_NOOP("FontChooser", "Turkish"), QFontDatabase::Latin},
    {163, QT_TRANSLATE_NOOP("FontChooser", "Vietnamese"), QFontDatabase::Vietnamese},
    {177, QT_TRANSLATE_NOOP("FontChooser", "Hebrew"), QFontDatabase::Hebrew},
    {178, QT_TRANSLATE_NOOP("FontChooser", "Arabic"), QFontDatabase::Arabic},
    {186, QT_TRANSLATE_NOOP("FontChooser", "Baltic"), QFontDatabase::Latin},
    {204, QT_TRANSLATE_NOOP("FontChooser", "Cyrillic"), QFontDatabase::Cyrillic},
    {222, QT_TRANSLATE_NOOP("FontChooser", "Thai"), QFontDatabase::Thai},
    {238, QT_TRANSLATE_NOOP("FontChooser", "Central European"), QFontDatabase::Latin},
}};

// The row of kStyles nearest to a weight. The border is (400 + 700) / 2 = 550, so weight 600 with
// italic gives 2 + 1 = 3, Bold Italic, while 500 counts as normal. Since Font() takes the weight
// from the table, a 600 that came in goes out as 700.
int StyleIndex(int weight, bool italic)
{
    return (weight >= (kNormalWeight + kBoldWeight) / 2 ? 2 : 0) + (italic ? 1 : 0);
}

// A list whose entry changes by the user's choice only: the focus coming in picks none, as a plain
// list does when it has no current entry, which would replace a face or size typed.
class ChoiceList : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        const bool none = currentItem() == nullptr;
        // Both the entry picked by the base class and its removal below would emit
        // currentTextChanged, and FontChooser copies that text into the edit field.
        const QSignalBlocker quiet(this);
        QListWidget::focusInEvent(event);
        if (none)
            setCurrentItem(nullptr);
    }
};

// Matches the whole text without regard to case, so "arial" finds "Arial". Returns null if no
// entry matches.
QListWidgetItem* FindItem(const QListWidget& list, const QString& text)
{
    const auto found = list.findItems(text, Qt::MatchFixedString);
    return found.isEmpty() ? nullptr : found.front();
}
} // namespace

QStringList FontChooser::Families()
{
    QStringList offered;
    const QStringList families = QFontDatabase::families();
    for (const QString& family : families) {
        // The length limit agrees with the one the constructor sets on the edit field,
        // kFaceNameBytes - 1 characters.
        if (family.size() < DocumentFont::kFaceNameBytes && !QFontDatabase::isPrivateFamily(family) &&
            QFontDatabase::isSmoothlyScalable(family))
            offered << family;
    }
    return offered;
}

// Asks the system which family it would really use for the face, and compares that with what it
// uses for the generic names and for an invented one. The same family means that the face merely
// fell through to a default.
bool FontChooser::Shows(const QString& face)
{
    if (face.isEmpty())
        return false;
    // This test has to come first: an installed face may itself be the system's default serif or
    // sans-serif, and the comparison below would then turn it down.
    if (Families().contains(face, Qt::CaseInsensitive))
        return true;
    const QString shown = QFontInfo(QFont(face)).family();
    // The faces the system takes for a face it knows nothing of, and for the generic kinds.
    for (const QString& generic : {QStringLiteral("serif"), QStringLiteral("sans-serif"), QStringLiteral("monospace"),
                                   QStringLiteral("Velmaro No Such Face")}) {
        if (QFontInfo(QFont(generic)).family().compare(shown, Qt::CaseInsensitive) == 0)
            return false;
    }
    return true;
}

// The height comes in negative, so the sign is turned to get points: -167 at 1000 dots per inch is
// 167 * 72 / 1000, which is 12. resolution must not be zero. m_size takes its text from
// m_pointSize and so must stay declared after it. The lists are filled before their signals are
// connected, and one UpdateSample at the end draws the first sample.
FontChooser::FontChooser(const DocumentFont& font, int resolution, int minSize, int maxSize, Options options,
                         QWidget* parent)
    : QDialog(parent),
      m_font(font),
      m_resolution(resolution),
      m_minSize(minSize),
      m_maxSize(maxSize),
      m_pointSize(-MulDiv(font.height, kPointsPerInch, resolution)),
      m_face(new QLineEdit(font.faceName, this)),
      m_families(new ChoiceList(this)),
      m_styles(new QListWidget(this)),
      m_size(new QLineEdit(QString::number(m_pointSize), this)),
      m_sizes(new ChoiceList(this)),
      m_sample(new QLabel(QStringLiteral("AaBbYyZz"), this))
{
    setWindowTitle(tr("Font"));
    m_face->setMaxLength(DocumentFont::kFaceNameBytes - 1);
    m_families->setMinimumWidth(kFamilyListWidth);
    m_families->addItems(Families());
    // A face that is not offered stays in the edit field alone, with no current entry in the list.
    if (QListWidgetItem* item = FindItem(*m_families, font.faceName))
        m_families->setCurrentItem(item);
    for (const FontStyle& style : kStyles)
        m_styles->addItem(tr(style.name));
    m_styles->setCurrentRow(StyleIndex(font.weight, font.italic != 0));
    const QList<int> standard = QFontDatabase::standardSizes();
    for (const int size : standard) {
        if (size >= minSize && size <= maxSize)
            m_sizes->addItem(QString::number(size));
    }
    // A size that is not a standard one, such as 13, likewise shows only in the edit field.
    if (QListWidgetItem* item = FindItem(*m_sizes, m_size->text()))
        m_sizes->setCurrentItem(item);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("&Font:"), this), 0, 0);
    grid->addWidget(new QLabel(tr("Font st&yle:"), this), 0, 1);
    grid->addWidget(new QLabel(tr("&Size:"), this), 0, 2);
    grid->addWidget(m_face, 1, 0);
    grid->addWidget(m_families, 2, 0);
    // The style list has no edit field above it, so it spans the rows of both field and list.
    grid->addWidget(m_styles, 1, 1, 2, 1);
    grid->addWidget(m_size, 1, 2);
    grid->addWidget(m_sizes, 2, 2);
    static_cast<QLabel*>(grid->itemAtPosition(0, 0)->widget())->setBuddy(m_face);
    static_cast<QLabel*>(grid->itemAtPosition(0, 1)->widget())->setBuddy(m_styles);
    static_cast<QLabel*>(grid->itemAtPosition(0, 2)->widget())->setBuddy(m_size);

    auto* lower = new QHBoxLayout;
    // Without Effects both boxes stay null. Font() and UpdateSample test m_underline for the pair,
    // so the two must be created together.
    if (options & Effects) {
        auto* effects = new QGroupBox(tr("Effects"), this);
        auto* effectsLayout = new QVBoxLayout(effects);
        m_strikeOut = new QCheckBox(tr("Stri&keout"), effects);
        m_underline = new QCheckBox(tr("&Underline"), effects);
        m_strikeOut->setChecked(font.strikeOut != 0);
        m_underline->setChecked(font.underline != 0);
        effectsLayout->addWidget(m_strikeOut);
        effectsLayout->addWidget(m_underline);
        lower->addWidget(effects);
        connect(m_strikeOut, &QCheckBox::toggled, this, &FontChooser::UpdateSample);
        connect(m_underline, &QCheckBox::toggled, this, &FontChooser::UpdateSample);
    }
    auto* sampleBox = new QGroupBox(tr("Sample"), this);
    auto* sampleLayout = new QVBoxLayout(sampleBox);
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setMinimumSize(160, 60);
    sampleLayout->addWidget(m_sample);
    if (options & ScriptsOnly) {
        m_script = new QComboBox(sampleBox);
        auto* scriptLabel = new QLabel(tr("Sc&ript:"), sampleBox);
        scriptLabel->setBuddy(m_script);
        sampleLayout->addWidget(scriptLabel);
        sampleLayout->addWidget(m_script);
        // FillScripts uses m_script and reads the face from m_face, so both must exist by now.
        FillScripts(font.charSet);
    }
    lower->addWidget(sampleBox);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &FontChooser::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &FontChooser::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(lower);
    layout->addWidget(buttons);

    connect(m_families, &QListWidget::currentTextChanged, this, [this](const QString& family) {
        // The text is empty when the list loses its current entry; the face typed must then stay.
        if (family.isEmpty())
            return;
        m_face->setText(family);
        // Runs after setText because FillScripts looks up the writing systems of the face in the
        // edit field. The script chosen so far is carried over, or 0 if there is none.
        if (m_script)
            FillScripts(m_script->currentData().isValid() ? quint8(m_script->currentData().toInt()) : 0);
        UpdateSample();
    });
    // textEdited is emitted for the user's typing but not for setText, so a choice in the list
    // does not come back through here.
    connect(m_face, &QLineEdit::textEdited, this, [this](const QString& face) {
        // Unblocked, selecting the match would write the list's spelling over the text being
        // typed.
        const QSignalBlocker quiet(m_families);
        m_families->setCurrentItem(FindItem(*m_families, face));
        UpdateSample();
    });
    connect(m_sizes, &QListWidget::currentTextChanged, this, [this](const QString& size) {
        if (!size.isEmpty())
            m_size->setText(size);
        UpdateSample();
    });
    connect(m_size, &QLineEdit::textEdited, this, [this](const QString& size) {
        const QSignalBlocker quiet(m_sizes);
        m_sizes->setCurrentItem(FindItem(*m_sizes, size.trimmed()));
        UpdateSample();
    });
    connect(m_styles, &QListWidget::currentRowChanged, this, &FontChooser::UpdateSample);
    UpdateSample();
}

// Lists the scripts the current face supports and selects charSet. The wanted script is listed
// even if the face lacks it, so changing the face does not silently change the character set: 204
// stays Cyrillic on a family that has only Latin.
void FontChooser::FillScripts(quint8 charSet)
{
    const QSignalBlocker quiet(m_script);
    m_script->clear();
    const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(m_face->text());
    for (const Script& script : kScripts) {
        if (script.charSet == charSet || systems.contains(script.system))
            m_script->addItem(tr(script.name), int(script.charSet));
    }
    // A character set outside kScripts is shown by its number, so a document's value survives. The
    // findData below therefore finds an entry in every case.
    if (m_script->findData(int(charSet)) < 0)
        m_script->addItem(QString::number(charSet), int(charSet));
    m_script->setCurrentIndex(m_script->findData(int(charSet)));
}

DocumentFont FontChooser::Font() const
{
    // Starting from the font passed in keeps the fields that the dialog does not edit.
    DocumentFont font = m_font;
    font.SetFaceName(m_face->text());
    // currentRow() is -1 when no style is selected; that counts as Regular.
    const FontStyle& style = kStyles[std::max(0, m_styles->currentRow())];
    font.weight = style.weight;
    font.italic = style.italic ? 1 : 0;
    if (m_underline) {
        font.underline = m_underline->isChecked() ? 1 : 0;
        font.strikeOut = m_strikeOut->isChecked() ? 1 : 0;
    }
    if (m_script)
        font.charSet = quint8(m_script->currentData().toInt());
    // The reverse of the constructor's conversion: 12 points at 600 dots per inch is 12 * 600 / 72
    // = 100, stored as -100.
    font.height = -MulDiv(m_pointSize, m_resolution, kPointsPerInch);
    return font;
}

// Checks the size, then the face. A refusal shows a message, selects the faulty text and leaves
// the dialog open with m_pointSize unchanged.
void FontChooser::accept()
{
    bool ok = false;
    const int size = m_size->text().trimmed().toInt(&ok);
    // ok is false for empty text and for fractions such as "10.5", as only whole points are taken.
    if (!ok || size < m_minSize || size > m_maxSize) {
        ShowMessage(LoadString(IDS_FONT_SIZE_RANGE).arg(m_minSize).arg(m_maxSize));
        m_size->setFocus();
        m_size->selectAll();
        return;
    }
    const QString face = m_face->text().trimmed();
    // The face the dialog was opened with is accepted even if it is not in the list, so a
    // document's font that is not installed can be kept while its size or style changes.
    if (face.isEmpty() || (face.compare(m_font.faceName, Qt::CaseInsensitive) != 0 && !FindItem(*m_families, face))) {
        ShowMessage(IDS_FONT_NAME_UNKNOWN);
        m_face->setFocus();
        m_face->selectAll();
        return;
    }
    // Font() reads the face from the edit field, so the trimmed name has to be put back there.
    m_face->setText(face);
    m_pointSize = size;
    QDialog::accept();
}

void FontChooser::UpdateSample()
{
    QFont sample(m_face->text());
    const FontStyle& style = kStyles[std::max(0, m_styles->currentRow())];
    sample.setWeight(QFont::Weight(style.weight));
    sample.setItalic(style.italic);
    bool ok = false;
    const int size = m_size->text().trimmed().toInt(&ok);
    // A size of 72 is drawn at 36. Text that is no positive number, as happens halfway through
    // typing, falls back to the smallest size, because setPointSize needs a value above zero.
    sample.setPointSize(ok && size > 0 ? std::min(size, kMaxSamplePoints) : m_minSize);
    if (m_underline) {
        sample.setUnderline(m_underline->isChecked());
        sample.setStrikeOut(m_strikeOut->isChecked());
    }
    m_sample->setFont(sample);
}

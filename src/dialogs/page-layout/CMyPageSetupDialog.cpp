/*
 * Edits a private copy of PageSetupValues and checks it before the dialog may close with OK. The
 * constructor fills the controls from the values handed in and connects them last; from then on
 * each user action writes straight into m_values, and the sample, which holds a reference to that
 * copy, is repainted. Margins typed by the user follow along unchecked as long as they can be
 * read. The checks against the printer's minimum and the paper's size come in accept, which reads
 * all four fields again.
 */
#include "dialogs/page-layout/CMyPageSetupDialog.h"

#include "dialogs/base/DataExchange.h"
#include "dialogs/base/DialogControls.h"
#include "dialogs/page-layout/PageOptionsStringIds.h"
#include "platform/services/MessageService.h"
#include "platform/strings/StringIds.h"
#include "platform/strings/StringTable.h"
#include "platform/gui/device-context/PaperSizes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {
// Paper sizes come in tenths of a millimetre, while this dialog counts in hundredths: an A4 width
// of 2100 becomes 21000.
constexpr int kHundredthsPerTenth = 10;
constexpr double kHundredthsPerMillimetre = 100.0;
// A second value on each entry of the paper list. The entry's ordinary data, under Qt::UserRole,
// is the paper code; this role holds the paper's size.
constexpr int kPaperSizeRole = Qt::UserRole + 1;
// The order is shared by kSideNames, by marginIds in the constructor and by m_margins, which are
// all indexed by side. Change them together.
enum Side { kLeft, kTop, kRight, kBottom };
constexpr int kSideNames[] = {IDS_LEFT_MARGIN, IDS_TOP_MARGIN, IDS_RIGHT_MARGIN, IDS_BOTTOM_MARGIN};

int MarginOf(const QMargins& margins, int side)
{
    switch (side) {
    case kLeft: return margins.left();
    case kTop: return margins.top();
    case kRight: return margins.right();
    default: return margins.bottom();
    }
}

void SetMarginOf(QMargins& margins, int side, int value)
{
    switch (side) {
    case kLeft: margins.setLeft(value); break;
    case kTop: margins.setTop(value); break;
    case kRight: margins.setRight(value); break;
    default: margins.setBottom(value); break;
    }
}

// The hundredths of a millimetre of a length typed in millimetres; false when the text is no such
// length.
bool ReadMillimetres(const QString& text, int& hundredths)
{
    bool ok = false;
    // The C locale is used whatever the system's language, so the decimal sign is a point: "12.5"
    // gives 1250.
    const double value = QLocale::c().toDouble(text.trimmed(), &ok) * kHundredthsPerMillimetre;
    if (!ok || !std::isfinite(value) || std::abs(value) > std::numeric_limits<int>::max())
        return false;
    // Rounds to the nearest hundredth: "12.346" becomes 1234.6 and then 1235.
    hundredths = int(std::lround(value));
    return true;
}

// The names of the paper sources that printers report.
QString SourceName(int source)
{
    switch (source) {
    case QPrinter::OnlyOne: return QObject::tr("Only One");
    case QPrinter::Lower: return QObject::tr("Lower Tray");
    case QPrinter::Middle: return QObject::tr("Middle Tray");
    case QPrinter::Manual: return QObject::tr("Manual Feed");
    case QPrinter::Envelope: return QObject::tr("Envelope");
    case QPrinter::EnvelopeManual: return QObject::tr("Manual Envelope Feed");
    case QPrinter::Tractor: return QObject::tr("Tractor");
    case QPrinter::SmallFormat: return QObject::tr("Small Format");
    case QPrinter::LargeFormat: return QObject::tr("Large Format");
    case QPrinter::LargeCapacity: return QObject::tr("Large Capacity");
    case QPrinter::Cassette: return QObject::tr("Cassette");
    case QPrinter::FormSource: return QObject::tr("Form Source");
    case QPrinter::CustomSource: return QObject::tr("Custom Source");
    default: return QObject::tr("Automatically Select");
    }
}

// A picture of the page as it stands, with its margins.
class PaperSample : public QWidget {
public:
    static constexpr int kSide = 150;

    PaperSample(const PageSetupValues& values, QWidget* parent) : QWidget(parent), m_values(values)
    {
        setFixedSize(kSide, kSide);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The stored size is that of the paper in portrait, so a landscape page swaps width and
        // length on this copy.
        QSizeF page = m_values.paperSize;
        if (m_values.orientation == 1)
            page.transpose();
        // A size without width or length would make the scale below divide by zero or turn the
        // picture inside out.
        if (page.isEmpty())
            return;
        // The longer edge takes 85% of the square, 127.5 pixels. For A4 in portrait, 21000 by
        // 29700, the paper is drawn about 90 pixels wide, and the rest leaves room for the shadow.
        const double scale = 0.85 * kSide / std::max(page.width(), page.height());
        const QSizeF shown = page * scale;
        const QRectF paper(QPointF((kSide - shown.width()) / 2, (kSide - shown.height()) / 2), shown);
        QPainter painter(this);
        // Drawn first, so that the paper covers all of it but a strip at the right and the bottom.
        painter.fillRect(paper.translated(3, 3), palette().shadow());
        painter.fillRect(paper, Qt::white);
        painter.setPen(Qt::black);
        painter.drawRect(paper);
        const QMargins& m = m_values.margins;
        // Margins and paper share one unit, so the same scale serves both.
        const QRectF text = paper.adjusted(m.left() * scale, m.top() * scale, -m.right() * scale, -m.bottom() * scale);
        // Margins that use up the page leave no text area; the sample then shows the bare paper.
        // This can happen while the user types, before accept has checked anything.
        if (!text.isValid())
            return;
        painter.setPen(QPen(Qt::gray, 0, Qt::DotLine));
        painter.drawRect(text);
        painter.setPen(QPen(Qt::lightGray, 0));
        // Stands for lines of text, one every 4 pixels.
        for (double y = text.top() + 4; y < text.bottom() - 2; y += 4)
            painter.drawLine(QPointF(text.left() + 2, y), QPointF(text.right() - 2, y));
    }

private:
    // Refers to the dialog's own m_values, not to the constructor's argument, so a call of
    // update() is enough to show a change.
    const PageSetupValues& m_values;
};
} // namespace

CMyPageSetupDialog::CMyPageSetupDialog(const PageSetupValues& values, QWidget* parent)
    : QDialog(parent),
      m_values(values),
      m_sample(new PaperSample(m_values, this)),
      m_size(new QComboBox(this)),
      m_source(new QComboBox(this)),
      m_portrait(new QRadioButton(tr("P&ortrait"), this)),
      m_landscape(new QRadioButton(tr("L&andscape"), this)),
      m_switchLateralMargins(MakeCheckBox(*this, IDC_SWITCH_LATERAL_MARGINS, tr("Switch lateral &margin on even pages")))
{
    setWindowTitle(tr("Page Setup"));
    SetControlId(*m_sample, IDC_PAPER_SAMPLE);
    SetControlId(*m_size, IDC_PAPER_SIZE);
    SetControlId(*m_source, IDC_PAPER_SOURCE);
    SetControlId(*m_portrait, IDC_PORTRAIT);
    SetControlId(*m_landscape, IDC_LANDSCAPE);
    const int marginIds[] = {IDC_LEFT_MARGIN, IDC_TOP_MARGIN, IDC_RIGHT_MARGIN, IDC_BOTTOM_MARGIN};
    for (int side = kLeft; side <= kBottom; ++side)
        m_margins[side] = MakeEdit(*this, marginIds[side]);

    // The list depends on the printer: the entries are the papers reported for this device name.
    const QList<PaperSize> papers = PrinterPapers(values.deviceName);
    for (const PaperSize& paper : papers) {
        m_size->addItem(PageSizeForPaper(paper).name(), int(paper.code));
        m_size->setItemData(m_size->count() - 1,
                            QSize(paper.width * kHundredthsPerTenth, paper.length * kHundredthsPerTenth), kPaperSizeRole);
    }
    // A paper that the printer does not list gets an entry of its own with the size handed in, so
    // that opening the dialog and pressing OK does not change the paper.
    int current = m_size->findData(int(values.paperCode));
    if (current < 0) {
        const QSizeF millimetres = QSizeF(values.paperSize) / kHundredthsPerMillimetre;
        m_size->addItem(tr("Custom (%1 x %2 mm)")
                            .arg(DataExchange::FormatReal(millimetres.width()), DataExchange::FormatReal(millimetres.height())),
                        int(values.paperCode));
        current = m_size->count() - 1;
        m_size->setItemData(current, values.paperSize, kPaperSizeRole);
    }
    // Selecting by code does not write to m_values: paperSize keeps the size handed in until the
    // user picks an entry.
    m_size->setCurrentIndex(current);

    const QList<int> sources = PrinterPaperSources(values.deviceName);
    for (const int source : sources)
        m_source->addItem(SourceName(source), source);
    // A printer that reports no sources shows the automatic one in a greyed list.
    if (m_source->count() == 0)
        m_source->addItem(SourceName(QPrinter::Auto), int(QPrinter::Auto));
    m_source->setEnabled(!sources.isEmpty());
    // findData gives -1 for a source the printer does not have, and the first entry is shown
    // instead. m_values keeps the source handed in until the user picks another.
    m_source->setCurrentIndex(std::max(0, m_source->findData(values.paperSource)));

    (values.orientation == 1 ? m_landscape : m_portrait)->setChecked(true);
    m_switchLateralMargins->setChecked(values.switchLateralMargins != 0);
    // Needs the four edits made above, since it writes into each of them.
    ShowMargins();

    auto* paper = new QGroupBox(tr("Paper"), this);
    auto* paperGrid = new QGridLayout(paper);
    paperGrid->addWidget(MakeLabel(*this, tr("Si&ze:"), m_size), 0, 0);
    paperGrid->addWidget(m_size, 0, 1);
    paperGrid->addWidget(MakeLabel(*this, tr("&Source:"), m_source), 1, 0);
    paperGrid->addWidget(m_source, 1, 1);
    paperGrid->setColumnStretch(1, 1);

    auto* orientation = new QGroupBox(tr("Orientation"), this);
    auto* orientationLayout = new QVBoxLayout(orientation);
    orientationLayout->addWidget(m_portrait);
    orientationLayout->addWidget(m_landscape);
    // The ids 0 and 1 are the values of PageSetupValues::orientation, so idClicked can pass its id
    // straight to OnOrientationChosen.
    auto* orientationGroup = new QButtonGroup(this);
    orientationGroup->addButton(m_portrait, 0);
    orientationGroup->addButton(m_landscape, 1);

    auto* margins = new QGroupBox(tr("Margins (millimeters)"), this);
    auto* marginGrid = new QGridLayout(margins);
    marginGrid->addWidget(MakeLabel(*this, tr("&Left:"), m_margins[kLeft]), 0, 0);
    marginGrid->addWidget(m_margins[kLeft], 0, 1);
    marginGrid->addWidget(MakeLabel(*this, tr("&Right:"), m_margins[kRight]), 0, 2);
    marginGrid->addWidget(m_margins[kRight], 0, 3);
    marginGrid->addWidget(MakeLabel(*this, tr("&Top:"), m_margins[kTop]), 1, 0);
    marginGrid->addWidget(m_margins[kTop], 1, 1);
    marginGrid->addWidget(MakeLabel(*this, tr("&Bottom:"), m_margins[kBottom]), 1, 2);
    marginGrid->addWidget(m_margins[kBottom], 1, 3);

    auto* lower = new QHBoxLayout;
    lower->addWidget(orientation);
    lower->addWidget(margins, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CMyPageSetupDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CMyPageSetupDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_sample, 0, Qt::AlignHCenter);
    layout->addWidget(paper);
    layout->addLayout(lower);
    layout->addWidget(m_switchLateralMargins);
    layout->addWidget(buttons);

    // Connected after the controls are filled. activated, idClicked and textEdited answer the user
    // alone, but toggled also fires when the program sets the box.
    connect(m_size, &QComboBox::activated, this, &CMyPageSetupDialog::OnPaperChosen);
    connect(m_source, &QComboBox::activated, this, [this] { m_values.paperSource = m_source->currentData().toInt(); });
    connect(orientationGroup, &QButtonGroup::idClicked, this, &CMyPageSetupDialog::OnOrientationChosen);
    connect(m_switchLateralMargins, &QCheckBox::toggled, this,
            [this](bool ticked) { m_values.switchLateralMargins = ticked ? 1 : 0; });
    for (int side = kLeft; side <= kBottom; ++side) {
        connect(m_margins[side], &QLineEdit::textEdited, this, [this, side](const QString& text) {
            // The sample follows every margin that can be read.
            int margin = 0;
            // Text that cannot be read leaves the last readable margin in m_values; accept is what
            // reports it.
            if (ReadMillimetres(text, margin)) {
                SetMarginOf(m_values.margins, side, margin);
                m_sample->update();
            }
        });
    }
}

void CMyPageSetupDialog::ShowMargins()
{
    // setText does not emit textEdited, so filling the fields does not write back into m_values. A
    // margin of 1250 shows as 12.5.
    for (int side = kLeft; side <= kBottom; ++side)
        m_margins[side]->setText(DataExchange::FormatReal(MarginOf(m_values.margins, side) / kHundredthsPerMillimetre));
    m_sample->update();
}

QSize CMyPageSetupDialog::PageSize() const
{
    return m_values.orientation == 1 ? m_values.paperSize.transposed() : m_values.paperSize;
}

void CMyPageSetupDialog::OnPaperChosen(int index)
{
    // Code and size are taken from the same entry so that they stay a pair. The margins are not
    // checked against the new paper until OK.
    m_values.paperCode = quint16(m_size->itemData(index).toInt());
    m_values.paperSize = m_size->itemData(index, kPaperSizeRole).toSize();
    m_sample->update();
}

void CMyPageSetupDialog::OnOrientationChosen(int orientation)
{
    // idClicked also comes when the chosen button is clicked again. Turning the least margins a
    // second time would put them on the wrong edges.
    if (orientation == m_values.orientation)
        return;
    // The printer's least margins keep to the paper's edges as the page turns.
    QMargins& least = m_values.minMargins;
    // Turning to landscape, the old top becomes the left, the right the top, the bottom the right
    // and the left the bottom. Least margins of 5, 10, 6 and 12 (left, top, right, bottom) become
    // 10, 6, 12 and 5, and turning back restores them. The user's own margins are not turned; they
    // stay with the side they were typed for.
    least = orientation == 1 ? QMargins(least.top(), least.right(), least.bottom(), least.left())
                             : QMargins(least.bottom(), least.left(), least.top(), least.right());
    m_values.orientation = orientation;
    m_sample->update();
}

void CMyPageSetupDialog::accept()
{
    // Gathered apart from m_values and stored once every check has passed.
    QMargins margins;
    // Follows the fields as they stand in the dialog, row by row, so the first one refused is the
    // first one the user sees. It differs from the order of Side.
    const int order[] = {kLeft, kRight, kTop, kBottom};
    for (const int side : order) {
        QLineEdit& field = *m_margins[side];
        int margin = 0;
        // Returning without QDialog::accept keeps the dialog open, with the faulty text selected
        // for retyping.
        if (!ReadMillimetres(field.text(), margin)) {
            ShowMessage(IDP_PARSE_REAL);
            field.setFocus();
            field.selectAll();
            return;
        }
        SetMarginOf(margins, side, margin);
        // The least margins are already those of the present orientation, because
        // OnOrientationChosen turns them. A margin equal to the least passes: with 500, "5" is
        // taken and "4.99" is refused.
        const int least = MarginOf(m_values.minMargins, side);
        if (MarginOf(margins, side) < least) {
            ShowMessage(LoadString(IDS_MARGIN_BELOW_MINIMUM)
                            .arg(LoadString(kSideNames[side]), DataExchange::FormatReal(least / kHundredthsPerMillimetre)));
            field.setFocus();
            field.selectAll();
            return;
        }
    }
    const QSize page = PageSize();
    // Two margins near the limit of int would overflow when added, hence the 64-bit sum. Something
    // must remain between them: on a page 21000 wide, 10500 and 10500 are refused, 10500 and 10499
    // accepted.
    if (qint64(margins.left()) + margins.right() >= page.width()) {
        ShowMessage(IDS_MARGINS_LEAVE_NO_WIDTH);
        m_margins[kLeft]->setFocus();
        m_margins[kLeft]->selectAll();
        return;
    }
    // PageSize has turned the page, so for A4 in landscape the height compared here is 21000, not
    // 29700.
    if (qint64(margins.top()) + margins.bottom() >= page.height()) {
        ShowMessage(IDS_MARGINS_LEAVE_NO_HEIGHT);
        m_margins[kTop]->setFocus();
        m_margins[kTop]->selectAll();
        return;
    }
    m_values.margins = margins;
    QDialog::accept();
}

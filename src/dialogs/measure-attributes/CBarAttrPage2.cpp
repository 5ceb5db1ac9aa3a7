/*
 * Writes a mensuration sign or a numeric meter into the caret's measure as bits of its bar flags,
 * with a numeric meter's two numbers packed into one separate word. Build turns a table of signs
 * into buttons that call SetMeter or AskNumericMeter. Both end in PutMeter, which writes to all
 * staves and layers and reports the change through Changed; RemoveMeter does its own pass and
 * report. The flag bits decide whether a measure has a meter and of which kind, and the number
 * word counts only while those bits say numeric.
 */
#include "dialogs/measure-attributes/CBarAttrPage2.h"

#include "dialogs/controls/PictureButton.h"
#include "dialogs/measure-attributes/CBarAttribDialog.h"
#include "dialogs/measure-attributes/MeasureBoxHost.h"
#include "dialogs/measure-attributes/MeasureBoxPrompts.h"
#include "model/bars/Bar.h"
#include "model/bars/BarFlags.h"
#include "model/sections/Piece.h"
#include <string>

#include <QGridLayout>

#include <array>
#include <optional>

namespace {
// The complement is computed as an int, so the cast brings it back to the 16 bits of the flag
// word. Masking with it keeps whatever is not the meter.
constexpr quint16 kOtherFlags = quint16(~BarFlags::MeterMask);
constexpr int kDefaultNumerator = 4;
constexpr int kDefaultDenominator = 4;
constexpr int kNumeratorShift = 8;
constexpr int kByte = 0xFF;

// One button of the table: the code goes unchanged into the meter bits of the bar flags, so it
// must lie inside BarFlags::MeterMask, or RemoveMeter would not clear it again.
struct Sign {
    int id;
    quint16 code;
    int glyph; // of the staff-notation font; 0: the numeric meter's SVG picture
    const char* tooltip;
};
// Row 1, then row 2; the remove button stands apart.
const std::array<Sign, 12> kSigns = {{
    {CBarAttrPage2::IDC_METER_C, 1, 42, QT_TRANSLATE_NOOP("CBarAttrPage2", "C")},
    {CBarAttrPage2::IDC_METER_C_DOT, 0xA000, 128, QT_TRANSLATE_NOOP("CBarAttrPage2", "C with a dot")},
    {CBarAttrPage2::IDC_METER_CIRCLE, 0x2000, 141, QT_TRANSLATE_NOOP("CBarAttrPage2", "Circle")},
    {CBarAttrPage2::IDC_METER_CIRCLE_DOT, 0x6000, 143, QT_TRANSLATE_NOOP("CBarAttrPage2", "Circle with a dot")},
    {CBarAttrPage2::IDC_METER_C3, 4, 45, QT_TRANSLATE_NOOP("CBarAttrPage2", "C followed by 3")},
    {CBarAttrPage2::IDC_METER_3, 3, 44, QT_TRANSLATE_NOOP("CBarAttrPage2", "3")},
    {CBarAttrPage2::IDC_METER_CUT_C, 2, 43, QT_TRANSLATE_NOOP("CBarAttrPage2", "C with a stroke")},
    {CBarAttrPage2::IDC_METER_C_DOT_CUT, 0xC000, 129, QT_TRANSLATE_NOOP("CBarAttrPage2", "C with a dot and a stroke")},
    {CBarAttrPage2::IDC_METER_CIRCLE_CUT, 0x4000, 142, QT_TRANSLATE_NOOP("CBarAttrPage2", "Circle with a stroke")},
    {CBarAttrPage2::IDC_METER_CIRCLE_DOT_CUT, 0x8000, 144,
     QT_TRANSLATE_NOOP("CBarAttrPage2", "Circle with a dot and a stroke")},
    {CBarAttrPage2::IDC_METER_CUT_C3, 5, 46, QT_TRANSLATE_NOOP("CBarAttrPage2", "C with a stroke followed by 3")},
    {CBarAttrPage2::IDC_METER_NUMERIC, BarFlags::NumericMeter, 0,
     QT_TRANSLATE_NOOP("CBarAttrPage2", "Numeric meter")},
}};
constexpr int kSignsPerRow = 6;
} // namespace

CBarAttrPage2::CBarAttrPage2(MeasureBoxHost& host, CBarAttribDialog& box, QWidget* parent)
    : BarAttribPage(host, parent), m_box(box)
{
}

void CBarAttrPage2::Build()
{
    auto* grid = new QGridLayout(this);
    grid->setSpacing(2);
    for (size_t i = 0; i < kSigns.size(); ++i) {
        const Sign& sign = kSigns[i];
        // A glyph code is one byte of the font's own encoding. Codes such as 144 lie above ASCII,
        // so the string is built from the single byte and not from a text literal.
        const std::string glyph(1, char(sign.glyph));
        auto* button = new PictureButton(sign.id, sign.glyph ? Picture::Glyphs(glyph) : Picture::Svg("numeric-meter"),
                                         tr(sign.tooltip), this);
        // Table order gives the place: entry 7 lands in row 7 / 6 = 1, column 7 % 6 = 1. Moving a
        // table entry moves its button.
        grid->addWidget(button, int(i) / kSignsPerRow, int(i) % kSignsPerRow);
        const quint16 code = sign.code;
        if (sign.id == IDC_METER_NUMERIC)
            ConnectReported(button, &QToolButton::clicked, [this] { AskNumericMeter(); });
        else
            ConnectReported(button, &QToolButton::clicked, [this, code] { SetMeter(code); });
    }
    // The column after the signs stays empty but as wide as a button, which sets the remove button
    // apart.
    grid->setColumnMinimumWidth(kSignsPerRow, PictureButton::kSize);
    auto* remove = new PictureButton(IDC_METER_REMOVE, Picture::Svg("remove"), tr("Remove the meter"), this);
    grid->addWidget(remove, 0, kSignsPerRow + 1);
    ConnectReported(remove, &QToolButton::clicked, [this] { RemoveMeter(); });
}

// SetBarFlags replaces the whole flag word, so the flags that are not the meter are read first and
// written back with the code. A negative numericWord leaves the stored numbers as they are.
void CBarAttrPage2::PutMeter(quint16 code, int numericWord)
{
    const int caretStaff = Host().CaretStaff();
    const quint16 caretFlags = CaretBar().TestBarFlags(kOtherFlags);
    ForEachStaffLayer([&](int staff, CBar& bar) {
        const quint16 others = staff == caretStaff ? caretFlags : bar.TestBarFlags(kOtherFlags);
        bar.SetBarFlags(others | code);
        if (numericWord >= 0)
            bar.numericMeter = numericWord;
    });
    Changed(MeasureBoxHint::Section);
}

void CBarAttrPage2::SetMeter(quint16 code) { PutMeter(code, -1); }

// Tests the flag bits and not the number word, because SetMeter leaves old numbers behind when a
// sign replaces a numeric meter.
const CBar* CBarAttrPage2::NumericMeterBar() const
{
    const auto numeric = [](const CBar& bar) { return bar.TestBarFlags(BarFlags::MeterMask) == BarFlags::NumericMeter; };
    if (numeric(CaretBar()))
        return &CaretBar();
    const CPiece& section = Section();
    for (int staff = 0; staff <= section.GetLastStaffIndex(); ++staff) {
        const CBar& bar = section.BarAt(staff, CPiece::SelectedLayerOf(section.Staff(staff)), Host().CaretMeasure());
        if (numeric(bar))
            return &bar;
    }
    return nullptr;
}

void CBarAttrPage2::AskNumericMeter()
{
    // The prompt starts from the numbers in force, or from 4/4 when no numeric meter is found. The
    // numerator is the high byte: 0x0608 opens as 6 and 8.
    const CBar* numeric = NumericMeterBar();
    const int numerator = numeric ? (numeric->numericMeter >> kNumeratorShift) & kByte : kDefaultNumerator;
    const int denominator = numeric ? numeric->numericMeter & kByte : kDefaultDenominator;
    const std::optional<std::pair<int, int>> meter = m_box.Prompts().AskMeter(this, numerator, denominator);
    if (!meter)
        return;
    // Both numbers are cut to a byte so that neither can spill into the other: 3/4 becomes 3 << 8
    // | 4 = 772. A cancelled prompt has returned before this and changed nothing.
    PutMeter(BarFlags::NumericMeter, (meter->first & kByte) << kNumeratorShift | (meter->second & kByte));
}

void CBarAttrPage2::RemoveMeter()
{
    // Looks before it writes, so that pressing the button on a measure without a meter does not
    // report a change.
    bool any = false;
    ForEachStaffLayer([&any](int, CBar& bar) { any = any || bar.TestBarFlags(BarFlags::MeterMask); });
    if (!any)
        return;
    // A measure without a meter keeps no numbers of one either.
    ForEachStaffLayer([](int, CBar& bar) {
        bar.SetBarFlags(bar.TestBarFlags(kOtherFlags));
        bar.numericMeter = 0;
    });
    Changed(MeasureBoxHint::Section);
}

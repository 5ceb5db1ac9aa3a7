// The "Page Setup" dialog of a document: the paper with a sample of the page, its source, the
// orientation, the four margins and "Switch lateral margin on even pages". The opener hands the
// values in and takes them back after OK. A margin below the printer's minimum, or margins that
// leave no room on the paper, are refused.
#pragma once

#include <QDialog>
#include <QMargins>
#include <QSize>
#include <QString>

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

// What the page setup shows and hands back. Lengths are hundredths of a millimetre.
struct PageSetupValues {
    // The framework's paper code; a user-defined code keeps paperSize.
    quint16 paperCode = 0;
    // Width and length of the paper as it stands in portrait.
    QSize paperSize;
    // 0 portrait, 1 landscape.
    int orientation = 0;
    // The margins of the page as it stands in its orientation, and the printer's least margins.
    QMargins margins;
    QMargins minMargins;
    int switchLateralMargins = 0;
    // The printer, by its device name; empty for the virtual default printer.
    QString deviceName;
    // A QPrinter::PaperSource; ignored by printers that report no sources.
    int paperSource = 0;

    bool operator==(const PageSetupValues&) const = default;
};

class CMyPageSetupDialog : public QDialog {
    Q_OBJECT
public:
    enum ControlId {
        IDC_PAPER_SAMPLE = 1080,
        IDC_PAPER_SIZE = 1137,
        IDC_PAPER_SOURCE = 1138,
        IDC_PORTRAIT = 1056,
        IDC_LANDSCAPE = 1057,
        IDC_LEFT_MARGIN = 1155,
        IDC_TOP_MARGIN = 1156,
        IDC_RIGHT_MARGIN = 1157,
        IDC_BOTTOM_MARGIN = 1158,
        IDC_SWITCH_LATERAL_MARGINS = 415,
    };

    explicit CMyPageSetupDialog(const PageSetupValues& values, QWidget* parent = nullptr);

    // The values as the user left them; after OK, those accepted.
    const PageSetupValues& Values() const { return m_values; }

    // OK: takes the margins, refusing those that do not fit.
    void accept() override;

private:
    void OnPaperChosen(int index);
    void OnOrientationChosen(int orientation);
    // The paper as the page stands.
    QSize PageSize() const;
    void ShowMargins();

    PageSetupValues m_values;
    QWidget* m_sample;
    QComboBox* m_size;
    QComboBox* m_source;
    QRadioButton* m_portrait;
    QRadioButton* m_landscape;
    // Left, top, right, bottom.
    std::array<QLineEdit*, 4> m_margins{};
    QCheckBox* m_switchLateralMargins;
};

// The editor of the table of contents: the header printed above the table, in the text editor,
// and the table's nine settings below it. The settings reach the document when the editor closes,
// which it does only with an entry size it can read; while "&Generate Table of Contents" is off
// the header is empty and the other settings are disabled, and switching it on again brings the
// header back as it stood.
#pragma once

#include "model/document/VelmaroDoc.h"
#include "pages/text-editor/CText.h"

class DataExchange;
class QCheckBox;
class QLabel;
class QLineEdit;

class CToc : public CText {
    Q_OBJECT
public:
    // The controls of the settings.
    static constexpr int kGenerateId = 1006;
    static constexpr int kSubtitleId = 1009;
    static constexpr int kTwoColumnsId = 1010;
    static constexpr int kSizeId = 1012;
    static constexpr int kAtEndId = 1016;
    static constexpr int kNumberedId = 1017;
    static constexpr int kHeaderLabelId = 1028;
    static constexpr int kFrameId = 1029;
    static constexpr int kSizeLabelId = 1030;
    static constexpr int kBlankPageId = 1032;
    static constexpr int kDottedId = 1035;
    static constexpr int kSolidId = 1036;
    // The entry sizes a table may have, points.
    static constexpr int kMinEntrySize = 8;
    static constexpr int kMaxEntrySize = 22;

    CToc(TextEditorHost& host, const QString& title);

    // The settings as the editor holds them.
    const TocSettings& Settings() const { return m_settings; }

protected:
    bool OnInitDialog() override;
    bool CanClose() override;
    void OnClose() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildControls();
    // The settings into the controls; the check boxes back into the settings.
    void FillControls();
    void ReadCheckBoxes();
    void ExchangeCheckBoxes(DataExchange& dx);
    // The entry size from its box when it is a whole number within the bounds; otherwise, with
    // `report`, the message and the box focused. The size held stays when it cannot be read.
    bool ReadSize(bool report);
    void EnableSettings(bool enable);

    void OnGenerate();
    void OnAtEnd();
    // A table at the end has no blank page after it: the box shows it unticked and greyed, while
    // the stored setting stays until the user changes the table's place.
    void ShowNoBlankPageAtEnd();
    void OnLeadingLine(QCheckBox* clicked, QCheckBox* other);
    // The header leaves the editor, kept for switching generating on again; the header back.
    void PutHeaderAside();
    void BringHeaderBack();

    TocSettings m_settings;
    // The header as it stood when generating went off.
    QString m_keptHeader;
    QLabel* m_headerLabel;
    QLabel* m_sizeLabel;
    QLineEdit* m_size;
    QCheckBox* m_twoColumns;
    QCheckBox* m_generate;
    QCheckBox* m_subtitle;
    QCheckBox* m_atEnd;
    QCheckBox* m_numbered;
    QCheckBox* m_blankPage;
    QCheckBox* m_dotted;
    QCheckBox* m_solid;
};

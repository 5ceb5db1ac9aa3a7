// Stands in for the system's font dialog as the Fonts page runs it on the printer: the scalable
// families (the program's music fonts among them) whose names a document can store, the styles,
// the sizes within the caller's limits, and, when asked for, underline and strike-out and the
// script (character set). Sizes are points at the printer's resolution; the font comes in and goes
// out with its height in the printer's units.
#pragma once

#include "model/document/DocumentFont.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

class FontChooser : public QDialog {
    Q_OBJECT
public:
    enum Option { NoOption = 0, Effects = 1, ScriptsOnly = 2 };
    Q_DECLARE_FLAGS(Options, Option)

    // font.height is the character height in printer units (negative), at resolution dots per inch.
    FontChooser(const DocumentFont& font, int resolution, int minSize, int maxSize, Options options,
                QWidget* parent = nullptr);

    // The font chosen, its height in printer units.
    DocumentFont Font() const;
    // The size chosen, points.
    int PointSize() const { return m_pointSize; }

    // The families offered, in the order shown.
    static QStringList Families();
    // Whether text in a face shows as that face: the face is offered, or the system stands in
    // for it with an installed face of the same measures (as for the common faces of other
    // systems), rather than with its plain serif or sans-serif face.
    static bool Shows(const QString& face);

    QLineEdit* FaceEdit() const { return m_face; }
    QListWidget* FamilyList() const { return m_families; }
    QListWidget* StyleList() const { return m_styles; }
    QLineEdit* SizeEdit() const { return m_size; }
    QListWidget* SizeList() const { return m_sizes; }
    QCheckBox* StrikeOutBox() const { return m_strikeOut; }
    QCheckBox* UnderlineBox() const { return m_underline; }
    QComboBox* ScriptList() const { return m_script; }
    QLabel* Sample() const { return m_sample; }

    // OK: refuses a size outside the limits and a face that no family has.
    void accept() override;

private:
    void FillScripts(quint8 charSet);
    void UpdateSample();

    DocumentFont m_font;
    const int m_resolution;
    const int m_minSize;
    const int m_maxSize;
    int m_pointSize = 0;
    QLineEdit* m_face;
    QListWidget* m_families;
    QListWidget* m_styles;
    QLineEdit* m_size;
    QListWidget* m_sizes;
    QCheckBox* m_strikeOut = nullptr;
    QCheckBox* m_underline = nullptr;
    QComboBox* m_script = nullptr;
    QLabel* m_sample;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(FontChooser::Options)

// The "Key / Clef" page of the Measure Attributes box: a key signature from the caret's measure
// on (on the caret staff or every staff), with the notes transposed, rewritten to keep sounding
// or left as written, and a clef from the caret's measure on (staff notation), keeping either the
// sounding notes or their written places.
#pragma once

#include "dialogs/measure-attributes/BarAttribPage.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QRadioButton;
struct StaffTuning;

class CBarAttrPage4 : public BarAttribPage {
    Q_OBJECT
public:
    enum Id {
        IDC_KEY = 292,
        IDC_MAJOR = 322,
        IDC_MINOR = 323,
        IDC_CLEF = 381,
        IDC_NOTES_UNCHANGED = 405,
        IDC_NOTES_REWRITTEN = 406,
        IDC_NOTES_TRANSPOSED = 430,
        IDC_ALL_STAVES = 518,
    };

    explicit CBarAttrPage4(MeasureBoxHost& host, QWidget* parent = nullptr);

    // Reads the key, mode and clef in force at the caret again.
    void Refresh() override;

    int KeyInEffect() const { return m_keyInEffect; }
    int ClefInEffect() const { return m_clefInEffect; }

    // What the controls do when the user chooses.
    void ChooseMode(bool major);
    void ChooseKey(int item);
    void ChooseClef(int item);
    void SetAllStaves(bool on);

protected:
    void Build() override;
    void OnShown() override;

private:
    void Reload();
    bool IsNotation(int staff) const;
    bool AllNotation() const;
    void EnableUnchanged();
    std::vector<int> StavesConcerned() const;
    // The caret measure of every staff concerned takes the key; the later measures lose the
    // repetitions of it.
    void SetKeyFrom(const std::vector<int>& staves, int code);
    // Transposes the staves concerned; false (the section as it was) when the user gave up.
    bool TransposeStaves(const std::vector<int>& staves, int oldKey, int newKey);
    // Rewrites the accidentals of the staves concerned; false, with nothing changed, when a note
    // would leave the written range.
    bool RewriteStaves(const std::vector<int>& staves, int oldKey, int newKey);
    // The measure past the last one that the caret's key (clef) reaches on a layer.
    int KeyEnd(int staff, int layer) const;
    int ClefEnd(int staff, int layer) const;
    void NormaliseClefMarkers(int measure);
    void SetClefOnLayers(int measure, int clef);

    QComboBox* m_key = nullptr;
    QRadioButton* m_major = nullptr;
    QRadioButton* m_minor = nullptr;
    QComboBox* m_clef = nullptr;
    QCheckBox* m_allStaves = nullptr;
    QRadioButton* m_transposed = nullptr;
    QRadioButton* m_rewritten = nullptr;
    QRadioButton* m_unchanged = nullptr;

    int m_keyInEffect = 0;
    int m_keyBefore = 0;
    int m_majorMode = 1;
    int m_allStavesFlag = 1;
    int m_clefInEffect = 1;
    int m_clefBefore = 1;
};

// The About box of Help > About: the program's name, version, build and revision, taken from the
// program's file version, and its legal notice.
#pragma once

#include <QDialog>
#include <QVersionNumber>

class QLabel;

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    // Centred over the parent (the main window).
    CAboutDlg(const QVersionNumber& fileVersion, const QString& legalNotice, QWidget* parent = nullptr);

    // The program's name with the version's first two parts, then on a second line the build and
    // the revision (the third and fourth parts). Parts are shown as the unsigned numbers they are.
    static QString VersionText(const QVersionNumber& fileVersion);

    QLabel* VersionLabel() const { return m_version; }
    QLabel* LegalNoticeLabel() const { return m_legalNotice; }

private:
    QLabel* m_version;
    QLabel* m_legalNotice;
};

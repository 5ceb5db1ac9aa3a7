// The splash window: the program's picture with a notice line, lying over the main window at the
// end of start-up until two seconds have passed or the user presses a key or a mouse button.
#pragma once

#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QSvgRenderer>
#include <QTimer>
#include <QWidget>

class DeviceContext;

// Where the splash draws on a screen of given dots per inch: the picture stretched by dpi / 96
// in each direction, the notice line placed and sized by the horizontal factor.
struct SplashGeometry {
    double scale = 1.0;
    QSize picture;
    // The top centre of the notice line.
    QPoint noticeAt;
    // The cell height of the notice line's font.
    int noticeHeight = 0;

    bool operator==(const SplashGeometry&) const = default;
};

class CSplashWnd : public QWidget {
    Q_OBJECT
public:
    static SplashGeometry Geometry(QSize pictureSize, double dpiX, double dpiY);

    // Set by start-up from the command line: false with -nologo, -Embedding or -Automation.
    static bool SplashEnabledFlag;
    // The splash while it is up; none before and after.
    static CSplashWnd* Instance() { return s_instance; }

    // Shows the main window and, when the splash is enabled and not up yet, the splash over it.
    static void OpenSplash(QWidget* mainWindow);
    // Takes the splash down: the timer stops and the main window is shown and updated.
    static void CloseSplash();

    ~CSplashWnd() override;

    // The expiry of the splash's timer.
    void OnTimer() { CloseSplash(); }
    double SplashScale() const { return m_geometry.scale; }
    QTimer& Timer() { return m_timer; }

    // The notice line in the splash's font, centred on the geometry's notice point.
    static void DrawNotice(DeviceContext& dc, const SplashGeometry& geometry, const QString& notice);

protected:
    // While the splash is up, the first key or mouse-button press from the user anywhere takes it
    // down and goes no further, and no shortcut acts.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    explicit CSplashWnd(QWidget* mainWindow);
    void OnCreate();

    static CSplashWnd* s_instance;

    QSvgRenderer m_picture;
    SplashGeometry m_geometry;
    QTimer m_timer;
    QPointer<QWidget> m_mainWindow;
    QString m_notice;
};

// The section tabs below a document window's edit view: one tab per section; choosing a tab
// makes its section current in the view. The strip hides itself while it holds one tab.
#pragma once

#include <QColor>
#include <QTabBar>

#include <functional>

class SectionTabClient;

class CMyTabCtrl : public QTabBar {
    Q_OBJECT
public:
    // The tooltip of a tab asked for when the pointer rests on it; empty for the tab's own.
    using TooltipProvider = std::function<QString(int index)>;

    explicit CMyTabCtrl(QWidget* parent = nullptr);

    void SetClient(SectionTabClient* client) { m_client = client; }
    SectionTabClient* Client() const { return m_client; }
    void SetTooltipProvider(TooltipProvider provider) { m_tooltipProvider = std::move(provider); }

    // Makes the tab active, first switching the view to its section; true when the tab is or
    // becomes the active one.
    bool SetActiveTab(int index);
    // The view's section is current: its tab becomes active (an index without a tab does
    // nothing); with revealNeighbours the tabs either side scroll into sight as well.
    void ActivateSectionTab(int index, bool revealNeighbours);
    // One tab per label, tab `current` active; no section changes meanwhile.
    void SetSectionTabs(const QStringList& labels, int current);

    // While a guard lives the strip is hidden and its own tab changes switch no section; at
    // its end the strip shows again when it holds more than one tab.
    class RebuildGuard {
    public:
        explicit RebuildGuard(CMyTabCtrl& tabs);
        ~RebuildGuard();
        RebuildGuard(const RebuildGuard&) = delete;
        RebuildGuard& operator=(const RebuildGuard&) = delete;

    private:
        CMyTabCtrl& m_tabs;
        bool m_wasRebuilding;
    };
    void RemoveAllTabs();
    // The active tab is drawn on this colour; redrawn at once.
    void SetActiveTabColour(const QColor& colour);
    QColor ActiveTabColour() const { return m_activeTabColour; }
    bool IsRebuilding() const { return m_rebuilding; }

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void tabInserted(int index) override;
    void tabRemoved(int index) override;

private:
    void OnCurrentChanged(int index);
    void SwitchSection(int index);
    void UpdateVisibility();

    SectionTabClient* m_client = nullptr;
    TooltipProvider m_tooltipProvider;
    bool m_rebuilding = false;
    bool m_activating = false;
    QColor m_activeTabColour;
};

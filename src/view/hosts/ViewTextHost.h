// The edit view as its text editor and its rich-text windows on the score see it.
#pragma once

#include "pages/score-texts/ScoreTextHost.h"
#include "pages/text-editor/TextEditorHost.h"

class CVelmaroView;

class ViewTextHost : public TextEditorHost, public ScoreTextHost {
public:
    explicit ViewTextHost(CVelmaroView& view) : m_view(view) {}

    // The view is going: an editor that closes now only lets go of it.
    void SetViewClosing() { m_viewClosing = true; }

    // ---- TextEditorHost ----
    CVelmaroDoc& Document() override;
    QWidget* Window() override;
    InformationContext* PrinterInformationContext() override;
    int CurrentSectionIndex() const override;
    void TextEditorClosed(int section) override;
    void TextEditorFailed() override;

    // ---- ScoreTextHost ----
    CBar* CaretBar() override;
    int CaretColumn() const override;
    void FormatCaretMeasure() override;
    void RunTypedChange(const QObject* field, const std::function<void()>& change) override;
    void UpdateCaretMeasure() override;
    const DocumentFont& LyricsFont() const override;
    int LyricsFontPixels() override;
    QColor BackgroundColour() const override;
    StaffPictureScale PictureScale() const override;
    CVelmaroCntrItem* Item(quint64 itemId) override;
    void UpdateAllViews() override;
    void SetModified() override;

private:
    CVelmaroView& m_view;
    bool m_viewClosing = false;
};

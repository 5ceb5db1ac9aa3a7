// Stands in for the user messages WM_APPLY_PAGE_LAYOUT and WM_APPLY_SECTION_OPTIONS: an option
// sheet's Apply sends the sheet's values to the editing view (or to the print preview, which
// passes them on) as an event of one of these two types, carrying a copy of the values so that
// it may also be posted.
#pragma once

#include "dialogs/PageLayoutOptions.h"
#include "dialogs/SectionOptionsValues.h"

#include <QEvent>

inline constexpr QEvent::Type WM_APPLY_PAGE_LAYOUT = static_cast<QEvent::Type>(0x401);
inline constexpr QEvent::Type WM_APPLY_SECTION_OPTIONS = static_cast<QEvent::Type>(0x402);
static_assert(WM_APPLY_PAGE_LAYOUT >= QEvent::User && WM_APPLY_SECTION_OPTIONS <= QEvent::MaxUser);

class ApplyPageLayoutEvent : public QEvent {
public:
    explicit ApplyPageLayoutEvent(PageLayoutOptions options)
        : QEvent(WM_APPLY_PAGE_LAYOUT), m_options(std::move(options))
    {
    }
    const PageLayoutOptions& Options() const { return m_options; }

private:
    PageLayoutOptions m_options;
};

class ApplySectionOptionsEvent : public QEvent {
public:
    explicit ApplySectionOptionsEvent(SectionOptionsValues options)
        : QEvent(WM_APPLY_SECTION_OPTIONS), m_options(std::move(options))
    {
    }
    const SectionOptionsValues& Options() const { return m_options; }

private:
    SectionOptionsValues m_options;
};

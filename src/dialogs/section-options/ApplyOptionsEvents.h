// Stands in for the user messages WM_APPLY_PAGE_LAYOUT and WM_APPLY_SECTION_OPTIONS: an option
// sheet's Apply sends the sheet's values to the editing view (or to the print preview, which
// passes them on) as an event of one of these two types, carrying a copy of the values so that
// it may also be posted.
#pragma once

#include "dialogs/page-layout/PageLayoutOptions.h"
#include "dialogs/section-options/SectionOptions.h"

#include <QEvent>

#include <utility>

inline constexpr QEvent::Type WM_APPLY_PAGE_LAYOUT = static_cast<QEvent::Type>(0x401);
inline constexpr QEvent::Type WM_APPLY_SECTION_OPTIONS = static_cast<QEvent::Type>(0x402);
static_assert(WM_APPLY_PAGE_LAYOUT >= QEvent::User && WM_APPLY_SECTION_OPTIONS <= QEvent::MaxUser);

template <QEvent::Type kType, class Values>
class ApplyOptionsEvent : public QEvent {
public:
    explicit ApplyOptionsEvent(Values options) : QEvent(kType), m_options(std::move(options)) {}
    const Values& Options() const { return m_options; }

private:
    Values m_options;
};

using ApplyPageLayoutEvent = ApplyOptionsEvent<WM_APPLY_PAGE_LAYOUT, PageLayoutOptions>;
using ApplySectionOptionsEvent = ApplyOptionsEvent<WM_APPLY_SECTION_OPTIONS, SectionOptions>;

/*
 * Keeps the opener in use in one process-wide slot, which starts as the desktop's own and is
 * refilled on each Install().
 */
#include "platform/gui/desktop/DesktopOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

class SystemOpener : public DesktopOpener {
public:
    bool Open(const QString& path) override { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }
};

std::unique_ptr<DesktopOpener>& Current()
{
    static std::unique_ptr<DesktopOpener> opener = std::make_unique<SystemOpener>();
    return opener;
}

} // namespace

DesktopOpener& DesktopOpener::Instance() { return *Current(); }

// The caller owns the previous opener, so a reference taken earlier from Instance() lasts only as
// long as that owner.
std::unique_ptr<DesktopOpener> DesktopOpener::Install(std::unique_ptr<DesktopOpener> opener)
{
    std::unique_ptr<DesktopOpener> previous = std::move(Current());
    Current() = opener ? std::move(opener) : std::make_unique<SystemOpener>();
    return previous;
}

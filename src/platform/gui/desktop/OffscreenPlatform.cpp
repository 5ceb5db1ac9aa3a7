/*
 * Selects Qt's offscreen platform through the environment when neither a display nor a platform
 * choice is found.
 */
#include "platform/gui/desktop/OffscreenPlatform.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstring>

namespace {
constexpr const char* kPlatformVariable = "QT_QPA_PLATFORM";
constexpr const char* kPlatformSwitches[] = {"-platform", "--platform"};
} // namespace

void UseOffscreenPlatformWithoutDisplay(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsEmpty(kPlatformVariable) || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return;
    // Starts after the program's name. Only the switch itself is compared, so its value does not
    // matter here.
    for (int i = 1; i < argc; ++i) {
        for (const char* platformSwitch : kPlatformSwitches) {
            if (std::strcmp(argv[i], platformSwitch) == 0)
                return;
        }
    }
    qputenv(kPlatformVariable, QByteArrayLiteral("offscreen"));
}

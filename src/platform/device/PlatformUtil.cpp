/*
 * Reads the screen's density and asks for this app's settings page through `OpenSystemScreen`,
 * whose answer is dropped.
 */
#include "platform/device/PlatformUtil.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/Screen.h"
#include "platform/device/SystemScreens.h"

namespace huevella::PlatformUtil {

constexpr std::uint32_t IN_A_NEW_TASK = 0x10000000;

int getDpi() {
    // The cast cuts off the fraction, so 160.9 gives 160.
    return static_cast<int>(Screen::Dpi());
}

void OpenAppSettings() {
    platform::OpenSystemScreen({.action = "android.settings.SETTINGS",
                                .uri = "package:" + Application::Id(),
                                .category = "android.intent.category.DEFAULT",
                                .flags = IN_A_NEW_TASK});
}

}  // namespace huevella::PlatformUtil

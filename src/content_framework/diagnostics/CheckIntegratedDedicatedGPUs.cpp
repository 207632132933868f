/*
 * Looks once, at the first update, for a dedicated graphics card that lies idle while an Intel one
 * does the drawing. The vendor in use decides whether to go on; the vendors read from the device
 * descriptions then decide whether there is a better card to suggest.
 */
#include "content_framework/diagnostics/CheckIntegratedDedicatedGPUs.h"

#include "content_framework/notifications/NotificationMessageManager.h"
#include "core/graphics/GraphicsHelper.h"
#include "platform/base/Enum.h"
#include "platform/base/Log.h"
#include "platform/services/Strings.h"

namespace orvanta {

void CheckIntegratedDedicatedGPUs::FirstUpdate() {
    using Vendor = GraphicsHelper::EGraphicsDeviceVendor;
    GraphicsHelper::GraphicsDevicePrint();
    const auto devices = GraphicsHelper::GraphicsDeviceInfo();
    // Without a device list, or with another vendor in use, there is nothing to compare and no
    // listing is logged.
    if (devices.empty() || GraphicsHelper::GraphicsDeviceVendor() != Vendor::Intel) {
        return;
    }

    std::string listing = "Device list:\n";
    bool hasDedicated = false;
    for (const auto& device : devices) {
        const Vendor vendor = GraphicsHelper::GraphicsDeviceVendor(device._sDescription);
        // Only AMD and NVidia count as dedicated; one such device in the list is enough.
        hasDedicated |= vendor == Vendor::AMD || vendor == Vendor::NVidia;
        listing += fmt::format("Name: {} Active: {} Vendor: {}\n", device._sDescription,
                               platform::Strings::FromBool(device._bActive), EnumName(vendor));
    }
    Log::Info(listing);
    // The listing is logged in either case, but the hint needs both a dedicated card and a
    // notification manager.
    if (auto* notifications = hasDedicated ? NotificationMessageManager::Instance() : nullptr) {
        notifications->AddNotificationMessage(
            "Graphics performance",
            "It seems you are running the application using the integrated graphic card. You might "
            "get a better experience when switching to your dedicated graphic card.",
            NotificationMessageManager::NotificationMessageType::Hint);
    }
}

}

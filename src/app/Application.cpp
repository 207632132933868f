/*
 * Connects the window, the runtime and the app's services, and drives the frames. The constructor
 * registers the types and installs the callbacks, Start then asks for a scene, and Run repeats
 * Frame until a quit is requested. The callbacks look up their service at each call, so they can
 * be installed before any scene has provided one.
 */
#include "app/Application.h"

#include "app/AppTypes.h"
#include "content_framework/notifications/NotificationMessageManager.h"
#include "core/application/ApplicationHelper.h"
#include "core/graphics/GraphicsHelper.h"
#include "core/io/XMLIO.h"
#include "input_camera/SceneQueries.h"
#include "platform/input/SystemEvents.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/camera/Camera.h"
#include "platform/scene/Guard.h"
#include "platform/scene/Scenes.h"
#include "platform/window/FramePacer.h"
#include "rendering/picking/DepthCamera.h"
#include "shell/tracking/AnalyticsServiceSwitch.h"
#include "ui/blocking/UIRaycaster.h"

namespace orvanta {

namespace {

// An error that comes while there is no notification manager is dropped here.
void PostErrorNotification(const std::string& header, const std::string& message) {
    if (auto* notifications = NotificationMessageManager::Instance()) {
        notifications->AddNotificationMessage(
            header, message, NotificationMessageManager::NotificationMessageType::Error);
    }
}

}

Application::Application(const platform::WindowOptions& window, platform::Runtime::Options runtime)
    : _window(window), _runtime(std::move(runtime)) {
    // Has to come before Start loads a scene, because scene files can only name registered types.
    RegisterAppTypes(platform::TypeRegistry::Instance());
    SceneQueries::BindPointerOverBlockable(&UIRaycaster::IsPointerBlocked);
    // The fallback depth is the middle of the clip range: planes at 1 and 101 give 51.
    SceneQueries::BindDepth(&DepthCamera::GetDepthStatic, [](const platform::Camera& camera) {
        const DepthCamera* depth = DepthCamera::Instance();
        // Without the service every depth is midway, as it is then for GetDepthStatic.
        return depth ? depth->DepthDefault(camera) : (camera.NearClip() + camera.FarClip()) / 2;
    });
    XMLIO::BindNotifier(&PostErrorNotification);
}

void Application::Start(std::string_view scene) {
    AnalyticsServiceSwitch::Initialize();
    ApplicationHelper::PrintApplicationInfo();
    GraphicsHelper::GraphicsDevicePrint();
    // An empty name selects the first scene in the list.
    platform::Scenes::Load(scene.empty() ? platform::Scenes::NameAt(0) : scene);
}

void Application::Frame(float seconds, bool draw) {
    // As within the frame, an exception here is logged and the app goes on.
    platform::Guard(nullptr, [] { platform::PumpSystemEvents(); });
    // A minimized window still gets its step, only without drawing, so the app's logic goes on.
    _runtime.Step(seconds, draw && !_window.IsMinimized());
}

void Application::Run() {
    platform::FramePacer pacer;
    // The request is looked at between frames, so a frame in which it is made runs to its end.
    while (!platform::Runtime::QuitRequested()) {
        Frame(pacer.Wait());
    }
}

}

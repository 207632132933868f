/*
 * Sets up tracking once per run and is the single way by which the senders' events reach the
 * analytics service. Initialize claims the running slot, puts models, listeners and senders on its
 * own object, fills in the known values and sends the start event. From then on listeners change
 * the models, senders notice it and call SendEvent. That call asks for consent each time, so a
 * change of consent takes effect with the next event.
 */
#include "shell/tracking/TrackingManager.h"

#include "content_framework/localisation/LocalisationManager.h"
#include "core/application/CmdLineHelper.h"
#include "input_camera/input/InputProcessor.h"
#include "platform/base/Enum.h"
#include "platform/base/Log.h"
#include "platform/base/RuntimeLocal.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Analytics.h"
#include "platform/services/Device.h"
#include "resources/content/UpdateHelper.h"
#include "resources/objects/ROMain.h"
#include "resources/registry/ResourceObjectHelper.h"
#include "shell/FetchResource.h"
#include "shell/consent/EULAAcceptance.h"
#include "shell/tracking/AnalyticsServiceSwitch.h"
#include "shell/tracking/EventSenders.h"
#include "shell/tracking/ModelListeners.h"
#include "shell/tracking/PageViewListener.h"
#include "shell/tracking/SendModels.h"
#include "shell/tracking/TrackingData.h"
#include "shell/tracking/TrackingParameters.h"

namespace orvanta {

namespace {

struct Running {
    Ref<TrackingManager> manager;
};

// Needs an accepted agreement that is at least as new as the one in the content. With version 3
// accepted and version 4 in the content the answer is no until 4 is accepted; if the content
// cannot be fetched, the acceptance alone counts.
bool HasConsent() {
    auto* consent = EULAAcceptance::Instance();
    if (!consent || !consent->IsAccepted()) {
        return false;
    }
    // An update can bring a newer agreement before the consent check has had its turn.
    const auto content = FetchResource<ROMain>(ResourceObjectHelper::GetResourceDefinitionMain());
    return !content || consent->CurrentStore().AcceptedVersion >= content->EulaVersion();
}

}

void TrackingManager::Initialize() {
    if (_initialised) {
        return;
    }
    Ref<TrackingManager>& running = platform::RuntimeLocal<Running>().manager;
    // Another manager already runs, for instance when a scene holding one is loaded again. Only
    // this component goes, and nothing is set up twice.
    if (running) {
        // Whatever else the scene put on this object stays.
        platform::Destroy(this);
        return;
    }
    running = this;
    GetTransform().SetParent(nullptr);
    Owner().KeepAcrossSceneLoads();

    auto& model = Owner().AddComponent<TrackingData>();
    // The manager owns the page model; the listener and the sender below are only given access to
    // it and rely on it staying alive.
    _pageView = std::make_shared<PageViewModel>();
    Owner().AddComponent<PageViewListener>().Initialize(_pageView.get(),
                                                        InputProcessor::Instance());
    // This listener is looked up and not added, so an object without one simply gets no fair mode
    // updates.
    if (auto* fairMode = Owner().GetComponent<FairModeChangeListener>()) {
        fairMode->Initialize(&model);
    }
    Owner().AddComponent<PageViewEventSender>().Initialize(*_pageView);
    Owner().AddComponent<FairModeChangeEventSender>().Initialize(model);

    const auto* languages = LocalisationManager::Instance();
    const std::string contentVersion = UpdateHelper::ContentVersion();
    // These values have to be in place before the start event, whose parameters are read as
    // UserEventData is constructed.
    model.SetUserLanguage(
        LanguageChangeListener::NameOf(languages ? languages->Language() : nullptr));
    model.SetAppDevice(platform::Device::ModelName());
    model.SetAppVersion(UpdateHelper::AppVersion());
    model.SetContentVersion(contentVersion.empty() ? OptionalText() : contentVersion);
    _debug = CmdLineHelper::HasArgument("-analyticsdebug");
    SendEvent("app_start", UserEventData(model).GetEventData(), _debug);
    _initialised = true;
}

// The parameters come by value, so the debug suffix marks this one event and leaves the sender's
// stored data alone. Without consent the event is dropped and not kept for later.
void TrackingManager::SendEvent(const std::string& name, EventParameters parameters, bool debug) {
    if (name.empty()) {
        return;
    }
    if (!HasConsent()) {
        Log::Warning("[TrackingManager.SendEvent] Tracking is disabled");
        return;
    }
    std::string listing;
    for (auto& [key, value] : parameters) {
        // Null for a number, which therefore never gets the suffix. In debug mode a device
        // "Tablet" is sent as "Tablet_DEBUG".
        auto* text = std::get_if<std::string>(&value);
        if (debug && text &&
            (key == TrackingParameters::AppDevice || key == TrackingParameters::Location)) {
            *text += "_DEBUG";
        }
        listing += fmt::format("\n\t{}: {}", key, ParameterText(value));
    }
    Log::Info("[TrackingManager.SendEvent] {}{}\n\n{}", name, listing,
              AnalyticsServiceSwitch::PrintDebug());
    const platform::AnalyticsResult result =
        platform::Analytics::SendEvent(name, {parameters.begin(), parameters.end()});
    Log::Info("[TrackingManager.SendEvent] Result is {}", EnumName(result));
}

void TrackingManager::Describe(platform::TypeBuilder<TrackingManager>& type) {
    type.Handler("Initialize", &TrackingManager::Initialize);
}

}

#pragma once

namespace orvanta {

/// The keys of the events' parameters. A model announces a change under the key that it bears on.
struct TrackingParameters {
    static constexpr const char* kCategory = "category";
    static constexpr const char* kAction = "action";
    static constexpr const char* kLabel = "label";
    static constexpr const char* kValue = "value";
    static constexpr const char* kTitle = "title";
    static constexpr const char* kLocation = "location";
    static constexpr const char* kPage = "page";
    static constexpr const char* kAppRelease = "app_release";
    static constexpr const char* kAppDevice = "app_device";
    static constexpr const char* kAppLastSuccessfulUpdate = "app_last_successful_update";
    static constexpr const char* kAppVersion = "app_version";
    static constexpr const char* kContentVersion = "content_version";
    static constexpr const char* kUserBranding = "user_branding";
    static constexpr const char* kUserLanguage = "user_language";
    static constexpr const char* kUserMode = "user_mode";
    static constexpr const char* kUserModeNormal = "Normal";
    static constexpr const char* kUserModeFair = "Fair";
};

struct CustomEventNames {
    static constexpr const char* kPageChanged = "page_changed";
    static constexpr const char* kButtonClick = "button_click";
};

}

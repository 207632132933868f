/*
 * Gathers the string keys for event parameters, and the event names, as compile-time constants, so
 * that senders and readers share one spelling. They are plain char pointers: compare them by
 * content, since == between two of them compares addresses.
 */
#pragma once

namespace orvanta {

/// The keys of the events' parameters. A model announces a change under the key that it bears on.
struct TrackingParameters {
    static constexpr const char* Category = "category";
    static constexpr const char* Action = "action";
    static constexpr const char* Label = "label";
    static constexpr const char* Value = "value";
    static constexpr const char* Title = "title";
    static constexpr const char* Location = "location";
    static constexpr const char* Page = "page";
    static constexpr const char* AppRelease = "app_release";
    static constexpr const char* AppDevice = "app_device";
    static constexpr const char* AppLastSuccessfulUpdate = "app_last_successful_update";
    static constexpr const char* AppVersion = "app_version";
    static constexpr const char* ContentVersion = "content_version";
    static constexpr const char* UserBranding = "user_branding";
    static constexpr const char* UserLanguage = "user_language";
    static constexpr const char* UserMode = "user_mode";
    // A value that goes under user_mode, not a key; the same holds for the next one.
    static constexpr const char* UserMode_Normal = "Normal";
    static constexpr const char* UserMode_Fair = "Fair";
};

// Names of events rather than parameter keys, fit for the name argument of
// TrackingManager::SendEvent.
struct CustomEventNames {
    static constexpr const char* PageChanged = "page_changed";
    static constexpr const char* ButtonClick = "button_click";
};

}

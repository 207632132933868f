#pragma once

#include "core/lifecycle/SingletonPlain.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"

#include <optional>
#include <string>

namespace orvanta {

/// The operating system's own permission to track. There is none here, so the consent file decides.
class AppTrackingTransparency {
public:
    bool IsAvailable() const { return false; }
    bool IsAccepted() const { return false; }
    void ShowDialog() const {}
};

struct EulaData {
    int Version = 0;
    std::string URL;
};

/// Which version of the end-user agreement the user has accepted. The file is read once.
class EULAAcceptance final : public SingletonPlain<EULAAcceptance> {
public:
    struct Store {
        int AcceptedVersion = 0;
        bool Accepted = false;

        std::string ToString() const;

        static void Describe(platform::TypeBuilder<Store>& type);
    };

    /// In the data folder.
    static constexpr const char* StoreFilePath = "tracking.json";

    Store& CurrentStore();
    bool IsAccepted() { return CurrentStore().Accepted; }
    void SetIsAccepted(bool accepted);
    /// Raised on every write, changed or not.
    Event<bool>& IsAcceptedChanged() { return _isAcceptedChanged; }

    /// Decides by the accepted version alone whether there is consent to this one.
    bool Verify(int version);
    void Accept(int version);

    static Store GetStore();
    static bool StoreData(const Store& store);

private:
    std::optional<Store> _store;
    Event<bool> _isAcceptedChanged;
};

}

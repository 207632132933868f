#pragma once

#include "core/application/ApplicationHelper.h"
#include "platform/scene/Component.h"

#include <optional>

namespace orvanta {

/// When created, raises the events of the items that name the platform, logs which it did, and
/// removes itself.
class PlatformDependantEvent final : public platform::Component {
public:
    /// EditorTime stands for the three editor platforms, wherever the app runs.
    enum class EPlatformDependantDestroyMode { Runtime = 1, CompileTime = 2, EditorTime = 4 };
    friend void EnableFlags(EPlatformDependantDestroyMode);

    using Defines = std::optional<std::vector<std::string>>;

    class PlatformDependantDestroyTrigger {
    public:
        bool Match(RuntimePlatform platform) const;
        bool Match(const Defines& defines) const;
        bool Match(RuntimePlatform platform, const Defines& defines) const {
            return Match(platform) || Match(defines);
        }

        static void Describe(platform::TypeBuilder<PlatformDependantDestroyTrigger>& type);

    private:
        std::vector<RuntimePlatform> _platforms;
        std::vector<std::string> _defines;
    };

    class PlatformDependantDestroyItem {
    public:
        const std::string& Description() const { return _sDescription; }
        /// Answers whether the event was raised.
        bool Apply(RuntimePlatform platform, const Defines& defines) const;

        static void Describe(platform::TypeBuilder<PlatformDependantDestroyItem>& type);

    private:
        std::string _sDescription;
        PlatformDependantDestroyTrigger _trigger;
        /// There when scene data gives it, even with no listener.
        std::optional<Event<>> _onInvoke;
    };

    EPlatformDependantDestroyMode Mode() const { return _mode; }
    void Apply(RuntimePlatform platform, const Defines& defines) const;

    void Created() override;

    static void Describe(platform::TypeBuilder<PlatformDependantEvent>& type);

private:
    EPlatformDependantDestroyMode _mode{};
    std::vector<PlatformDependantDestroyItem> _items;
};

}

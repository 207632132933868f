#pragma once

#include "platform/scene/Component.h"

#include <optional>

namespace orvanta {

/// Base of the conditions that a CustomDependantEvent asks.
class CustomDependantEventTrigger : public platform::Component {
public:
    virtual std::string ID() const = 0;
    virtual bool Match() const = 0;
    /// Destroys the trigger at once, if it is disposable.
    virtual void Dispose();

    static void Describe(platform::TypeBuilder<CustomDependantEventTrigger>& type);

private:
    bool _bDisposable = true;
};

/// When created, raises the events of the items whose trigger matches, logs which it did, disposes
/// of the triggers and removes itself.
class CustomDependantEvent final : public platform::Component {
public:
    class CustomDependantEventItem {
    public:
        std::string Description() const;
        /// Answers whether the event was raised.
        bool Apply() const;
        void Dispose();

        static void Describe(platform::TypeBuilder<CustomDependantEventItem>& type);

    private:
        std::string _sDescription;
        Ref<CustomDependantEventTrigger> _trigger;
        /// There when scene data gives it, even with no listener, and dropped when disposed of.
        std::optional<Event<>> _onInvoke;
    };

    void Apply();

    void Created() override { Apply(); }

    static void Describe(platform::TypeBuilder<CustomDependantEvent>& type);

private:
    std::vector<CustomDependantEventItem> _items;
};

}

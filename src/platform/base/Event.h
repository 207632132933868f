#pragma once

#include "platform/base/Callback.h"

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orvanta {

namespace platform {

/// The part of an event that does not depend on its payload.
class EventBase {
public:
    /// Whether anything alive listens, from a scene file or from code.
    bool HasListeners() const;
    std::size_t ListenerCount() const;
    /// Takes out every code listener of this receiver or owner.
    void RemoveAll(const Object* receiver);
    /// Takes out the code listeners; those of the scene file stay.
    void Clear();

    const std::vector<Listener>& SceneListeners() const;
    /// Without the places of listeners taken out.
    const std::vector<Listener>& CodeListeners() const;
    void SetSceneListeners(std::vector<Listener> listeners);

protected:
    void AddListener(const Listener& listener);
    void RemoveListener(const Listener& listener);
    bool ContainsListener(const Listener& listener) const;
    void Dispatch(Listener::Arguments arguments) const;
    /// A listener's exception is logged against `source` and `name`, and the next one is called.
    void DispatchGuarded(Listener::Arguments arguments, const Object* source,
                         std::string_view name) const;

private:
    /// A long list of code listeners is indexed by listener and by receiver, so that taking one
    /// out does not walk the list. There a removed listener leaves an empty place, which a raise
    /// passes over, until the places are closed up together.
    struct Lists {
        std::vector<Listener> scene;
        std::vector<Listener> code;
        std::unordered_multimap<std::size_t, std::size_t> byListener;
        std::unordered_multimap<const Object*, std::size_t> byReceiver;
        bool indexed = false;
        std::size_t holes = 0;
        /// The length at which destroyed receivers are next swept out.
        std::size_t sweepAt = 0;
        /// No place before this one holds a listener that can still be called.
        mutable std::size_t firstLive = 0;

        /// The last place that holds this listener, or npos.
        std::size_t FindLast(const Listener& listener) const;
        void Index(std::size_t place);
        void Empty(std::size_t place);
        /// Takes out destroyed receivers and empty places, and indexes the list if it is long.
        void Sweep();
    };

    const Lists& Current() const;
    Lists& Edit();

    /// Shared with running dispatches and with copies of the event, and copied before a change.
    /// Closing up empty places changes no listener, so a reader may do it too.
    mutable std::shared_ptr<Lists> _lists;
};

/// Inside a catch block: logs as an error that the listener threw while hearing `name` of
/// `source` (null for code), for a caller that goes on.
void LogListenerFailure(const Object* source, std::string_view name, const Listener& listener);

/// Takes every code listener of the receiver out of each of the events: what a component that
/// listens to a longer-lived object does when it goes.
template <class... Events>
void StopListening(const Object* receiver, Events&... events) {
    (events.RemoveAll(receiver), ...);
}

}

/// A list of listeners that scene files and code can both add to. Raising is synchronous and
/// re-entrant, and goes over a snapshot: scene listeners in file order, then code listeners.
/// A destroyed receiver is skipped, and a listener's exception passes to whoever raised the event.
template <class... Args>
class Event : public platform::EventBase {
public:
    using CallbackType = Callback<Args...>;

    /// Add(this, &Class::Method), or Add(owner, closure). Duplicates count.
    template <class Receiver, class Function>
    void Add(Receiver receiver, Function function) {
        AddListener(CallbackType(receiver, std::move(function)));
    }
    void Add(const CallbackType& callback) { AddListener(callback); }

    /// Takes out one such listener, if there is any.
    template <class Receiver, class Method>
    void Remove(Receiver* receiver, Method method) {
        RemoveListener(CallbackType(receiver, method));
    }
    void Remove(const CallbackType& callback) { RemoveListener(callback); }

    /// Remove followed by Add, so that a repeated set-up listens only once.
    template <class Receiver, class Method>
    void AddOnce(Receiver* receiver, Method method) {
        Remove(receiver, method);
        Add(receiver, method);
    }

    bool Contains(const CallbackType& callback) const { return ContainsListener(callback); }

    void Raise(const Args&... args) const {
        const void* arguments[] = {std::addressof(args)..., nullptr};
        Dispatch(arguments);
    }

    /// Raise for a caller that must go on whatever its listeners do: a listener that throws is
    /// logged as an error naming it, `source` and `name`, and the listeners after it still hear
    /// the event.
    void RaiseGuarded(const platform::Object* source, std::string_view name,
                      const Args&... args) const {
        const void* arguments[] = {std::addressof(args)..., nullptr};
        DispatchGuarded(arguments, source, name);
    }
};

}

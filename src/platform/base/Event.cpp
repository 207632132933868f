#include "platform/base/Event.h"

#include "platform/base/Log.h"

#include <algorithm>

namespace orvanta::platform {

bool EventBase::HasListeners() const {
    return ListenerCount() > 0;
}

std::size_t EventBase::ListenerCount() const {
    const auto alive = [](const Listener& listener) { return static_cast<bool>(listener); };
    return std::ranges::count_if(Current().scene, alive) +
           std::ranges::count_if(Current().code, alive);
}

void EventBase::RemoveAll(const Object* receiver) {
    std::erase_if(Edit().code, [&](const Listener& each) { return each.Receiver() == receiver; });
}

void EventBase::Clear() {
    Edit().code.clear();
}

const std::vector<Listener>& EventBase::SceneListeners() const {
    return Current().scene;
}

const std::vector<Listener>& EventBase::CodeListeners() const {
    return Current().code;
}

void EventBase::SetSceneListeners(std::vector<Listener> listeners) {
    Edit().scene = std::move(listeners);
}

void EventBase::AddListener(const Listener& listener) {
    if (listener) {
        Edit().code.push_back(listener);
    }
}

void EventBase::RemoveListener(const Listener& listener) {
    if (!ContainsListener(listener)) {
        return;
    }
    std::vector<Listener>& code = Edit().code;
    const auto last = std::find(code.rbegin(), code.rend(), listener);
    if (last != code.rend()) {
        code.erase(std::prev(last.base()));
    }
}

bool EventBase::ContainsListener(const Listener& listener) const {
    return std::ranges::find(Current().code, listener) != Current().code.end();
}

void EventBase::Dispatch(Listener::Arguments arguments) const {
    // From here on the event itself is not touched: a listener may destroy its owner.
    const std::shared_ptr<const Lists> snapshot = _lists;
    if (!snapshot) {
        return;
    }
    for (const Listener& listener : snapshot->scene) {
        listener.Call(arguments);
    }
    for (const Listener& listener : snapshot->code) {
        listener.Call(arguments);
    }
}

void EventBase::DispatchGuarded(Listener::Arguments arguments, const Object* source,
                                std::string_view name) const {
    const std::shared_ptr<const Lists> snapshot = _lists;
    if (!snapshot) {
        return;
    }
    for (const auto* list : {&snapshot->scene, &snapshot->code}) {
        for (const Listener& listener : *list) {
            try {
                listener.Call(arguments);
            } catch (...) {
                LogListenerFailure(source, name, listener);
            }
        }
    }
}

const EventBase::Lists& EventBase::Current() const {
    static const Lists kNone;
    return _lists ? *_lists : kNone;
}

EventBase::Lists& EventBase::Edit() {
    if (_lists.use_count() != 1) {
        _lists = std::make_shared<Lists>(Current());
    }
    // Long-lived events would otherwise collect the listeners of every scene that has ended.
    std::erase_if(_lists->code, [](const Listener& each) { return !each; });
    return *_lists;
}

void LogListenerFailure(const Object* source, std::string_view name, const Listener& listener) {
    std::string reason = "an exception of unknown type";
    try {
        throw;
    } catch (const std::exception& error) {
        reason = error.what();
    } catch (...) {
    }
    const Object* receiver = listener.Receiver();
    Log::Error("[Event] {} threw while hearing {} of {}; the others still hear it: {}",
               receiver ? receiver->ToString() : "A listener in code", name,
               source ? source->ToString() : "code", reason);
}

}

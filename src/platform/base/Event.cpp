/*
 * Keeps an event's listeners and calls them. Changes to the listeners go through Edit, which first
 * copies the lists if a running dispatch or a copy of the event shares them. A dispatch walks the
 * snapshot it took at its start, so a listener added meanwhile is first called at a later raise.
 * Long code lists carry two indexes of places: Empty leaves the other places where they are, while
 * Sweep moves them and builds the indexes anew.
 */
#include "platform/base/Event.h"

#include "platform/base/Log.h"

#include <algorithm>

namespace orvanta::platform {

namespace {

/// Below this length a list is walked: an index would cost more than it saves.
constexpr std::size_t kIndexFrom = 32;

}

bool EventBase::HasListeners() const {
    const Lists& lists = Current();
    if (std::ranges::any_of(lists.scene, [](const Listener& each) { return bool(each); })) {
        return true;
    }
    // An empty place or a destroyed receiver stays so until the places are closed up: the walk
    // starts behind those that it has passed before.
    while (lists.firstLive < lists.code.size() && !lists.code[lists.firstLive]) {
        ++lists.firstLive;
    }
    return lists.firstLive < lists.code.size();
}

std::size_t EventBase::ListenerCount() const {
    const auto alive = [](const Listener& listener) { return static_cast<bool>(listener); };
    return std::ranges::count_if(Current().scene, alive) +
           std::ranges::count_if(Current().code, alive);
}

void EventBase::RemoveAll(const Object* receiver) {
    Lists& lists = Edit();
    if (!lists.indexed || !receiver) {
        std::erase_if(lists.code,
                      [&](const Listener& each) { return each.Receiver() == receiver; });
        lists.Sweep();
        return;
    }
    // Places are collected first, since Empty erases entries of byReceiver, the index being walked
    // here.
    std::vector<std::size_t> places;
    const auto [first, last] = lists.byReceiver.equal_range(receiver);
    for (auto each = first; each != last; ++each) {
        // The index keeps the address that a receiver had when it was indexed. A new object may
        // have that address now, so the listener itself is asked.
        if (lists.code[each->second].Receiver() == receiver) {
            places.push_back(each->second);
        }
    }
    for (const std::size_t place : places) {
        lists.Empty(place);
    }
    // Closing up waits until more than half the places are empty, which spreads its cost: in a
    // list of 40, the 21st hole triggers it.
    if (lists.holes * 2 > lists.code.size()) {
        lists.Sweep();
    }
}

void EventBase::Clear() {
    Lists& lists = Edit();
    lists.code.clear();
    lists.Sweep();
}

const std::vector<Listener>& EventBase::SceneListeners() const {
    return Current().scene;
}

const std::vector<Listener>& EventBase::CodeListeners() const {
    if (_lists && _lists->holes > 0) {
        // A dispatch may be walking these lists, so shared ones are copied before any place moves.
        if (_lists.use_count() != 1) {
            _lists = std::make_shared<Lists>(*_lists);
        }
        _lists->Sweep();
    }
    return Current().code;
}

void EventBase::SetSceneListeners(std::vector<Listener> listeners) {
    Edit().scene = std::move(listeners);
}

void EventBase::AddListener(const Listener& listener) {
    if (!listener) {
        return;
    }
    Lists& lists = Edit();
    lists.code.push_back(listener);
    // The list gets its indexes on reaching 32 listeners, unless the sweep finds dead ones and
    // leaves it shorter.
    if (lists.indexed) {
        lists.Index(lists.code.size() - 1);
    } else if (lists.code.size() >= kIndexFrom) {
        lists.Sweep();
    }
}

void EventBase::RemoveListener(const Listener& listener) {
    if (!ContainsListener(listener)) {
        return;
    }
    Lists& lists = Edit();
    // Looked up only after Edit, whose sweep may move places or drop this very listener if its
    // receiver is gone.
    const std::size_t place = lists.FindLast(listener);
    if (place == std::string::npos) {
        return;
    }
    if (!lists.indexed) {
        lists.code.erase(lists.code.begin() + static_cast<std::ptrdiff_t>(place));
        // Later listeners have moved down one place, so a live one may now stand before firstLive.
        lists.firstLive = 0;
        return;
    }
    lists.Empty(place);
    if (lists.holes * 2 > lists.code.size()) {
        lists.Sweep();
    }
}

bool EventBase::ContainsListener(const Listener& listener) const {
    return Current().FindLast(listener) != std::string::npos;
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
    // The count is 0 for an event that has no lists yet and above 1 when they are shared; both
    // cases need lists of their own.
    if (_lists.use_count() != 1) {
        _lists = std::make_shared<Lists>(Current());
    }
    // Long-lived events would otherwise collect the listeners of every scene that has ended. They
    // are swept out each time the list has doubled, so that adding stays cheap however long it is.
    if (_lists->code.size() >= _lists->sweepAt) {
        _lists->Sweep();
    }
    return *_lists;
}

std::size_t EventBase::Lists::FindLast(const Listener& listener) const {
    // An empty listener would match the emptied places. One whose receiver is destroyed may still
    // be looked for.
    if (!listener && listener == Listener()) {
        return std::string::npos;
    }
    if (!indexed) {
        const auto last = std::find(code.rbegin(), code.rend(), listener);
        return last == code.rend() ? std::string::npos
                                   : static_cast<std::size_t>(code.rend() - last - 1);
    }
    std::size_t found = std::string::npos;
    const auto [first, last] = byListener.equal_range(listener.Hash());
    for (auto each = first; each != last; ++each) {
        // Different listeners can share a hash, and the index keeps no order of places, so each
        // candidate is compared and the highest place wins.
        if (code[each->second] == listener &&
            (found == std::string::npos || each->second > found)) {
            found = each->second;
        }
    }
    return found;
}

void EventBase::Lists::Index(std::size_t place) {
    const Listener& listener = code[place];
    byListener.emplace(listener.Hash(), place);
    byReceiver.emplace(listener.Receiver(), place);
}

void EventBase::Lists::Empty(std::size_t place) {
    const auto forget = [&](auto& index, const auto& key) {
        const auto [first, last] = index.equal_range(key);
        for (auto each = first; each != last; ++each) {
            if (each->second == place) {
                index.erase(each);
                return;
            }
        }
    };
    // The place leaves both indexes before its listener is overwritten, as the listener's hash and
    // receiver are the keys.
    forget(byListener, code[place].Hash());
    // A receiver destroyed since is still found under the address that it had.
    const auto [first, last] = byReceiver.equal_range(code[place].Receiver());
    bool forgotten = false;
    for (auto each = first; each != last; ++each) {
        if (each->second == place) {
            byReceiver.erase(each);
            forgotten = true;
            break;
        }
    }
    // Receiver() may no longer give the key that the place was indexed under, so the whole index
    // is searched for the place.
    if (!forgotten) {
        std::erase_if(byReceiver, [&](const auto& entry) { return entry.second == place; });
    }
    code[place] = Listener();
    ++holes;
}

void EventBase::Lists::Sweep() {
    std::erase_if(code, [](const Listener& each) { return !each; });
    holes = 0;
    firstLive = 0;
    byListener.clear();
    byReceiver.clear();
    indexed = code.size() >= kIndexFrom;
    if (indexed) {
        for (std::size_t place = 0; place < code.size(); ++place) {
            Index(place);
        }
    }
    // With 10 listeners left the next sweep comes at 32, with 40 left at 80. A new Lists starts at
    // 0, so its first Edit sweeps and sets this.
    sweepAt = std::max(kIndexFrom, 2 * code.size());
}

void LogListenerFailure(const Object* source, std::string_view name, const Listener& listener) {
    std::string reason = "an exception of unknown type";
    try {
        // Rethrows the exception being handled to learn its type; with none being handled, this
        // would end the program.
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

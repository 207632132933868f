#pragma once

#include "input_camera/input/InputEventArgs.h"
#include "platform/reflect/ListenerNames.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace orvanta {

/// The order of a pointer callback that names none. To an unregistration it means every order.
inline constexpr int kDefaultPointerOrder = 65535;

/// A pointer callback with its place in the dispatch.
template <class Args>
struct OrderedEvent {
    int Order = 0;
    EEventReceive ReceiveMode = EEventReceive::Default;
    InputCallback<Args> Delegate;

    bool IsTarget(const InputCallback<Args>& target) const { return Delegate == target; }
    void Invoke(platform::Object* sender, Args& arg) const { Delegate(sender, arg); }
    std::string ToString() const {
        return fmt::format("order: {} target: {}::{} receiveMode: {}", Order,
                           platform::ReceiverNameOf(Delegate), platform::MethodNameOf(Delegate),
                           EnumName(ReceiveMode));
    }
};

using OrderedPointerDownEvent = OrderedEvent<PointerDownEventArgs>;
using OrderedPointerUpEvent = OrderedEvent<PointerUpEventArgs>;
using OrderedPointerDragEvent = OrderedEvent<PointerDragEventArgs>;
using OrderedPointerHoldEvent = OrderedEvent<PointerHoldEventArgs>;

/// Pointer callbacks of one kind, by rising order and then by registration.
template <class Args>
class PointerEventList {
public:
    using Record = OrderedEvent<Args>;

    bool IsEmpty() const { return _records.empty(); }
    void Clear() { _records.clear(); }

    /// Behind every record of the same order.
    void InsertPointerEvent(const Record& record) {
        std::erase_if(_records, [](const Record& listed) { return !listed.Delegate; });
        _records.insert(std::ranges::upper_bound(_records, record.Order, {}, &Record::Order),
                        record);
    }

    void RemovePointerEvent(const InputCallback<Args>& callback, int order) {
        std::erase_if(_records, [&](const Record& record) {
            return record.IsTarget(callback) &&
                   (order == kDefaultPointerOrder || record.Order == order);
        });
    }

    /// Goes over a copy, so callbacks may change the list.
    void Invoke(platform::Object* sender, Args arg) const {
        for (const Record& record : std::vector(_records)) {
            if (arg.PasshroughMode == EEventPasshrough::Pass ||
                record.ReceiveMode == EEventReceive::Always) {
                record.Invoke(sender, arg);
            }
        }
    }

    /// A line for each record.
    std::string ToString() const {
        std::string text;
        for (const Record& record : _records) {
            text += record.ToString() + "\n";
        }
        return text;
    }

private:
    std::vector<Record> _records;
};

/// Callbacks by key, button or axis, in the order in which those were first bound.
template <class Key, class Args>
class BindingTable {
public:
    void Add(const Key& key, const InputCallback<Args>& callback) {
        const auto found = Find(key);
        Entry& entry = found == _entries.end() ? _entries.emplace_back(Entry{key}) : *found;
        entry.callbacks.Add(callback);
    }

    /// Answers whether the key had any callbacks, among them this one or not.
    bool Remove(const Key& key, const InputCallback<Args>& callback) {
        const auto found = Find(key);
        if (found == _entries.end()) {
            return false;
        }
        found->callbacks.Remove(callback);
        if (!found->callbacks.HasListeners()) {
            _entries.erase(found);
        }
        return true;
    }

    /// Calls the callbacks of each key for which `poll` gives event data; answers whether any ran.
    /// Callbacks may change the table.
    template <class Poll>
    bool Dispatch(platform::Object* sender, Poll poll) const {
        std::vector<std::pair<Entry, Args>> fired;
        for (const Entry& entry : _entries) {
            if (std::optional<Args> arg =
                    entry.callbacks.HasListeners() ? poll(entry.key) : std::nullopt) {
                fired.emplace_back(entry, *arg);
            }
        }
        for (auto& [entry, arg] : fired) {
            entry.callbacks.Raise(sender, arg);
        }
        return !fired.empty();
    }

private:
    struct Entry {
        Key key;
        Event<platform::Object*, Args&> callbacks;
    };

    auto Find(const Key& key) { return std::ranges::find(_entries, key, &Entry::key); }

    std::vector<Entry> _entries;
};

}

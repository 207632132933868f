#pragma once

#include "input_camera/input/InputEventArgs.h"
#include "platform/reflect/ListenerNames.h"

#include <fmt/format.h>

#include <algorithm>
#include <list>
#include <map>
#include <unordered_map>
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

/// Pointer callbacks of one kind, by rising order and then by registration. Records are found by
/// their callback through an index, so that registering and unregistering cost the same however
/// many records the list holds.
template <class Args>
class PointerEventList {
public:
    using Record = OrderedEvent<Args>;

    bool IsEmpty() const { return _records.empty(); }
    void Clear() {
        _records.clear();
        _byCallback.clear();
    }

    /// Behind every record of the same order.
    void InsertPointerEvent(const Record& record) {
        // Records of destroyed receivers are swept out each time the list has doubled.
        if (_records.size() >= _sweepAt) {
            std::erase_if(_records, [](const auto& listed) { return !listed.second.Delegate; });
            _byCallback.clear();
            for (auto listed = _records.begin(); listed != _records.end(); ++listed) {
                _byCallback.emplace(listed->second.Delegate.Hash(), listed);
            }
            _sweepAt = std::max(kFewRecords, 2 * _records.size());
        }
        // An equal order goes behind those already listed.
        const auto placed = _records.emplace(record.Order, record);
        _byCallback.emplace(record.Delegate.Hash(), placed);
    }

    void RemovePointerEvent(const InputCallback<Args>& callback, int order) {
        const auto [first, last] = _byCallback.equal_range(callback.Hash());
        for (auto each = first; each != last;) {
            const Record& record = each->second->second;
            if (record.IsTarget(callback) &&
                (order == kDefaultPointerOrder || record.Order == order)) {
                _records.erase(each->second);
                each = _byCallback.erase(each);
            } else {
                ++each;
            }
        }
    }

    /// Goes over a copy, so callbacks may change the list.
    void Invoke(platform::Object* sender, Args arg) const {
        std::vector<Record> copy;
        copy.reserve(_records.size());
        for (const auto& listed : _records) {
            copy.push_back(listed.second);
        }
        for (const Record& record : copy) {
            if (arg.PasshroughMode == EEventPasshrough::Pass ||
                record.ReceiveMode == EEventReceive::Always) {
                record.Invoke(sender, arg);
            }
        }
    }

    /// A line for each record.
    std::string ToString() const {
        std::string text;
        for (const auto& listed : _records) {
            text += listed.second.ToString() + "\n";
        }
        return text;
    }

private:
    using Records = std::multimap<int, Record>;

    static constexpr std::size_t kFewRecords = 32;

    Records _records;
    std::unordered_multimap<std::size_t, typename Records::iterator> _byCallback;
    std::size_t _sweepAt = kFewRecords;
};

/// Callbacks by key, button or axis, in the order in which those were first bound.
template <class Key, class Args>
class BindingTable {
public:
    void Add(const Key& key, const InputCallback<Args>& callback) {
        auto found = _byKey.find(key);
        if (found == _byKey.end()) {
            found = _byKey.emplace(key, _entries.insert(_entries.end(), Entry{key})).first;
        }
        found->second->callbacks.Add(callback);
    }

    /// Answers whether the key had any callbacks, among them this one or not.
    bool Remove(const Key& key, const InputCallback<Args>& callback) {
        const auto found = _byKey.find(key);
        if (found == _byKey.end()) {
            return false;
        }
        Entry& entry = *found->second;
        entry.callbacks.Remove(callback);
        if (!entry.callbacks.HasListeners()) {
            _entries.erase(found->second);
            _byKey.erase(found);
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

    std::list<Entry> _entries;
    std::unordered_map<Key, typename std::list<Entry>::iterator> _byKey;
};

}

#pragma once

#include "platform/scene/Component.h"

#include <list>
#include <unordered_map>
#include <vector>

namespace orvanta {

class BinaryState;
class BinaryStateChangeRequest;

/// Keeps the number of active members within limits: one too many deactivates the oldest, and a
/// deactivation below the minimum is refused. It knows a member only from its wired events.
class BinaryStateGroup final : public platform::Component {
public:
    using BinaryStateGroupArgumentEvent = Event<BinaryStateGroup*>;

    /// Oldest first.
    std::vector<Ref<BinaryState>> BinaryStatesActive() const;
    BinaryStateGroupArgumentEvent& OnStateChangeHandled() { return _onStateChangeHandled; }

    void HandleBinaryStateChanged(BinaryState* state);
    void HandleBinaryStateActive(BinaryState* state);
    void HandleBinaryStateNotActive(BinaryState* state);
    void HandleBinaryStateChangeableCheck(BinaryStateChangeRequest* request);
    /// An activation is never refused.
    void HandleBinaryStateChangeableCheckActive(BinaryStateChangeRequest*) {}
    void HandleBinaryStateChangeableCheckNotActive(BinaryStateChangeRequest* request);

    static void Describe(platform::TypeBuilder<BinaryStateGroup>& type);

private:
    int _iCountStatesActiveSimultaneously = 1;
    int _iCountStatesActiveSimultaneouslyMin = 0;
    /// Each under the address it had when it joined, found through an index of their places, so
    /// that a change of one costs the same however many are active. One destroyed while active
    /// stays an empty entry, as it stays counted.
    using Active = std::list<std::pair<const BinaryState*, Ref<BinaryState>>>;
    Active _statesActive;
    std::unordered_map<const BinaryState*, Active::iterator> _placesActive;
    BinaryStateGroupArgumentEvent _onStateChangeHandled;
    bool _bIsRecursivelyLocked = false;
};

}

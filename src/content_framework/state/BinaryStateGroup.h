#pragma once

#include "platform/scene/Component.h"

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
    const std::vector<Ref<BinaryState>>& BinaryStatesActive() const { return _statesActive; }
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
    std::vector<Ref<BinaryState>> _statesActive;
    BinaryStateGroupArgumentEvent _onStateChangeHandled;
    bool _bIsRecursivelyLocked = false;
};

}

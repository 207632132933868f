#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

#include <vector>

namespace orvanta {

class InputProcessor;
struct PointerDownEventArgs;

/// Sees what lies under each press on the interface, including presses that have been consumed.
class PressListener : public platform::Component {
public:
    void Removed() override;

protected:
    using Hits = std::vector<platform::SceneObject*>;

    void ListenTo(InputProcessor* input);
    /// The hits are never empty, and the topmost comes first.
    virtual void HandlePress(const Hits& hits) = 0;

    template <class T>
    static T* FirstAmong(const Hits& hits) {
        for (const platform::SceneObject* hit : hits) {
            if (T* component = hit->GetComponent<T>()) {
                return component;
            }
        }
        return nullptr;
    }

private:
    void HandlePointerDown(platform::Object* sender, PointerDownEventArgs& down);

    Ref<InputProcessor> _inputProcessor;
};

}

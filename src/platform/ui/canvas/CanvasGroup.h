#pragma once

#include "platform/scene/Component.h"

namespace orvanta::platform {

/// Fades everything on its object and below it, and can make it deaf or transparent to the pointer.
/// Groups inside one another combine. An invisible group still blocks unless it is told not to.
class CanvasGroup final : public Component {
public:
    float Alpha() const { return _alpha; }
    /// Kept within 0..1.
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool BlocksPointer() const { return _blocksPointer; }
    void SetBlocksPointer(bool blocks) { _blocksPointer = blocks; }

    static void Describe(TypeBuilder<CanvasGroup>& type);

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksPointer = true;
};

}

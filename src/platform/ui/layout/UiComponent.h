#pragma once

#include "platform/ui/layout/RectTransform.h"

namespace orvanta::platform {

class Canvas;

/// Base of the components that need their object's transform to be a rectangle.
class UiComponent : public Component {
public:
    /// Throws when the object has a plain transform.
    RectTransform& GetRectTransform() const;
    /// The nearest canvas on the object or above it, if any.
    Canvas* GetCanvas() const;

    void Activated() override { MarkLayoutDirty(); }
    void Deactivated() override { MarkLayoutDirty(); }

protected:
    void MarkLayoutDirty() const;

    /// Stores a setting that bears on the layout.
    template <class T>
    void ChangeLayout(T& setting, const T& value) {
        if (setting != value) {
            setting = value;
            MarkLayoutDirty();
        }
    }
};

}

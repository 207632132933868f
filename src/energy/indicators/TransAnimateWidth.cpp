/*
 * Sets a transform's x scale to a given width and ignores widths that are not finite.
 */
#include "energy/indicators/TransAnimateWidth.h"

#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Transform.h"

namespace orvanta {

void TransAnimateWidth::SetWidth(float f) {
    if (!std::isfinite(f)) {
        return;
    }
    // Read at the first SetWidth, so later writes keep the y and z found then.
    if (!std::exchange(_initialized, true)) {
        _scale = GetTransform().LocalScale();
    }
    _scale.x = f;
    GetTransform().SetLocalScale(_scale);
}

void TransAnimateWidth::Describe(platform::TypeBuilder<TransAnimateWidth>& type) {
    type.Handler("SetWidth", &TransAnimateWidth::SetWidth);
}

}

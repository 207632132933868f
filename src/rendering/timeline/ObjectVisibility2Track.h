#pragma once

#include "content_framework/timeline/StateTracks.h"
#include "rendering/visibility/ObjectVisibility2.h"

namespace orvanta {

/// Sets the bound visibility in every frame of its clip.
class ObjectVisibility2Behaviour final : public platform::ClipBehaviour {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }

    void Process(const platform::ClipMoment& moment) override {
        if (auto* visibility = moment.Bound<ObjectVisibility2>()) {
            visibility->SetAlpha(_alpha);
        }
    }

    static void Describe(platform::TypeBuilder<ObjectVisibility2Behaviour>& type) {
        type.Field("_alpha", &ObjectVisibility2Behaviour::_alpha);
    }

private:
    float _alpha = 1.0f;
};

using ObjectVisibility2Asset = TemplateClipAsset<ObjectVisibility2Behaviour>;
using ObjectVisibility2Track = platform::TimelineTrackOf<ObjectVisibility2Asset>;

}

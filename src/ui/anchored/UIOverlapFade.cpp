#include "ui/anchored/UIOverlapFade.h"

#include "platform/math/Scalar.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/RectTransform.h"
#include "ui/anchored/UIAlphaCalculator.h"

#include <algorithm>

namespace orvanta {
namespace {

struct Label {
    platform::CanvasGroup* group = nullptr;
    float alpha = 0;
    Rect area;
};

std::vector<Label> ShownLabels(const platform::Transform& parent) {
    std::vector<Label> labels;
    for (const platform::Transform* child : parent.Children()) {
        platform::SceneObject& label = child->Owner();
        const auto* calculator = label.GetComponent<UIAlphaCalculator>();
        const auto* button = label.GetComponentInChildren<platform::Button>();
        if (calculator && button) {
            const auto corners = button->GetRectTransform().WorldCorners();
            labels.push_back({&label.GetOrAddComponent<platform::CanvasGroup>(),
                              calculator->Alpha(), Rect::FromMinMax(corners[0], corners[2])});
        }
    }
    return labels;
}

bool Overlap(const Rect& a, const Rect& b) {
    return glm::all(glm::lessThan(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max())));
}

}

void UIOverlapFade::Update() {
    std::vector<Label> labels = ShownLabels(GetTransform());
    std::ranges::stable_sort(labels, std::greater(), &Label::alpha);
    const float step = _seconds > 0 ? platform::Time::UnscaledDelta() / _seconds : 1;
    std::vector<Rect> taken;
    for (const Label& label : labels) {
        const bool hasRoom = std::ranges::none_of(
            taken, [&](const Rect& area) { return Overlap(area, label.area); });
        if (hasRoom) {
            taken.push_back(label.area);
        }
        label.group->SetAlpha(platform::MoveTowards(label.group->Alpha(), hasRoom ? 1 : 0, step));
        label.group->SetBlocksPointer(hasRoom);
    }
}

void UIOverlapFade::Describe(platform::TypeBuilder<UIOverlapFade>& type) {
    type.Field("_seconds", &UIOverlapFade::_seconds);
}

}

/*
 * Sets up a label once, when it is created. The two text IDs go to their text elements, the anchor
 * goes to the helpers for transparency and position, and one of several layout objects is switched
 * on according to the label's type. Nothing is applied again later, so a field changed after
 * Created has no effect through this code.
 */
#include "shell/chapter/LMLabel.h"

#include "content_framework/Elements.h"
#include "content_framework/localisation/UILocalisedText.h"
#include "core/components/ComponentHelper.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "ui/anchored/UIAlphaCalculator.h"
#include "ui/anchored/UILink2DToTransform.h"

namespace orvanta {

namespace {

// An empty ID means that the label has no such line: its elements are blanked, disabled and handed
// to the helper for removal. Null entries are skipped in both cases.
void ApplyID(const std::string& id, const std::vector<Ref<UILocalisedText>>& elements) {
    for (UILocalisedText* element : elements) {
        if (element && !id.empty()) {
            element->SetID(id);
        } else if (element) {
            element->SetText("");
            element->SetEnabled(false);
            ComponentHelper::ComponentDestroyDeleteEmptySceneObject(element, true, false);
        }
    }
}

}

void LMLabel::Created() {
    ApplyID(_id1, _localisedTextsID1);
    ApplyID(_id2, _localisedTextsID2);
    if (_uiAlphaCalculator) {
        _uiAlphaCalculator->SetAnchor(_anchor);
    }
    if (_uiLink2DToTransform) {
        _uiLink2DToTransform->SetTransformTarget(_anchor);
    }
    // A type outside this range leaves all layout objects as they were.
    if (_type >= Type::TopLeft && _type <= Type::BottomRight) {
        ChooseLayout();
    }
}

void LMLabel::ChooseLayout() {
    for (int i = 0; i < std::ssize(_typeSceneObjects); ++i) {
        platform::SceneObject* layout = _typeSceneObjects[i];
        // The type's number is the index into the list, so the order of the objects must follow
        // the enum: number 2 switches on the third object and switches off the others.
        const bool chosen = i == static_cast<int>(_type);
        Elements::SetActive(layout, chosen);
        if (chosen && layout && _uiAlphaCalculatorCanvasGroupBind) {
            // The alpha binding has to follow the chosen layout, since each layout has its own
            // canvas group.
            _uiAlphaCalculatorCanvasGroupBind->SetCanvasGroup(
                layout->GetComponent<platform::CanvasGroup>());
        }
    }
}

void LMLabel::Describe(platform::TypeBuilder<LMLabel>& type) {
    type.Field("_id1", &LMLabel::_id1)
        .Field("_id2", &LMLabel::_id2)
        .Field("_anchor", &LMLabel::_anchor)
        .Field("_type", &LMLabel::_type)
        .Field("_uiLink2DToTransform", &LMLabel::_uiLink2DToTransform)
        .Field("_uiAlphaCalculator", &LMLabel::_uiAlphaCalculator)
        .Field("_uiAlphaCalculatorCanvasGroupBind", &LMLabel::_uiAlphaCalculatorCanvasGroupBind)
        .Field("_localisedTextsID1", &LMLabel::_localisedTextsID1)
        .Field("_localisedTextsID2", &LMLabel::_localisedTextsID2)
        .Field("_typeSceneObjects", &LMLabel::_typeSceneObjects);
}

}

#include "shell/rating/RatingFairModeBlock.h"

#include "core/components/ComponentHelper.h"
#include "platform/reflect/TypeBuilder.h"
#include "shell/fair/FairMode.h"
#include "shell/rating/MainResources.h"

namespace orvanta {

void RatingFairModeBlock::FirstUpdate() {
    if (!_fairMode || !_mainResources) {
        ComponentHelper::ComponentDestroyDeleteEmptySceneObject(this, true, false);
        return;
    }
    _mainResources->DialogOpened().Add(this, &RatingFairModeBlock::PostponeDuringDemo);
    // The return to the overview can open the dialog a moment before the demo starts.
    _fairMode->AnimationPlayingChanged().Add(this, &RatingFairModeBlock::PostponeDuringDemo);
}

void RatingFairModeBlock::Removed() {
    if (_mainResources) {
        _mainResources->DialogOpened().RemoveAll(this);
    }
    if (_fairMode) {
        _fairMode->AnimationPlayingChanged().RemoveAll(this);
    }
}

void RatingFairModeBlock::PostponeDuringDemo() {
    if (_fairMode && _fairMode->AnimationPlaying() && _mainResources &&
        _mainResources->DialogOpen()) {
        _mainResources->HandleRatingLaterClicked();
    }
}

void RatingFairModeBlock::Describe(platform::TypeBuilder<RatingFairModeBlock>& type) {
    type.Field("_fairMode", &RatingFairModeBlock::_fairMode)
        .Field("_mainResources", &RatingFairModeBlock::_mainResources);
}

}

/*
 * Hands out slides from a list that is filled on demand, so callers find at least one.
 */
#include "content_framework/slideshow/Slideshow.h"

#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

// With three slides, index 7 gives slide 2 and -1 gives slide 0.
Slideshow::SlideshowItem& Slideshow::GetSlide(int index) {
    return Slides()[std::clamp(index, 0, SlideCount() - 1)];
}

std::vector<Slideshow::SlideshowItem>& Slideshow::Slides() {
    // Without this slide, the upper bound in GetSlide would be -1.
    if (_slides.empty()) {
        _slides.emplace_back();
    }
    return _slides;
}

void Slideshow::SlideshowItem::Describe(platform::TypeBuilder<SlideshowItem>& type) {
    type.Field("_fDuration", &SlideshowItem::_fDuration)
        .Field("_sTitle", &SlideshowItem::_sTitle)
        .Field("_onSet", &SlideshowItem::_onSet)
        .Field("_onUnset", &SlideshowItem::_onUnset);
}

void Slideshow::Describe(platform::TypeBuilder<Slideshow>& type) {
    type.Field("_slides", &Slideshow::_slides).Property("SlideCount", &Slideshow::SlideCount);
}

}

#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace orvanta {

/// An ordered list of slides. It always has at least one.
class Slideshow final : public platform::Component {
public:
    class SlideshowItem {
    public:
        /// Seconds that the slide stays while playing.
        float Duration() const { return _fDuration; }
        const std::string& Title() const { return _sTitle; }
        Event<>& OnSet() { return _onSet; }
        Event<>& OnUnset() { return _onUnset; }
        void InvokeOnSet() const { _onSet.Raise(); }
        void InvokeOnUnset() const { _onUnset.Raise(); }

        static void Describe(platform::TypeBuilder<SlideshowItem>& type);

    private:
        float _fDuration = 1;
        std::string _sTitle;
        Event<> _onSet;
        Event<> _onUnset;
    };

    int SlideCount() { return static_cast<int>(Slides().size()); }
    /// The index is clamped to the slides.
    SlideshowItem& GetSlide(int index);

    static void Describe(platform::TypeBuilder<Slideshow>& type);

private:
    std::vector<SlideshowItem>& Slides();

    std::vector<SlideshowItem> _slides;
};

}

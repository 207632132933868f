#pragma once

namespace orvanta {

namespace platform {
class AspectFitter;
class Image;
class Texture;
}

/// Shows a video's texture on an image and shapes its fitter to it. Any of the three may be null.
void ShowVideoPicture(platform::Texture* texture, platform::Image* image,
                      platform::AspectFitter* fitter);

}

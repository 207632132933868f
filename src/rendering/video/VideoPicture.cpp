#include "rendering/video/VideoPicture.h"

#include "platform/render/texture/Texture.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/AspectFitter.h"

namespace orvanta {

void ShowVideoPicture(platform::Texture* texture, platform::Image* image,
                      platform::AspectFitter* fitter) {
    if (image) {
        image->SetPicture(texture);
    }
    if (fitter && texture && texture->Height() > 0) {
        fitter->SetAspectRatio(texture->Size().x / texture->Size().y);
    }
}

}

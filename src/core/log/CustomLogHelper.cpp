/*
 * Fills a picture pixel by pixel with one colour and moves it into a new shared texture; levels
 * are converted to a colour first.
 */
#include "core/log/CustomLogHelper.h"

namespace orvanta {

Shared<platform::Texture2D> CustomLogHelper::GetTexture(int width, int height, Color color) {
    platform::Picture picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.SetPixel(x, y, color);
        }
    }
    return MakeShared<platform::Texture2D>(std::move(picture));
}

Shared<platform::Texture2D> CustomLogHelper::GetTexture(int size, int r, int g, int b,
                                                        float alpha) {
    constexpr float kFullLevel = 255.0f;
    // A level of 51 becomes 0.2; the alpha passes through undivided.
    return GetTexture(size, size, Color::FromVector({Vector3(r, g, b) / kFullLevel, alpha}));
}

}

#pragma once

#include "platform/render/texture/Texture2D.h"

namespace orvanta {

/// Makes textures of one colour. Levels run from 0 to 255, the alpha from 0 to 1.
class CustomLogHelper {
public:
    static Shared<platform::Texture2D> GetTexture(int width, int height, Color color);
    static Shared<platform::Texture2D> GetTexture(int size, int r, int g, int b, float alpha);
    static Shared<platform::Texture2D> GetTexture(int size, int grey, float alpha) {
        return GetTexture(size, grey, grey, grey, alpha);
    }
};

}

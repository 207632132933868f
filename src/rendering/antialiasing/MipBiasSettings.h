/*
 * Holds plain settings, a bias with its switch and a set of exclusions, and registers them for
 * reflection without acting on them.
 */
#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "platform/render/texture/Texture2D.h"

namespace orvanta {

/// Which textures an authoring tool should sharpen for anti-aliasing. The app does not read it.
class MipBiasSettings final : public platform::Asset {
public:
    static void Describe(platform::TypeBuilder<MipBiasSettings>& type) {
        using Self = MipBiasSettings;
        // Each field is registered by hand, so a new one below needs its own entry here to be
        // known to reflection.
        type.Field("MipBias", &Self::MipBias)
            .Field("UseBias", &Self::UseBias)
            .Field("ExcludeList", &Self::ExcludeList)
            .Field("excludeTexture", &Self::excludeTexture)
            .Field("excludeBump", &Self::excludeBump)
            .Field("excludeEditorGUI", &Self::excludeEditorGUI)
            .Field("excludeSprite", &Self::excludeSprite)
            .Field("excludeCursor", &Self::excludeCursor)
            .Field("excludeCubemap", &Self::excludeCubemap)
            .Field("excludeCookie", &Self::excludeCookie)
            .Field("excludeLightmap", &Self::excludeLightmap)
            .Field("excludeAdvanced", &Self::excludeAdvanced);
    }

    // A negative mip bias selects a more detailed level: at -1, a sample that would fall on level
    // 2 falls on level 1.
    float MipBias = -1;
    bool UseBias = false;
    std::vector<Shared<platform::Texture2D>> ExcludeList;
    // Plain textures, bump maps, lightmaps and advanced textures start out included; the other
    // kinds start out excluded.
    bool excludeTexture = false;
    bool excludeBump = false;
    bool excludeEditorGUI = true;
    bool excludeSprite = true;
    bool excludeCursor = true;
    bool excludeCubemap = true;
    bool excludeCookie = true;
    bool excludeLightmap = false;
    bool excludeAdvanced = false;
};

}

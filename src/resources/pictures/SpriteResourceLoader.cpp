/*
 * Keeps an image on the picture named by a localised text, loading it at the first update and
 * again when the language changes. The text goes through Load, which records the ID of the picture
 * it shows so that Removed can unload it.
 */
#include "resources/pictures/SpriteResourceLoader.h"

#include "content_framework/localisation/AppLocalisationHelper.h"
#include "content_framework/localisation/LocalisationManager.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/texture/Texture2D.h"
#include "platform/ui/graphics/Image.h"
#include "resources/registry/ResourceManager.h"

namespace orvanta {

void SpriteResourceLoader::FirstUpdate() {
    if (LocalisationManager* localisation = LocalisationManager::Instance()) {
        localisation->LanguageChanged().AddOnce(this, &SpriteResourceLoader::HandleLanguageChanged);
        // The handler is also called directly, as the language may have been set before this
        // component subscribed.
        HandleLanguageChanged();
    }
}

void SpriteResourceLoader::Removed() {
    if (LocalisationManager* localisation = LocalisationManager::InstanceQuery()) {
        localisation->LanguageChanged().RemoveAll(this);
    }
    if (ResourceManager* resources = ResourceManager::InstanceQuery()) {
        resources->UnloadSprites({_idCurrent});
    }
}

void SpriteResourceLoader::Load(const std::string& id) {
    ResourceManager* resources = ResourceManager::Instance();
    if (id.empty() || !resources || !_image) {
        return;
    }
    // Asks for a picture that is exempt from eviction, since it is on show. The ID is recorded
    // after success, so it still matches the picture that stays when a later load fails.
    if (const auto picture = resources->GetSprite(id, false)) {
        _idCurrent = id;
        _image->SetPicture(picture);
    }
}

void SpriteResourceLoader::HandleLanguageChanged() {
    Load(AppLocalisationHelper::GetCurrentLocalisedText(_localisationID).value_or(""));
}

void SpriteResourceLoader::Describe(platform::TypeBuilder<SpriteResourceLoader>& type) {
    type.Field("_localisationID", &SpriteResourceLoader::_localisationID)
        .Field("_image", &SpriteResourceLoader::_image)
        .Handler("Load", &SpriteResourceLoader::Load);
}

}

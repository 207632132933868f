/*
 * Puts a flag on an image element. Show receives a language and hands its ID and icon to
 * SetSprite, which uses one or the other depending on the content setting. Without an image
 * element nothing is loaded or drawn.
 */
#include "content_framework/localisation/UILocalisedSprite.h"

#include "content_framework/localisation/LocalisationLanguage.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/texture/Texture.h"
#include "platform/ui/graphics/Image.h"

namespace orvanta {

// Stores the element without drawing on it, so a new image keeps its own picture until the next
// Show or SetSprite.
void UILocalisedSprite::SetImage(platform::Image* value) {
    _uiImage = value;
}

void UILocalisedSprite::SetSprite(const std::string& languageID, platform::Texture* icon) {
    if (!_uiImage) {
        return;
    }
    // For Resource the passed icon is ignored and the language ID picks the flag from the
    // subfolder. Otherwise the ID is ignored and the icon is passed on unchecked, even when it is
    // null.
    if (_eContentSet == EUILocalisedIconContent::Resource) {
        _uiImage->SetPicture(
            LocalisationHelper::LoadFlagSpriteFromResources(_sResourceSubFolder, languageID));
    } else {
        _uiImage->SetPicture(icon);
    }
}

void UILocalisedSprite::Show(const LocalisationLanguage& language) {
    SetSprite(language.ID(), language.Icon());
}

void UILocalisedSprite::Describe(platform::TypeBuilder<UILocalisedSprite>& type) {
    type.Field("_uiImage", &UILocalisedSprite::_uiImage)
        .Field("_eContentSet", &UILocalisedSprite::_eContentSet)
        .Field("_sResourceSubFolder", &UILocalisedSprite::_sResourceSubFolder)
        .Property("Image", &UILocalisedSprite::Image, &UILocalisedSprite::SetImage)
        .Property("ContentSet", &UILocalisedSprite::ContentSet, &UILocalisedSprite::SetContentSet)
        .Property("ResourceSubFolder", &UILocalisedSprite::ResourceSubFolder,
                  &UILocalisedSprite::SetResourceSubFolder)
        .Handler("SetSprite", &UILocalisedSprite::SetSprite)
        .Handler("Register", &UILocalisedSprite::Register)
        .Handler("Unregister", &UILocalisedSprite::Unregister);
}

}

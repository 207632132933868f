/*
 * Declares a component that keeps a flag on an image, with settings for the element, the source of
 * the picture and the folder of packaged flags. SetSprite can also be called directly, to show the
 * flag of a language other than the current one.
 */
#pragma once

#include "content_framework/localisation/LanguageFollower.h"
#include "content_framework/localisation/LocalisationHelper.h"
#include "platform/base/Ref.h"

#include <string>

namespace orvanta {

namespace platform {
// Declarations are enough here, because the header handles these types through pointers and a Ref;
// the source file includes the full ones.
class Image;
class Texture;
}

class LocalisationLanguage;

/// Shows the current language's flag. Changing a setting takes effect at the next refresh.
class UILocalisedSprite final : public LanguageFollower {
public:
    /// The language's own icon, or the packaged flag of its code.
    enum class EUILocalisedIconContent { DefaultSprite, Resource };

    platform::Image* Image() const { return _uiImage; }
    void SetImage(platform::Image* value);
    EUILocalisedIconContent ContentSet() const { return _eContentSet; }
    void SetContentSet(EUILocalisedIconContent value) { _eContentSet = value; }
    const std::string& ResourceSubFolder() const { return _sResourceSubFolder; }
    void SetResourceSubFolder(const std::string& value) { _sResourceSubFolder = value; }

    void SetSprite(const std::string& languageID, platform::Texture* icon);

    static void Describe(platform::TypeBuilder<UILocalisedSprite>& type);

private:
    void Show(const LocalisationLanguage& language) override;

    Ref<platform::Image> _uiImage;
    EUILocalisedIconContent _eContentSet = EUILocalisedIconContent::DefaultSprite;
    // Read for the Resource content alone; with DefaultSprite it has no effect.
    std::string _sResourceSubFolder = LocalisationHelper::kFlagFolder;
};

}

#pragma once

#include "platform/scene/Component.h"

namespace orvanta {

class LocalisationLanguage;
namespace platform {
class Image;
}

/// Shows the content picture whose path is a text of the current language.
class SpriteResourceLoader final : public platform::Component {
public:
    void FirstUpdate() override;
    void Removed() override;

    /// A picture that cannot be had leaves the last one showing.
    void Load(const std::string& id);

    static void Describe(platform::TypeBuilder<SpriteResourceLoader>& type);

private:
    void HandleLanguageChanged();

    std::string _localisationID;
    Ref<platform::Image> _image;
    std::string _idCurrent;
};

}

/*
 * Runs a gallery panel from a list of items. Initialize copies the list, rebuilds the index
 * buttons and shows the first item; the index buttons and Step then lead to ShowElement, which
 * sets title, link and either picture or video. The item list, the button list and the current
 * index belong together, with a button standing at the index of its item. Close hides the panel
 * and calls ClearResources, which needs the item list to know which pictures to unload.
 */
#include "shell/chapter/GalleryManager.h"

#include "content_framework/Elements.h"
#include "content_framework/localisation/AppLocalisationHelper.h"
#include "core/math/MathHelper.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/texture/Texture.h"
#include "platform/render/texture/Texture2D.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Strings.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Text.h"
#include "platform/video/VideoPlayer.h"
#include "resources/registry/ResourceManager.h"
#include "shell/chapter/PointerDragObserver.h"
#include "shell/navigation/Openers.h"

#include <utility>

namespace orvanta {

namespace {

OptionalText Localised(const OptionalText& id) {
    return AppLocalisationHelper::GetCurrentLocalisedText(id.value_or(""));
}

}

void GalleryManager::Initialize(const std::vector<GalleryItem>& items) {
    _elements = items;
    _currentIndex = 0;
    // The member is emptied before the first button is destroyed, so the loop runs over a list of
    // its own and no index leads to a button that is going away.
    for (platform::SceneObject* button : std::exchange(_dictGalleryElementButton, {})) {
        platform::DestroyNow(button);
    }

    // A single item needs no way to move on: side buttons and swipe are switched off and the
    // button list stays empty.
    const bool several = items.size() > 1;
    // A button's activation hooks may rewrite the list.
    const std::vector<Ref<platform::SceneObject>> sideButtons = _btnsSide;
    for (platform::SceneObject* button : sideButtons) {
        Elements::SetActive(button, several);
    }
    if (_pointerDragScript) {
        _pointerDragScript->SetEnabled(several);
    }
    if (several && _buttonTemplate) {
        CreateIndexButtons();
    }
    // The first item is put in place before the panel is switched on.
    ShowElement(0);
    Elements::SetActive(_panelGallery, true);

    std::string listing = "Items:\n";
    for (const GalleryItem& item : items) {
        listing += item.Path().value_or("") + "\n";
    }
    Log::Info("[GalleryManager.Initialize] {}", listing);
}

void GalleryManager::Close() {
    Elements::SetActive(_panelGallery, false);
    ClearResources();
}

void GalleryManager::ClearResources() {
    // The panel gives up its picture before the sprites are unloaded below.
    if (_imagePanel) {
        _imagePanel->SetPicture(nullptr);
    }
    if (_videoPlayer) {
        _videoPlayer->Stop();
    }
    std::vector<std::string> pictures;
    for (const GalleryItem& item : _elements) {
        // The path goes through the same localisation as in ShowElement, since that result is what
        // GetSprite was given. Videos and empty paths are left out.
        if (const OptionalText path = Localised(item.Path());
            item.Type() == EGalleryType::Image && !platform::Strings::NullOrEmpty(path)) {
            pictures.push_back(*path);
        }
    }
    if (auto* resources = ResourceManager::InstanceQuery()) {
        resources->UnloadSprites(pictures);
    }
}

// Relies on Initialize having emptied the button list, as new buttons are appended and must land
// at the index of their item.
void GalleryManager::CreateIndexButtons() {
    platform::DropOriginalHolding(_buttonTemplate, _buttonContainer, *this, "_buttonTemplate");
    // The template is tested before every copy, because a Ref turns null once its object is gone.
    for (int index = 0; _buttonTemplate && index < std::ssize(_elements); ++index) {
        platform::SceneObject* object = platform::Instantiate(*_buttonTemplate, _buttonContainer);
        if (!object) {
            return;
        }
        // Added even if it lacks a Button component, so that the buttons after it keep the right
        // index.
        _dictGalleryElementButton.emplace_back(object);
        if (auto* button = object->GetComponent<platform::Button>()) {
            button->Clicked().Add(this, [this, index] { ShowElement(index); });
        } else {
            Log::Error("Gallery button: Missing Button component!");
        }
    }
}

// With three items, a step of 1 from index 2 gives Mod(3, 3), which is 0, the first item. A step
// back from 0 passes -1 and relies on Mod returning 2, since ShowElement ignores negative indices.
void GalleryManager::Step(int offset) {
    ShowElement(MathHelper::Mod(_currentIndex + offset, static_cast<int>(_elements.size())));
}

void GalleryManager::ShowElement(int index) {
    if (index < 0 || index >= std::ssize(_elements)) {
        return;
    }
    if (_buttonContainer) {
        // All buttons under the container are released first, inactive ones included, so the
        // previously current one can be pressed again before the new one is blocked.
        for (platform::Button* button :
             _buttonContainer->Owner().GetComponentsInChildren<platform::Button>(
                 platform::Inactive::Include)) {
            button->SetInteractable(true);
        }
    }
    // The bounds check matters for a single item, which has no index button.
    if (index < std::ssize(_dictGalleryElementButton) && _dictGalleryElementButton[index]) {
        Elements::SetInteractable(
            _dictGalleryElementButton[index]->GetComponent<platform::Button>(), false);
    }
    const GalleryItem& item = _elements[index];
    const bool isVideo = item.Type() == EGalleryType::Video;
    Elements::SetText(_txtElementTitle, Localised(item.Title()).value_or(""));
    ShowLink(item.Link());
    Elements::SetActive(_imagePanel, !isVideo);
    Elements::SetActive(_videoPanel, isVideo);
    if (isVideo) {
        ShowVideo(Localised(item.Path()));
    } else {
        ShowPicture(Localised(item.Path()));
    }
    // Set last, so CurrentIndex still gives the previous item while the new one is being set up.
    _currentIndex = index;
}

void GalleryManager::ShowLink(const OptionalText& link) {
    if (_btnLink) {
        _btnLink->Owner().SetActive(link.has_value());
        // Without this the listeners would pile up, and one press would open the links of earlier
        // items too. The link is captured by value, so the listener does not depend on the item
        // list.
        _btnLink->Clicked().RemoveAll(this);
        _btnLink->Clicked().Add(this, [link] { OpenURLHelper::OpenURLLocalisedID(link); });
    }
}

void GalleryManager::ShowVideo(const OptionalText& path) {
    // An empty path leaves the player as it is.
    if (_videoPlayer && !platform::Strings::NullOrEmpty(path)) {
        _videoPlayer->SetUrl(ResourceManager::GetResourceFilePath(*path));
        _videoPlayer->Play();
    }
}

void GalleryManager::ShowPicture(const OptionalText& path) {
    if (auto* resources = ResourceManager::Instance(); resources && _imagePanel) {
        _imagePanel->SetPicture(nullptr);
        const Shared<platform::Texture> picture = resources->GetSprite(path, true);
        // The default picture stands in when GetSprite returns none.
        _imagePanel->SetPicture(picture ? picture : _spriteDefault);
    }
}

// The item list, button list and index are not described, as Initialize sets them anew.
void GalleryManager::Describe(platform::TypeBuilder<GalleryManager>& type) {
    type.Field("_buttonTemplate", &GalleryManager::_buttonTemplate)
        .Field("_panelGallery", &GalleryManager::_panelGallery)
        .Field("_buttonContainer", &GalleryManager::_buttonContainer)
        .Field("_txtElementTitle", &GalleryManager::_txtElementTitle)
        .Field("_imagePanel", &GalleryManager::_imagePanel)
        .Field("_spriteDefault", &GalleryManager::_spriteDefault)
        .Field("_videoPanel", &GalleryManager::_videoPanel)
        .Field("_videoPlayer", &GalleryManager::_videoPlayer)
        .Field("_btnsSide", &GalleryManager::_btnsSide)
        .Field("_btnLink", &GalleryManager::_btnLink)
        .Field("_pointerDragScript", &GalleryManager::_pointerDragScript)
        .Property("CurrentIndex", &GalleryManager::CurrentIndex)
        .Handler("OnNextElement", &GalleryManager::OnNextElement)
        .Handler("OnPreviousElement", &GalleryManager::OnPreviousElement)
        .Handler("Close", &GalleryManager::Close)
        .Handler("ClearResources", &GalleryManager::ClearResources);
}

}

#pragma once

#include "platform/scene/Component.h"
#include "resources/objects/Gallery.h"

#include <vector>

namespace orvanta {

namespace platform {
class Button;
class Image;
class Text;
class Texture;
class VideoPlayer;
}

class PointerDragObserver;

/// Shows pictures and videos one at a time. With more than one item there are side buttons, a
/// swipe and one index button for each, of which the current one cannot be pressed.
class GalleryManager final : public platform::Component {
public:
    /// Opens the panel on the first item.
    void Initialize(const std::vector<GalleryItem>& items);
    int CurrentIndex() const { return _currentIndex; }

    void OnNextElement() { Step(1); }
    void OnPreviousElement() { Step(-1); }
    void Close();
    /// Stops the video and takes the items' pictures out of the cache.
    void ClearResources();

    static void Describe(platform::TypeBuilder<GalleryManager>& type);

private:
    void CreateIndexButtons();
    void Step(int offset);
    void ShowElement(int index);
    void ShowLink(const OptionalText& link);
    void ShowVideo(const OptionalText& path);
    void ShowPicture(const OptionalText& path);

    Ref<platform::SceneObject> _buttonTemplate;
    Ref<platform::SceneObject> _panelGallery;
    Ref<platform::Transform> _buttonContainer;
    Ref<platform::Text> _txtElementTitle;
    Ref<platform::Image> _imagePanel;
    Shared<platform::Texture> _spriteDefault;
    Ref<platform::SceneObject> _videoPanel;
    Ref<platform::VideoPlayer> _videoPlayer;
    std::vector<Ref<platform::SceneObject>> _btnsSide;
    Ref<platform::Button> _btnLink;
    Ref<PointerDragObserver> _pointerDragScript;
    std::vector<GalleryItem> _elements;
    /// The index button of each item, at the item's index.
    std::vector<Ref<platform::SceneObject>> _dictGalleryElementButton;
    int _currentIndex = 0;
};

}

#pragma once

#include "platform/scene/Component.h"
#include "shell/tracking/PressListener.h"
#include "shell/tracking/TrackingWhitelist.h"

#include <array>
#include <string>
#include <string_view>

namespace orvanta {

class InputProcessor;
class PageViewModel;
struct SceneData;
class SceneStack;

/// Gives an element the name under which a tap on it is tracked.
class TrackingId final : public platform::Component {
public:
    const std::string& Id() const { return _id; }
    void SetId(const std::string& value) { _id = value; }

    static void Describe(platform::TypeBuilder<TrackingId>& type);

private:
    std::string _id = "unset";
};

/// Turns scene loads and taps into page paths such as "/main/module/c_tier1_gallery", and hands
/// those on the allow list to the model. Going back sends nothing.
class PageViewListener final : public PressListener {
public:
    void Initialize(PageViewModel* model, InputProcessor* input);
    void UpdateSceneName(const std::string& title, const std::string& location,
                         const std::string& page);

    void Removed() override;

    static std::string GetSceneTitle(const SceneData* entry);
    /// The titles of the scene stack's entries, bottom first.
    std::string GetCurentDocumentPath() const;

private:
    /// The top of the scene stack, or null.
    SceneData* CurrentEntry() const;
    void HandleSceneChanged();
    /// Once the history is cleared, no chapter counts as a way back.
    void HandleSceneStackChanged();
    void HandlePress(const Hits& hits) override;
    static std::string IdentifierOf(const Hits& hits);
    void Report(const std::string& title, const std::string& page);

    static constexpr const char* _fallbackScene = "unknown_scene";
    static constexpr const char* _defaultLocation = "OrvantaV4";
    /// These are tracked by the text ID of their caption.
    static constexpr std::array<std::string_view, 3> staticButtons{"btnGallery", "btnDatenblatt",
                                                                   "btnDemo"};

    Ref<PageViewModel> _model;
    /// Taken when set up.
    Ref<SceneStack> SceneStackInst;
    std::string _lastScenePath;
    TrackingWhitelist _whitelist;
};

}

#pragma once

#include "core/components/ComponentHelper.h"
#include "core/values/ForwardingGuard.h"
#include "platform/render/camera/Camera.h"
#include "platform/render/material/Material.h"

#include <limits>
#include <unordered_set>

namespace orvanta {

/// One object to highlight.
struct HighlightObjectsItem {
    static constexpr int SelectedMaterialsMaskDefault = std::numeric_limits<int>::max();

    /// The object and all below it, each with the default mask. Empty for null.
    static std::vector<HighlightObjectsItem> GetItemsForHierachy(platform::SceneObject* object,
                                                                 bool includeInactive);
    /// A list of just that object. Empty for null.
    static std::vector<HighlightObjectsItem> Single(platform::SceneObject* object, int mask);

    bool Selects(int subMaterial) const;

    Ref<platform::SceneObject> SceneObject;
    /// Bit i selects sub-material i, counted modulo 32.
    int SelectedMaterialsMask = SelectedMaterialsMaskDefault;
};

using HighlightObjectsItems = std::vector<HighlightObjectsItem>;

/// Marks objects in the image of the camera beside it, and in no other.
class HighlightObjects : public platform::Component, public IMigrateableComponent {
public:
    const std::string& ID() const { return _id; }
    void SetID(std::string id) { _id = std::move(id); }
    platform::Camera* CameraCached();

    virtual void SetItems(const HighlightObjectsItems& items) = 0;
    virtual void AddItem(const HighlightObjectsItem& item) = 0;
    /// Only an entry with the same object and the same mask.
    virtual void RemoveItem(const HighlightObjectsItem& item) = 0;
    virtual void AddItems(const HighlightObjectsItems& items);
    virtual void RemoveItems(const HighlightObjectsItems& items);

    /// Warns when there is none.
    static Shared<platform::Shader> FindShader(std::string_view name);
    static Shared<platform::Material> CreateMaterialFromShader(platform::Shader* shader);

    static void Describe(platform::TypeBuilder<HighlightObjects>& type);

protected:
    static constexpr Color kDefaultColor{26 / 255.0f, 142 / 255.0f, 211 / 255.0f};

private:
    std::string _id;
    Ref<platform::Camera> _cameraCached;
};

/// Hands every change on to several highlighters. Proxies that it reaches are gone through as a
/// graph: each highlighter behind them takes the change once, however many paths lead to it. A
/// change that comes back to a proxy through them is refused.
class HighlightObjectsProxy final : public HighlightObjects {
public:
    void SetItems(const HighlightObjectsItems& items) override;
    void AddItem(const HighlightObjectsItem& item) override;
    void RemoveItem(const HighlightObjectsItem& item) override;
    void AddItems(const HighlightObjectsItems& items) override;
    void RemoveItems(const HighlightObjectsItems& items) override;
    Component* CopyTo(platform::SceneObject&) override { return nullptr; }
    Component* MoveTo(platform::SceneObject&) override { return nullptr; }

    static void Describe(platform::TypeBuilder<HighlightObjectsProxy>& type);

private:
    template <class Argument>
    void Forward(std::string_view call, void (HighlightObjects::*operation)(const Argument&),
                 const Argument& argument);
    /// Adds the highlighters that are not proxies, behind this one and the proxies it lists, each
    /// once and in the order they are first reached.
    void Gather(std::string_view call, std::unordered_set<const HighlightObjects*>& reached,
                std::vector<Ref<HighlightObjects>>& targets);

    std::vector<Ref<HighlightObjects>> _highlightObjects;
    ForwardingGuard _forwarding;
};

}

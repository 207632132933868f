/*
 * Builds item lists, supplies what highlighters have in common, and passes changes on through
 * proxies. In the base class, list operations go item by item through the virtual single-item
 * ones. A proxy works in two steps: it first gathers the highlighters behind it into a flat list,
 * then calls the operation on each of them.
 */
#include "rendering/highlight/HighlightObjects.h"

#include "core/graphics/MaterialHelper.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

namespace orvanta {

using namespace platform;

HighlightObjectsItems HighlightObjectsItem::GetItemsForHierachy(platform::SceneObject* object,
                                                                bool includeInactive) {
    HighlightObjectsItems items;
    if (object) {
        for (auto* each : object->Hierarchy(includeInactive ? Inactive::Include : Inactive::Skip)) {
            items.push_back({each});
        }
    }
    return items;
}

HighlightObjectsItems HighlightObjectsItem::Single(platform::SceneObject* object, int mask) {
    // The parentheses pick the constructor that takes a count and a value: one copy of the item,
    // or none for a null object.
    return HighlightObjectsItems(object ? 1 : 0, {object, mask});
}

bool HighlightObjectsItem::Selects(int subMaterial) const {
    // The index wraps at 32, so sub-material 33 is looked up at bit 1, and a mask of 2 selects
    // both 1 and 33.
    return HasLayer(SelectedMaterialsMask, subMaterial % std::numeric_limits<unsigned>::digits);
}

Camera* HighlightObjects::CameraCached() {
    // Finding no camera is not remembered, so one added later turns up on the next call.
    if (!_cameraCached) {
        _cameraCached = Owner().GetComponent<Camera>();
    }
    return _cameraCached;
}

void HighlightObjects::AddItems(const HighlightObjectsItems& items) {
    for (const HighlightObjectsItem& item : items) {
        AddItem(item);
    }
}

void HighlightObjects::RemoveItems(const HighlightObjectsItems& items) {
    for (const HighlightObjectsItem& item : items) {
        RemoveItem(item);
    }
}

Shared<Shader> HighlightObjects::FindShader(std::string_view name) {
    const Shared<Shader> shader = Shader::Find(name);
    if (!shader) {
        Log::Warning("[HighlightObjectsHelper.FindShader] Can't find shader {}", name);
    }
    return shader;
}

Shared<Material> HighlightObjects::CreateMaterialFromShader(Shader* shader) {
    // An unsupported shader gives null just as a missing one does, so a caller need only test the
    // material.
    return shader && shader->IsSupported() ? MaterialHelper::InstantiateHidden(shader) : nullptr;
}

void HighlightObjects::Describe(TypeBuilder<HighlightObjects>& type) {
    using Self = HighlightObjects;
    type.Field("_id", &Self::_id)
        .Property("ID", &Self::ID, &Self::SetID)
        .Handler("SetItems", &Self::SetItems)
        .Handler("AddItems", &Self::AddItems)
        .Handler("RemoveItems", &Self::RemoveItems);
}

template <class Argument>
void HighlightObjectsProxy::Forward(std::string_view call,
                                    void (HighlightObjects::*operation)(const Argument&),
                                    const Argument& argument) {
    // The scope lasts until the calls below are done, so a target that hands the change back to
    // this proxy meanwhile is refused as well.
    const ForwardingScope forwarding(_forwarding, *this, call, "_highlightObjects");
    if (!forwarding) {
        return;
    }
    std::unordered_set<const HighlightObjects*> reached{this};
    std::vector<Ref<HighlightObjects>> targets;
    Gather(call, reached, targets);
    // A highlighter that is reached may change the lists or destroy another.
    for (HighlightObjects* target : targets) {
        // The reference is null by now if an earlier call destroyed this highlighter.
        if (target) {
            (target->*operation)(argument);
        }
    }
}

void HighlightObjectsProxy::Gather(std::string_view call,
                                   std::unordered_set<const HighlightObjects*>& reached,
                                   std::vector<Ref<HighlightObjects>>& targets) {
    // Say this proxy lists A, a proxy Q and A again, and Q lists A and B. A is added, Q is
    // entered, its A is already in the set and is skipped, B is added, and the last A is skipped:
    // the targets are A, B.
    for (HighlightObjects* highlighter : _highlightObjects) {
        auto* proxy = dynamic_cast<HighlightObjectsProxy*>(highlighter);
        if (!proxy) {
            // A null entry fails the cast too and so lands here, where it is dropped.
            if (highlighter && reached.insert(highlighter).second) {
                targets.emplace_back(highlighter);
            }
            continue;
        }
        // A proxy that is being gone through now closes a ring, and is refused; one that was gone
        // through before is shared, and has given its highlighters already.
        const ForwardingScope forwarding(proxy->_forwarding, *proxy, call, "_highlightObjects");
        // The scope ends with this pass of the loop, so a proxy listed twice is not taken for a
        // ring; the second time, the set keeps it from being entered.
        if (forwarding && reached.insert(proxy).second) {
            proxy->Gather(call, reached, targets);
        }
    }
}

void HighlightObjectsProxy::SetItems(const HighlightObjectsItems& items) {
    Forward("HighlightObjectsProxy.SetItems", &HighlightObjects::SetItems, items);
}

void HighlightObjectsProxy::AddItem(const HighlightObjectsItem& item) {
    Forward("HighlightObjectsProxy.AddItem", &HighlightObjects::AddItem, item);
}

void HighlightObjectsProxy::RemoveItem(const HighlightObjectsItem& item) {
    Forward("HighlightObjectsProxy.RemoveItem", &HighlightObjects::RemoveItem, item);
}

// Forwarded whole, not item by item as in the base class, so the targets are gathered once and
// each runs its own version of the list operation.
void HighlightObjectsProxy::AddItems(const HighlightObjectsItems& items) {
    Forward("HighlightObjectsProxy.AddItems", &HighlightObjects::AddItems, items);
}

void HighlightObjectsProxy::RemoveItems(const HighlightObjectsItems& items) {
    Forward("HighlightObjectsProxy.RemoveItems", &HighlightObjects::RemoveItems, items);
}

void HighlightObjectsProxy::Describe(TypeBuilder<HighlightObjectsProxy>& type) {
    // The handlers described by the base reach the overrides here, since the operations are
    // virtual.
    type.Base<HighlightObjects>().Field("_highlightObjects",
                                        &HighlightObjectsProxy::_highlightObjects);
}

}

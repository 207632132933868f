#pragma once

#include "core/event/DelegatesBasicTypes.h"
#include "core/lifecycle/SingletonComponent.h"
#include "rendering/picking/ObjectIDCamera.h"

#include <map>
#include <unordered_map>

namespace orvanta {

/// The scene's pickable things. It gives each a colour, and answers which lies under a point.
class ObjectIDManager final : public SingletonComponentNullableNonPersistent<ObjectIDManager> {
public:
    /// Null where nothing tagged is.
    Component* GetObjectReference(const platform::Camera* camera, Vector2 pointerPosition);
    Component* GetObjectReference(int key);
    int GetObjectID(const platform::Camera* camera, Vector2 pointerPosition);

    const ObjectIDTags& ObjectIDs();
    void SetObjectIDs(ObjectIDTags tags);
    void AddID(std::shared_ptr<ObjectIDData::ObjectIDTag> tag);
    /// Takes out that very tag, whatever its key. The remaining tags keep their colours.
    void RemoveID(const ObjectIDData::ObjectIDTag& tag);
    void RemoveID(int key);

    bool Dirty() const { return _bDirty; }
    /// Colours the tags in list order, and merges those whose keys coincide.
    void ValidateObjectIDTags();
    DelegatesBasicTypes::DelegateNoArgument& OnObjectIDsChanged() { return _onObjectIDsChanged; }

    void Created() override { SingletonComponentHelper::IsValidSingleton(Instance(), this); }
    void Update() override { TakeOutLeaving(); }

    static void Describe(platform::TypeBuilder<ObjectIDManager>& type);

private:
    /// Takes the removed tags out of the list in one walk. Removing one tag at a time would walk
    /// and shift the list at every removal, and a model of many tags leaves one tag at a time.
    void TakeOutLeaving();

    Ref<ObjectIDCamera> _objectIDCamera;
    ObjectIDTags _objectIDs;
    /// The tags by key, as the last validation left them.
    std::map<int, std::shared_ptr<ObjectIDData::ObjectIDTag>> _idToTag;
    /// Tags that have been removed but are still in the list, with how many of their places go.
    std::unordered_map<const ObjectIDData::ObjectIDTag*, int> _leaving;
    bool _bDirty = true;
    DelegatesBasicTypes::DelegateNoArgument _onObjectIDsChanged;
};

/// Keeps an object-ID camera supplied with a manager's tags.
class ObjectIDCameraObjectIDManagerBind final : public platform::Component {
public:
    void FirstUpdate() override;
    void Removed() override;

    static void Describe(platform::TypeBuilder<ObjectIDCameraObjectIDManagerBind>& type);

private:
    void HandleObjectIDsChanged();

    Ref<ObjectIDCamera> _objectIDCamera;
    Ref<ObjectIDManager> _objectIDManager;
};

}

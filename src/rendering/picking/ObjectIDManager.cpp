#include "rendering/picking/ObjectIDManager.h"

#include "core/graphics/GraphicsHelper.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

using namespace platform;
using Tag = ObjectIDData::ObjectIDTag;

Component* ObjectIDManager::GetObjectReference(const Camera* camera, Vector2 pointerPosition) {
    return GetObjectReference(GetObjectID(camera, pointerPosition));
}

Component* ObjectIDManager::GetObjectReference(int key) {
    if (key == 0) {
        return nullptr;
    }
    if (_bDirty) {
        ValidateObjectIDTags();
    }
    const auto tag = _idToTag.find(key);
    return tag == _idToTag.end() ? nullptr : tag->second->ComponentReference();
}

int ObjectIDManager::GetObjectID(const Camera* camera, Vector2 pointerPosition) {
    return _objectIDCamera && camera ? _objectIDCamera->GetValue(*camera, pointerPosition) : 0;
}

const ObjectIDTags& ObjectIDManager::ObjectIDs() {
    if (_bDirty) {
        ValidateObjectIDTags();
    }
    return _objectIDs;
}

void ObjectIDManager::SetObjectIDs(ObjectIDTags tags) {
    _objectIDs = std::move(tags);
    _bDirty = true;
    _onObjectIDsChanged.Raise(this);
}

void ObjectIDManager::AddID(std::shared_ptr<Tag> tag) {
    _objectIDs.push_back(std::move(tag));
    _bDirty = true;
    _onObjectIDsChanged.Raise(this);
}

void ObjectIDManager::RemoveID(const Tag& tag) {
    if (const auto entry = _idToTag.find(tag.ColorHash());
        entry != _idToTag.end() && entry->second.get() == &tag) {
        _idToTag.erase(entry);
    }
    Remove(std::ranges::find(_objectIDs, &tag, &std::shared_ptr<Tag>::get));
}

void ObjectIDManager::RemoveID(int key) {
    _idToTag.erase(key);
    Remove(std::ranges::find_if(_objectIDs, [key](const std::shared_ptr<Tag>& tag) {
        return tag && tag->ColorHash() == key;
    }));
}

void ObjectIDManager::Remove(ObjectIDTags::iterator tag) {
    if (tag != _objectIDs.end()) {
        _objectIDs.erase(tag);
    }
    _onObjectIDsChanged.Raise(this);
}

void ObjectIDManager::ValidateObjectIDTags() {
    ObjectIDTags kept;
    std::map<int, std::size_t> placeOfKey;
    // A colour belongs to a place in the list, so an empty place uses one up as well.
    for (int position = 0; const std::shared_ptr<Tag>& tag : _objectIDs) {
        const Color color = GraphicsHelper::GetDistinctiveColor(position++);
        if (!tag) {
            continue;
        }
        tag->SetColorID(color);
        const auto [place, isNew] = placeOfKey.try_emplace(tag->ColorHash(), kept.size());
        if (isNew) {
            kept.push_back(tag);
            continue;
        }
        Log::Warning("[ObjectIDManager] ID {}({}) already added, merging", tag->ColorHash(),
                     GraphicsHelper::ColorText(tag->ColorID()));
        kept[place->second]->Merge(*tag);
    }
    _objectIDs = std::move(kept);
    _idToTag.clear();
    for (const std::shared_ptr<Tag>& tag : _objectIDs) {
        _idToTag.emplace(tag->ColorHash(), tag);
    }
    _bDirty = false;
}

void ObjectIDManager::Describe(TypeBuilder<ObjectIDManager>& type) {
    using Self = ObjectIDManager;
    type.Field("_objectIDCamera", &Self::_objectIDCamera)
        .Field("_objectIDs", &Self::_objectIDs)
        .Handler("ValidateObjectIDTags", &Self::ValidateObjectIDTags);
}

void ObjectIDCameraObjectIDManagerBind::FirstUpdate() {
    if (_objectIDManager) {
        _objectIDManager->OnObjectIDsChanged().Add(
            this, &ObjectIDCameraObjectIDManagerBind::HandleObjectIDsChanged);
    }
    HandleObjectIDsChanged();
}

void ObjectIDCameraObjectIDManagerBind::Removed() {
    if (_objectIDManager) {
        _objectIDManager->OnObjectIDsChanged().RemoveAll(this);
    }
}

void ObjectIDCameraObjectIDManagerBind::HandleObjectIDsChanged() {
    if (ObjectIDManager* manager = ObjectIDManager::Instance(); manager && _objectIDCamera) {
        _objectIDCamera->SetObjectIDs(manager->ObjectIDs());
    }
}

void ObjectIDCameraObjectIDManagerBind::Describe(
    TypeBuilder<ObjectIDCameraObjectIDManagerBind>& type) {
    using Self = ObjectIDCameraObjectIDManagerBind;
    type.Field("_objectIDCamera", &Self::_objectIDCamera)
        .Field("_objectIDManager", &Self::_objectIDManager);
}

}

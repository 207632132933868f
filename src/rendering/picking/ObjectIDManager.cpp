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
    TakeOutLeaving();
    if (_bDirty) {
        ValidateObjectIDTags();
    }
    return _objectIDs;
}

void ObjectIDManager::SetObjectIDs(ObjectIDTags tags) {
    _objectIDs = std::move(tags);
    _leaving.clear();
    _bDirty = true;
    _onObjectIDsChanged.Raise(this);
}

void ObjectIDManager::AddID(std::shared_ptr<Tag> tag) {
    // A tag that comes back before its removal was carried out must not lose its new place.
    if (tag && _leaving.contains(tag.get())) {
        TakeOutLeaving();
    }
    _objectIDs.push_back(std::move(tag));
    _bDirty = true;
    _onObjectIDsChanged.Raise(this);
}

void ObjectIDManager::RemoveID(const Tag& tag) {
    if (const auto entry = _idToTag.find(tag.ColorHash());
        entry != _idToTag.end() && entry->second.get() == &tag) {
        _idToTag.erase(entry);
    }
    ++_leaving[&tag];
    _onObjectIDsChanged.Raise(this);
}

void ObjectIDManager::RemoveID(int key) {
    // Validated keys are those of the map, one tag each; before that, any tag may hold the key.
    if (const auto entry = _idToTag.find(key); !_bDirty && entry != _idToTag.end()) {
        RemoveID(*entry->second);
        return;
    }
    TakeOutLeaving();
    _idToTag.erase(key);
    if (const auto tag = std::ranges::find_if(
            _objectIDs,
            [key](const std::shared_ptr<Tag>& tag) { return tag && tag->ColorHash() == key; });
        tag != _objectIDs.end()) {
        _objectIDs.erase(tag);
    }
    _onObjectIDsChanged.Raise(this);
}

void ObjectIDManager::TakeOutLeaving() {
    if (_leaving.empty()) {
        return;
    }
    // The first places of a tag go, as many as it was removed.
    std::erase_if(_objectIDs, [this](const std::shared_ptr<Tag>& tag) {
        if (!tag) {
            return false;
        }
        const auto leaving = _leaving.find(tag.get());
        return leaving != _leaving.end() && leaving->second-- > 0;
    });
    _leaving.clear();
}

void ObjectIDManager::ValidateObjectIDTags() {
    TakeOutLeaving();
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
    // The camera copies the tags when it next draws them, so that a model adding or removing
    // many tags in a frame has them validated and copied once, not once for each tag.
    if (ObjectIDManager* manager = ObjectIDManager::Instance(); manager && _objectIDCamera) {
        _objectIDCamera->FollowObjectIDs(*manager);
    }
}

void ObjectIDCameraObjectIDManagerBind::Describe(
    TypeBuilder<ObjectIDCameraObjectIDManagerBind>& type) {
    using Self = ObjectIDCameraObjectIDManagerBind;
    type.Field("_objectIDCamera", &Self::_objectIDCamera)
        .Field("_objectIDManager", &Self::_objectIDManager);
}

}

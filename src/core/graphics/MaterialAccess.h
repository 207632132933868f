#pragma once

#include "platform/render/objects/Renderer.h"

namespace orvanta {

/// One slot of a renderer's shared materials. An invalid one silently reads as empty.
class MaterialAccessBase {
public:
    MaterialAccessBase() = default;
    MaterialAccessBase(platform::Renderer* renderer, int materialIndex)
        : _renderer(renderer), _materialIndex(materialIndex) {}

    platform::Renderer* Renderer() const { return _renderer; }
    void SetRenderer(platform::Renderer* renderer) { _renderer = renderer; }
    int MaterialIndex() const { return _materialIndex; }
    void SetMaterialIndex(int index) { _materialIndex = index; }

    bool IsValid() const;
    platform::Material* Material() const;
    void SetMaterial(platform::Material* material) const;
    /// Puts a runtime copy into the slot, unless it holds one.
    void InstantiateMaterial() const;
    std::string ToString() const;

    static void Describe(platform::TypeBuilder<MaterialAccessBase>& type);

private:
    Ref<platform::Renderer> _renderer;
    int _materialIndex = 0;
};

/// One slot of a renderer's shared materials, with a backup. An invalid one warns at each use.
class MaterialAccess {
public:
    MaterialAccess() = default;
    MaterialAccess(platform::Renderer* renderer, unsigned materialSlot);

    platform::Renderer* Renderer() const { return _renderer; }
    bool Invalid() const { return !Slot().IsValid(); }
    platform::Material* Material() const;
    void SetMaterial(platform::Material* material) const;

    /// Puts a runtime copy into the slot, once.
    void MakeUnique();
    void BackupMaterial();
    void RestoreMaterial() const;

    static void Describe(platform::TypeBuilder<MaterialAccess>& type);

private:
    MaterialAccessBase Slot() const { return {_renderer, static_cast<int>(_uiMaterialSlot)}; }
    MaterialAccessBase CheckedSlot() const;

    Ref<platform::Renderer> _renderer;
    unsigned _uiMaterialSlot = 0;
    bool _bMakeUniqueCalled = false;
    Shared<platform::Material> _materialBackup;
};

}

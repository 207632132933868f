#pragma once

#include "platform/render/texture/Texture.h"

#include <string_view>
#include <variant>
#include <vector>

namespace orvanta::platform {

/// A shader property's name as a number. Make it once where the name is used every frame.
class PropertyId {
public:
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}
    explicit PropertyId(int value) : _value(value) {}

    int Value() const { return _value; }
    const std::string& Name() const;
    /// The vector that holds this texture's scale (x, y) and offset (z, w).
    PropertyId Placement() const { return Name() + "_ST"; }

    bool operator==(const PropertyId&) const = default;

private:
    int _value;
};

/// Numbers and colours are held as vectors; a list fills a uniform array.
using PropertyValue = std::variant<Vector4, Matrix4, Shared<Texture>, std::vector<Vector4>>;

/// Named values for shaders. Reading what is not there gives zero or null.
class PropertyBlock {
public:
    using Entry = std::pair<PropertyId, PropertyValue>;

    bool IsEmpty() const { return _entries.empty(); }
    void Clear() { _entries.clear(); }
    const std::vector<Entry>& Entries() const { return _entries; }

    const PropertyValue* Find(PropertyId id) const;
    void Set(PropertyId id, PropertyValue value);

    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    int GetInt(PropertyId id) const;
    Color GetColor(PropertyId id) const { return Color::FromVector(GetVector(id)); }
    Vector4 GetVector(PropertyId id) const;
    Texture* GetTexture(PropertyId id) const;

    void SetFloat(PropertyId id, float value) { Set(id, Vector4(value, 0, 0, 0)); }
    void SetInt(PropertyId id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetColor(PropertyId id, Color value) { Set(id, value.ToVector()); }
    void SetVector(PropertyId id, Vector4 value) { Set(id, value); }
    void SetMatrix(PropertyId id, const Matrix4& value) { Set(id, value); }
    void SetTexture(PropertyId id, Texture* value) { Set(id, Shared<Texture>(value)); }

private:
    std::vector<Entry> _entries;
};

/// A list of vectors that a material hands to a uniform array.
class DataBuffer final : public Asset {
public:
    std::vector<Vector4> values;

    static void Describe(TypeBuilder<DataBuffer>& type);
};

}

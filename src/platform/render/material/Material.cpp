/*
 * Keeps a shader together with property values, keywords and a render queue, and reads all of
 * these from JSON or takes a finished material out of a model. The values live in the
 * PropertyBlock base, which SetShader refills from the shader's defaults. The surface mode is not
 * stored: SetMode spreads it over keywords, blend properties and queue, and Mode works it out
 * again from the keywords. Code that changes the keywords can therefore change the mode, the
 * "RenderType" tag and whether the surface casts a shadow.
 */
#include "platform/render/material/Material.h"

#include "platform/reflect/ValueReader.h"
#include "platform/render/material/ShaderSource.h"
#include "platform/render/model/Model.h"
#include "platform/scene/AssetSource.h"

namespace orvanta::platform {

namespace {

struct ModeSettings {
    SurfaceMode mode;
    // Null for Opaque, which is recognised by the absence of the other keywords.
    const char* keyword;
    BlendFactor source;
    BlendFactor destination;
    int queue;
};

// Rows are searched in this order. At alpha 0.25, Fade and Transparent both keep 0.75 of the
// background, but Fade adds only a quarter of the shader's colour, while Transparent adds all of
// it.
constexpr ModeSettings kModes[] = {
    {SurfaceMode::Opaque, nullptr, BlendFactor::One, BlendFactor::Zero, RenderQueue::kGeometry},
    {SurfaceMode::Cutout, "_ALPHATEST_ON", BlendFactor::One, BlendFactor::Zero,
     RenderQueue::kAlphaTest},
    {SurfaceMode::Fade, "_ALPHABLEND_ON", BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha,
     RenderQueue::kTransparent},
    {SurfaceMode::Transparent, "_ALPHAPREMULTIPLY_ON", BlendFactor::One,
     BlendFactor::OneMinusSrcAlpha, RenderQueue::kTransparent},
};

// Stricter than setting a value in code: a name that the shader does not declare is an error here.
// The material needs its shader by now, since the declaration decides how the JSON is read.
void ReadProperty(Material& material, const std::string& name, const Json& json,
                  ValueReader& reader) {
    const PropertyDeclaration* declared = material.Shader()->Declaration(name);
    if (!declared) {
        throw DataError("the shader " + material.Shader()->Name() + " has no such property");
    }
    switch (declared->kind) {
        case PropertyKind::Float:
            return material.SetFloat(name, json.AsFloat());
        case PropertyKind::Vector:
            return material.SetVector(name, reader.Read<Vector4>(json));
        case PropertyKind::Texture:
            return material.SetTexture(name, reader.Read<Shared<Texture>>(json));
        default:
            return material.SetColor(name, reader.Read<Color>(json));
    }
}

// Keys take effect in the order in which they are read. "base" and "shader" replace values set
// before them, "base" also replaces keywords and queue, and "mode" overwrites an earlier "queue".
void ReadKey(Material& material, const std::string& key, const Json& json, ValueReader& reader) {
    if (key == "base") {
        const auto base = reader.Read<Shared<Material>>(json);
        if (!base) {
            throw DataError("a material is needed");
        }
        // The shader comes first, since a later change would drop copied values that it does not
        // declare.
        material.SetShader(base->Shader());
        material.CopyPropertiesFrom(*base);
    } else if (key == "shader") {
        const Shared<Shader> shader = Shader::Find(json.AsText());
        if (!shader) {
            throw DataError("there is no shader " + json.AsText());
        }
        // Without this, SetShader would carry over old values that the new shader declares too.
        material.Clear();
        material.SetShader(shader);
    } else if (key == "name") {
        material.SetName(json.AsText());
    } else if (key == "mode") {
        material.SetMode(reader.Read<SurfaceMode>(json));
    } else if (key == "queue") {
        material.SetRenderQueue(json.AsInt());
    } else if (key == "keywords") {
        for (const Json& keyword : json.AsArray()) {
            material.SetKeyword(keyword.AsText(), true);
        }
    } else if (key != "type") {
        ReadProperty(material, key, json, reader);
    }
}

void ReadMaterial(Material& material, const Json& json, ValueReader& reader) {
    for (const auto& member : json.AsObject()) {
        At(member.first, [&] { ReadKey(material, member.first, member.second, reader); });
    }
}

/// Reads "models/house.glb#Roof".
Shared<Asset> LoadMaterial(AssetSource& source, const std::string& path) {
    // Splits at the first mark, so a material's name may contain another: "house.glb#Roof#2" asks
    // house.glb for "Roof#2".
    const std::size_t mark = path.find('#');
    if (mark == std::string::npos) {
        throw DataError("a material is a JSON file, or a model's file followed by # and a name");
    }
    const Shared<Asset> model = source.LoadOrThrow(TypeOf<Model>(), path.substr(0, mark));
    Material* material = static_cast<Model&>(*model).FindMaterial(path.substr(mark + 1));
    if (!material) {
        throw DataError("the model has no such material");
    }
    return material;
}

}

Material::Material() : Material(platform::Shader::Find(platform::Shader::kLit)) {}

// A null shader is allowed. The material then has no declared properties, and its tags are empty.
Material::Material(platform::Shader* shader) {
    SetShader(shader);
    SetName(shader ? shader->Name() : "");
}

Shared<Material> Material::Clone() const {
    auto copy = MakeShared<Material>(_shader);
    // The constructor has named the copy after its shader.
    copy->SetName(Name());
    copy->CopyPropertiesFrom(*this);
    return copy;
}

// Values that only this material has stay, while keywords and queue are replaced as a whole. The
// source's mode comes along with them.
void Material::CopyPropertiesFrom(const Material& source) {
    for (const auto& [id, value] : source.Entries()) {
        Set(id, value);
    }
    _keywords = source._keywords;
    _renderQueue = source._renderQueue;
}

void Material::SetShader(platform::Shader* shader) {
    // A copy, because the assignment below overwrites the whole block.
    const PropertyBlock before = *this;
    // Must precede the loop, in which HasProperty asks the new shader.
    _shader = shader;
    static_cast<PropertyBlock&>(*this) = shader ? shader->Defaults() : PropertyBlock();
    // Defaults of the old shader count as values here, so they win over the new shader's defaults
    // for shared names. Keywords and queue are untouched.
    for (const auto& [id, value] : before.Entries()) {
        if (HasProperty(id)) {
            Set(id, value);
        }
    }
}

bool Material::HasProperty(PropertyId id) const {
    return _shader && _shader->Declaration(id);
}

int Material::RenderQueue() const {
    // Without a shader, an unset queue is returned as the negative value it is.
    return _renderQueue >= 0 || !_shader ? _renderQueue : _shader->Source().queue;
}

// The result may point into the shader's tags, so it must not be kept beyond the shader's life.
std::string_view Material::Tag(std::string_view name) const {
    // Relies on the order of SurfaceMode, where the two blending modes come last.
    if (name == "RenderType" && Mode() >= SurfaceMode::Fade) {
        return "Transparent";
    }
    if (!_shader) {
        return {};
    }
    const ShaderTags& tags = _shader->Source().tags;
    const auto found = tags.find(name);
    return found == tags.end() ? std::string_view() : found->second;
}

bool Material::HasKeyword(PropertyId keyword) const {
    return _keywords.contains(keyword.Value());
}

void Material::SetKeyword(PropertyId keyword, bool enabled) {
    if (enabled) {
        _keywords.insert(keyword.Value());
    } else {
        _keywords.erase(keyword.Value());
    }
}

// With several mode keywords set, the first row of the table wins: Cutout before Fade, Fade before
// Transparent.
SurfaceMode Material::Mode() const {
    for (const ModeSettings& settings : kModes) {
        // The test for emptiness spares plain materials the lookup of each keyword's name.
        if (!_keywords.empty() && settings.keyword && HasKeyword(settings.keyword)) {
            return settings.mode;
        }
    }
    return SurfaceMode::Opaque;
}

void Material::SetMode(SurfaceMode mode) {
    for (const ModeSettings& settings : kModes) {
        if (settings.keyword) {
            // Done for each row, so that the keyword of the previous mode is taken away.
            SetKeyword(settings.keyword, settings.mode == mode);
        }
        if (settings.mode != mode) {
            continue;
        }
        const std::pair<PropertyId, int> state[] = {
            {"_SrcBlend", static_cast<int>(settings.source)},
            {"_DstBlend", static_cast<int>(settings.destination)},
            {"_ZWrite", mode < SurfaceMode::Fade},
        };
        for (const auto& [id, value] : state) {
            // A shader without these properties keeps its block free of them; keyword and queue
            // change all the same.
            if (HasProperty(id)) {
                SetInt(id, value);
            }
        }
        // Replaces a queue set earlier, so a special one has to be set after the mode.
        _renderQueue = settings.queue;
    }
}

Color Material::MainColor() const {
    return GetColor("_Color");
}

void Material::SetMainColor(Color color) {
    SetColor("_Color", color);
}

Texture* Material::MainTexture() const {
    return GetTexture("_MainTex");
}

void Material::SetMainTexture(Texture* texture) {
    SetTexture("_MainTex", texture);
}

Vector2 Material::TextureScale(PropertyId texture) const {
    return Placement(texture);
}

void Material::SetTextureScale(PropertyId texture, Vector2 scale) {
    // Scale and offset share one vector, so the other half is read back first: scale (2, 2) with
    // offset (0.5, 0) is stored as (2, 2, 0.5, 0).
    SetVector(texture.Placement(), Vector4(scale, TextureOffset(texture)));
}

Vector2 Material::TextureOffset(PropertyId texture) const {
    const Vector4 placement = Placement(texture);
    return {placement.z, placement.w};
}

void Material::SetTextureOffset(PropertyId texture, Vector2 offset) {
    SetVector(texture.Placement(), Vector4(TextureScale(texture), offset));
}

Vector4 Material::Placement(PropertyId texture) const {
    const PropertyId placement = texture.Placement();
    // An unset placement must mean the texture as it is; GetVector alone would give a scale of
    // zero.
    return Find(placement) ? GetVector(placement) : Vector4(1, 1, 0, 0);
}

void Material::Describe(TypeBuilder<Material>& type) {
    type.Property("MainColor", &Material::MainColor, &Material::SetMainColor)
        .Property("MainTexture", &Material::MainTexture, &Material::SetMainTexture)
        .Reader(&ReadMaterial)
        .Loader(&LoadMaterial);
}

}

/*
 * Pairs a test on a material with a setter to run on it. A caller asks Match first, which defers
 * to the referenced matcher component, and then takes the setter from GetSetter. The template
 * makes that setter on first use and lets the derived class fill it through Configure; later calls
 * return the same object.
 */
#pragma once

#include "rendering/material/MaterialFloatSetter.h"
#include "rendering/visibility/MaterialPropertySetterFloat.h"

namespace orvanta {

/// Tells whether a set-up applies to a fading material.
class MaterialPropertySetterFloatSetupMatch : public platform::Component {
public:
    // The references and the setter are passed for matchers that need them; the two matchers here
    // do not look at them.
    virtual bool Match(const platform::Material* material, const MaterialSelections& references,
                       const MaterialFloatSetter* setter) const = 0;
};

// Accepts even a null material, so a setter behind it has to cope with one.
class MaterialPropertySetterFloatSetupMatchAny final
    : public MaterialPropertySetterFloatSetupMatch {
public:
    bool Match(const platform::Material*, const MaterialSelections&,
               const MaterialFloatSetter*) const override {
        return true;
    }
};

class MaterialPropertySetterFloatSetupMatchByShader final
    : public MaterialPropertySetterFloatSetupMatch {
public:
    bool Match(const platform::Material* material, const MaterialSelections&,
               const MaterialFloatSetter*) const override {
        // The null test comes first because the shader is read from the material.
        return material && MaterialHelper::MatchShader(material->Shader(), _shader, _matchMode);
    }

    static void Describe(
        platform::TypeBuilder<MaterialPropertySetterFloatSetupMatchByShader>& type);

private:
    MaterialHelper::ShaderMatchMode _matchMode{};
    Shared<platform::Shader> _shader;
};

/// Configures one post-setter, which all the materials that it matches share.
class MaterialPropertySetterFloatSetup : public platform::Component {
public:
    /// False without a matcher.
    bool Match(const platform::Material* material, const MaterialSelections& references,
               const MaterialFloatSetter* setter) const {
        return _match && _match->Match(material, references, setter);
    }
    // The setter is handed out as const because its users share it; one changing it would change
    // it for the others.
    virtual std::shared_ptr<const MaterialPropertySetterFloat> GetSetter() = 0;

    static void Describe(platform::TypeBuilder<MaterialPropertySetterFloatSetup>& type);

private:
    // May be unset, in which case the set-up matches nothing.
    Ref<MaterialPropertySetterFloatSetupMatch> _match;
};

// Supplies creation and caching for one setter type, so a set-up without values of its own needs
// only an alias.
template <class Setter>
class MaterialPropertySetterFloatSetupOf : public MaterialPropertySetterFloatSetup {
public:
    std::shared_ptr<const MaterialPropertySetterFloat> GetSetter() override {
        // Configured once: fields changed after this first call do not reach the existing setter.
        // Running here rather than in a constructor also lets the virtual Configure reach the
        // derived class.
        if (!_setter) {
            _setter = std::make_shared<Setter>();
            Configure(*_setter);
        }
        return _setter;
    }

private:
    // Does nothing by default, for setters that have no values to fill in.
    virtual void Configure(Setter&) const {}

    std::shared_ptr<Setter> _setter;
};

using MaterialPropertySetterFloatSetupSetActiveSceneObject =
    MaterialPropertySetterFloatSetupOf<MaterialPropertySetterFloatSetActiveSceneObject>;
using MaterialPropertySetterFloatSetupSwapMaterial =
    MaterialPropertySetterFloatSetupOf<MaterialPropertySetterFloatSwapMaterial>;

/// Despite their names, its two values are whole render queues.
class MaterialPropertySetterFloatSetupRenderOrder final
    : public MaterialPropertySetterFloatSetupOf<MaterialPropertySetterFloatRenderOrder> {
public:
    static void Describe(platform::TypeBuilder<MaterialPropertySetterFloatSetupRenderOrder>& type);

private:
    void Configure(MaterialPropertySetterFloatRenderOrder& setter) const override;

    int _renderQueueOffsetOpaque = 0;
    int _renderQueueOffsetTransparent = 0;
};

// Holds a render mode and a queue offset for each side of 1.
class MaterialPropertySetterFloatSetupRenderTYype final
    : public MaterialPropertySetterFloatSetupOf<MaterialPropertySetterFloatRenderType> {
public:
    static void Describe(platform::TypeBuilder<MaterialPropertySetterFloatSetupRenderTYype>& type);

private:
    void Configure(MaterialPropertySetterFloatRenderType& setter) const override;

    MaterialHelper::ERenderingMode _renderTypeOpaque{};
    MaterialHelper::ERenderingMode _renderTypeTransparent{};
    int _renderQueueOffsetOpaque = 0;
    int _renderQueueOffsetTransparent = 0;
};

}

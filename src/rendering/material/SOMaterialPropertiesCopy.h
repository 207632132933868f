#pragma once

#include "rendering/material/SOMaterialMatch.h"

namespace orvanta {

/// A settings asset that carries something over between two materials that qualify.
class SOMaterialPropertiesCopy : public platform::Asset {
public:
    /// Each of the two needs at least one matcher that accepts it.
    virtual bool Match(const platform::Material* source, const platform::Material* target) const;
    virtual void CopyMaterialProperties(const platform::Material* source,
                                        platform::Material* target) const = 0;

    static void Describe(platform::TypeBuilder<SOMaterialPropertiesCopy>& type);

private:
    std::vector<Shared<SOMaterialMatch>> _sourcematches;
    std::vector<Shared<SOMaterialMatch>> _targetMatches;
};

/// Only sets the target's render mode.
class SOMaterialPropertiesCopyStandardShaderMode final : public SOMaterialPropertiesCopy {
public:
    void CopyMaterialProperties(const platform::Material*,
                                platform::Material* target) const override {
        MaterialHelper::SetRenderMode(target, _targetMode, _renderQueueOffset);
    }

    static void Describe(platform::TypeBuilder<SOMaterialPropertiesCopyStandardShaderMode>& type);

private:
    MaterialHelper::ERenderingMode _targetMode{};
    int _renderQueueOffset = 0;
};

}

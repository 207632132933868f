/*
 * Holds the last size received and the figures for one module, and refreshes the display after a
 * change to them. The setters go through Store, which writes the field first and then calls
 * UpdateSet, so that the calculation sees the new value. The matrix event takes a similar path,
 * but stores a size instead of a figure. Set can also be called directly with another size, which
 * stays on show until the next refresh returns to the stored one.
 */
#pragma once

#include "energy/modules/NxMMatrixConfigurator.h"

namespace orvanta {

namespace platform {
class Text;
}

/// Works out a field's power, yield and size, and shows them in the current language's numbers.
/// Every setter refreshes the texts.
class UIModuleConfiguratorSpecs : public platform::Component {
public:
    float PowerPerModule() const { return _powerPerModule; }
    void SetPowerPerModule(float value) { Store(_powerPerModule, value); }
    float PowerPerModuleMultiplier() const { return _powerPerModuleMultiplier; }
    void SetPowerPerModuleMultiplier(float value) { Store(_powerPerModuleMultiplier, value); }
    float InsolationValue() const { return _insolationValue; }
    void SetInsolationValue(float value) { Store(_insolationValue, value); }
    float InsolationValueMultiplier() const { return _insolationValueMultiplier; }
    void SetInsolationValueMultiplier(float value) { Store(_insolationValueMultiplier, value); }
    Vector2 ModuleDimension() const { return _moduleDimension; }
    void SetModuleDimension(Vector2 value) { Store(_moduleDimension, value); }
    Vector2 ModuleGapDimension() const { return _moduleGapDimension; }
    void SetModuleGapDimension(Vector2 value) { Store(_moduleGapDimension, value); }
    const std::string& FormatPower() const { return _formatPower; }
    void SetFormatPower(const std::string& value) { Store(_formatPower, value); }
    const std::string& FormatYield() const { return _formatYield; }
    void SetFormatYield(const std::string& value) { Store(_formatYield, value); }
    const std::string& FormatDimension() const { return _formatDimension; }
    void SetFormatDimension(const std::string& value) { Store(_formatDimension, value); }

    void HandleMatrixChanged(const NxMMatrixConfigurator::MatrixChangedData& data);
    void HandleLanguageChanged() { UpdateSet(); }
    void UpdateSet() { Set(_n, _m); }
    /// Shows that size without storing it.
    void Set(int n, int m);

    void FirstUpdate() override;
    void Removed() override;

    static void Describe(platform::TypeBuilder<UIModuleConfiguratorSpecs>& type);

private:
    // Both parameters share T, so field and value must have exactly the same type. An equal value
    // is not filtered out: setting six figures in a row recalculates the texts six times.
    template <class T>
    void Store(T& field, const T& value) {
        field = value;
        UpdateSet();
    }

    Ref<platform::Text> _power;
    Ref<platform::Text> _yield;
    Ref<platform::Text> _yield30years;
    Ref<platform::Text> _dimensionsX;
    Ref<platform::Text> _dimensionsY;
    // The size that UpdateSet goes back to. Set does not write it.
    int _n = 0;
    int _m = 0;
    float _powerPerModule = 0;
    // Starts at 0, not 1, so power and yield read 0 until a multiplier is given.
    float _powerPerModuleMultiplier = 0;
    float _insolationValue = 0;
    float _insolationValueMultiplier = 0;
    // The x part goes with n and the y part with m, as in the gap below.
    Vector2 _moduleDimension;
    Vector2 _moduleGapDimension;
    std::string _formatPower = "F1";
    std::string _formatYield = "F1";
    std::string _formatDimension = "F2";
};

// Adds no members, so it behaves as its base does under a type of its own.
class UIBatteryConfiguratorSpecs final : public UIModuleConfiguratorSpecs {};

}

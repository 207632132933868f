/*
 * Holds the module configurator's choices for power and insolation, the module's size and spacing,
 * and the number of decimals for showing results. Decimals are stored as numbers and turned into
 * format strings on request. Power and insolation share the type ArrayElement and may be absent,
 * so callers test them before use.
 */
#pragma once

#include "resources/registry/ResourceObject.h"

namespace orvanta {

/// chapter_moduleconfigurator.json.
class ROModuleConfigurator final : public ResourceObject {
public:
    /// A list of values to pick from.
    class ArrayElement {
    public:
        const std::vector<float>& Values() const { return _values; }
        float DefaultValue() const { return _defaultValue; }
        const OptionalText& UnitID() const { return _unitID; }
        std::uint8_t Decimals() const { return _decimals; }
        /// Turns the shown value into the one that is calculated with.
        float CalculationMultiplier() const { return _calculationMultiplier; }

        // to_string promotes the 8-bit number to int, so 2 gives "F2" and not a control character.
        std::string DecimalsFormat() const { return "F" + std::to_string(_decimals); }

        static void Describe(platform::TypeBuilder<ArrayElement>& type);

    private:
        std::vector<float> _values;
        // Nothing here ties it to an entry of _values, so a search for it in the list can fail.
        float _defaultValue = 0;
        OptionalText _unitID;
        std::uint8_t _decimals = 0;
        // Starts at 1, which leaves the value unchanged when no multiplier is given; 0 would wipe
        // out every result.
        float _calculationMultiplier = 1;
    };

    /// Absent when the file does not give it.
    const std::optional<ArrayElement>& PowerPerModule() const { return _powerPerModule; }
    const std::optional<ArrayElement>& Insolation() const { return _insolation; }
    float ModuleWidth() const { return _moduleWidth; }
    float ModuleHeight() const { return _moduleHeight; }
    const OptionalText& ModuleWidthHeightUnitID() const { return _moduleWidthHeightUnitID; }
    float ModuleDistanceHorizontal() const { return _moduleDistanceHorizontal; }
    float ModuleDistanceVertical() const { return _moduleDistanceVertical; }

    // Number formats, such as "F2".
    std::string ModuleWidthHeightDecimals() const {
        // Returns the format string, not the number, although its name lacks the ending of the two
        // methods below.
        return "F" + std::to_string(_moduleWidthHeightDecimals);
    }
    // Uses the prefix N where the sizes use F: 1 decimal gives "N1".
    std::string PowerDecimalsFormat() const { return "N" + std::to_string(_powerDecimals); }
    std::string YieldDecimalsFormat() const { return "N" + std::to_string(_yieldDecimals); }

    LocalisationIDs GetLocalisationResourceLinks(
        ResourceVerifyImportance importance) const override;

    static void Describe(platform::TypeBuilder<ROModuleConfigurator>& type);

private:
    // An optional, unlike the plain fields below, which show a missing value as 0.
    std::optional<ArrayElement> _powerPerModule;
    std::optional<ArrayElement> _insolation;
    float _moduleWidth = 0;
    float _moduleHeight = 0;
    int _moduleWidthHeightDecimals = 0;
    OptionalText _moduleWidthHeightUnitID;
    float _moduleDistanceHorizontal = 0;
    float _moduleDistanceVertical = 0;
    int _powerDecimals = 0;
    int _yieldDecimals = 0;
};

}

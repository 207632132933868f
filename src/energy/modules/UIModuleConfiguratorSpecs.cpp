/*
 * Turns a count of n by m modules into power, yield, yield over 30 years and outer size, and
 * writes the results into five texts. All refreshes end in Set: a matrix event stores its size
 * first, while a new input value, a change of language and the first update reuse the stored size
 * through UpdateSet. Set keeps none of its results, so they are worked out afresh each time. The
 * subscription that FirstUpdate makes to language changes is dropped in Removed.
 */
#include "energy/modules/UIModuleConfiguratorSpecs.h"

#include "content_framework/Elements.h"
#include "content_framework/localisation/AppLocalisationHelper.h"
#include "content_framework/localisation/LocalisationManager.h"
#include "platform/ui/text/Text.h"

namespace orvanta {
namespace {

// Multiplied together with the ageing factor below: a first-year yield of 4800 becomes 4800 * 30 *
// 0.92 = 132480.
constexpr float kYears = 30;
/// What ageing leaves of the first year's yield, averaged over those years.
constexpr float kAgeing = 0.92f;

// The number is turned into text in the language of the moment, which is why a change of language
// has to run Set again.
void Show(platform::Text* text, float value, const std::string& format) {
    Elements::SetText(text, AppLocalisationHelper::FormatFloat(value, format));
}

}

void UIModuleConfiguratorSpecs::HandleMatrixChanged(
    const NxMMatrixConfigurator::MatrixChangedData& data) {
    // The size is stored before the refresh, because UpdateSet takes its arguments from these two
    // fields. The ranges in the event are not used here.
    _n = data.N;
    _m = data.M;
    UpdateSet();
}

void UIModuleConfiguratorSpecs::Set(int n, int m) {
    const Vector2 count(n, m);
    // With 4 by 3 modules of 0.4 and a multiplier of 1 this gives 0.4 * 12 = 4.8. A multiplier of
    // 0 makes both power and yield 0.
    const float power = _powerPerModule * _powerPerModuleMultiplier * (count.x * count.y);
    const float yield = _insolationValueMultiplier * (_insolationValue * power);
    // There is one gap fewer than modules in each direction. Four modules of width 1 with gaps of
    // 0.02 measure 4 * 1 + 3 * 0.02 = 4.06.
    const Vector2 size = _moduleDimension * count + _moduleGapDimension * (count - 1.0f);
    Show(_power, power, _formatPower);
    Show(_yield, yield, _formatYield);
    Show(_dimensionsX, size.x, _formatDimension);
    Show(_dimensionsY, size.y, _formatDimension);
    Show(_yield30years, yield * kYears * kAgeing, _formatYield);
}

void UIModuleConfiguratorSpecs::FirstUpdate() {
    // Without a manager neither the subscription nor this first refresh takes place, and the texts
    // wait for a setter, an event or a direct call.
    if (LocalisationManager* languages = LocalisationManager::InstanceQuery()) {
        languages->LanguageChanged().AddOnce(this,
                                             &UIModuleConfiguratorSpecs::HandleLanguageChanged);
        UpdateSet();
    }
}

void UIModuleConfiguratorSpecs::Removed() {
    // The manager is queried again rather than remembered, so its absence at removal is simply
    // skipped.
    if (LocalisationManager* languages = LocalisationManager::InstanceQuery()) {
        languages->LanguageChanged().RemoveAll(this);
    }
}

void UIModuleConfiguratorSpecs::Describe(platform::TypeBuilder<UIModuleConfiguratorSpecs>& type) {
    using Self = UIModuleConfiguratorSpecs;
    type.Field("_power", &Self::_power)
        .Field("_yield", &Self::_yield)
        .Field("_yield30years", &Self::_yield30years)
        .Field("_dimensionsX", &Self::_dimensionsX)
        .Field("_dimensionsY", &Self::_dimensionsY)
        .Field("_n", &Self::_n)
        .Field("_m", &Self::_m)
        .Field("_powerPerModule", &Self::_powerPerModule)
        .Field("_powerPerModuleMultiplier", &Self::_powerPerModuleMultiplier)
        .Field("_insolationValue", &Self::_insolationValue)
        .Field("_insolationValueMultiplier", &Self::_insolationValueMultiplier)
        .Field("_moduleDimension", &Self::_moduleDimension)
        .Field("_moduleGapDimension", &Self::_moduleGapDimension)
        .Field("_formatPower", &Self::_formatPower)
        .Field("_formatYield", &Self::_formatYield)
        .Field("_formatDimension", &Self::_formatDimension)
        .Property("PowerPerModule", &Self::PowerPerModule, &Self::SetPowerPerModule)
        .Property("PowerPerModuleMultiplier", &Self::PowerPerModuleMultiplier,
                  &Self::SetPowerPerModuleMultiplier)
        .Property("InsolationValue", &Self::InsolationValue, &Self::SetInsolationValue)
        .Property("InsolationValueMultiplier", &Self::InsolationValueMultiplier,
                  &Self::SetInsolationValueMultiplier)
        .Property("ModuleDimension", &Self::ModuleDimension, &Self::SetModuleDimension)
        .Property("ModuleGapDimension", &Self::ModuleGapDimension, &Self::SetModuleGapDimension)
        .Property("FormatPower", &Self::FormatPower, &Self::SetFormatPower)
        .Property("FormatYield", &Self::FormatYield, &Self::SetFormatYield)
        .Property("FormatDimension", &Self::FormatDimension, &Self::SetFormatDimension)
        .Handler("HandleMatrixChanged", &Self::HandleMatrixChanged)
        .Handler("UpdateSet", &Self::UpdateSet)
        .Handler("Set", &Self::Set);
}

}

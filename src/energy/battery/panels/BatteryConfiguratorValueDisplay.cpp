/*
 * Turns the model's battery figures into display strings and writes them to eight text elements.
 * The first display comes from Register(); afterwards a change to one of the listed keys rewrites
 * all the elements from the model, so the order in which results arrive does not matter. Nothing
 * flows back to the model, and no earlier value is kept.
 */
#include "energy/battery/panels/BatteryConfiguratorValueDisplay.h"

#include "content_framework/Elements.h"
#include "content_framework/localisation/AppLocalisationHelper.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/ui/text/Text.h"

namespace orvanta {
namespace {

constexpr float kThousandth = 0.001f;

// The test is on the raw integer, not on the formatted text, so a negative figure becomes a dash
// as well, while a small positive one such as 40 is still shown as a number.
void ShowFigure(platform::Text* text, int figure, const std::string& content) {
    Elements::SetText(text, figure > 0 ? content : "-");
}

// A model value of 2560 goes to the formatter as about 2.56; the format then decides how it is
// rounded.
std::string InThousands(int value, std::string_view format) {
    return AppLocalisationHelper::FormatValue(static_cast<float>(value) * kThousandth, format);
}

}

void BatteryConfiguratorValueDisplay::Register(BatteryConfiguratorModel* model) {
    BatteryView::Register(model);
    UpdateDisplay(*model);
}

void BatteryConfiguratorValueDisplay::HandlePropertyChanged(BatteryConfiguratorModel& model,
                                                            std::string_view key) {
    if (IsOneOf(key, {Keys::BatterySystemRowsProperty, Keys::BatterySystemColumnsProperty,
                      Keys::BatterySystemWidthProperty, Keys::BatterySystemHeightProperty,
                      Keys::BatterySystemCapacityProperty, Keys::BatterySystemPerformanceProperty,
                      Keys::BatterySystemAutarkyProperty, Keys::TopologyProperty})) {
        UpdateDisplay(model);
    }
}

void BatteryConfiguratorValueDisplay::UpdateDisplay(const BatteryConfiguratorModel& model) {
    const int capacity = model.BatterySystemCapacity();
    const int performance = model.BatterySystemPerformance();
    const int autarky = model.BatterySystemAutarky();
    Elements::SetText(_textBase,
                      AppLocalisationHelper::FormatValue(model.BatterySystemColumns(), IntFormat));
    Elements::SetText(_textPacks, AppLocalisationHelper::FormatValue(model.PackCount(), IntFormat));
    Elements::SetText(_textWidth, InThousands(model.BatterySystemWidth(), FloatFormat));
    Elements::SetText(_textHeight, InThousands(model.BatterySystemHeight(), FloatFormat));
    ShowFigure(_textCapacity, capacity, InThousands(capacity, Float1Format));
    ShowFigure(_textPerformance, performance, InThousands(performance, Float1Format));
    // Autarky is not scaled by a thousandth and skips the localised formatting, so 75 is written
    // as 75.
    ShowFigure(_textAutarky, autarky, std::to_string(autarky));
    Elements::SetText(_textTopology, model.Topology().value_or(""));
}

void BatteryConfiguratorValueDisplay::Describe(
    platform::TypeBuilder<BatteryConfiguratorValueDisplay>& type) {
    using Self = BatteryConfiguratorValueDisplay;
    type.Field("_textBase", &Self::_textBase)
        .Field("_textPacks", &Self::_textPacks)
        .Field("_textWidth", &Self::_textWidth)
        .Field("_textHeight", &Self::_textHeight)
        .Field("_textCapacity", &Self::_textCapacity)
        .Field("_textPerformance", &Self::_textPerformance)
        .Field("_textAutarky", &Self::_textAutarky)
        .Field("_textTopology", &Self::_textTopology);
}

}

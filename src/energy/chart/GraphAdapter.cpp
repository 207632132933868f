/*
 * Turns two day series into the three graphs of an SVG chart and hands the finished text to the
 * image that shows it. The setters only store their series, so Build has to be called after them
 * for a change to appear. Build replaces gaps, derives the third series, scales the graphs alike
 * and writes the document.
 */
#include "energy/chart/GraphAdapter.h"

#include "core/values/SequenceHelper.h"
#include "energy/chart/ResolutionIdependentSVG.h"
#include "energy/day/TimeOfDay.h"

namespace orvanta {

namespace {

constexpr float kDay = TimeOfDay::MinutesPerDay;

float HighestValue(const DaySamples& samples) {
    return samples.empty() ? 0 : std::ranges::max(samples, {}, &PairIntFloat::Value).Value();
}

}

void GraphAdapter::Build() {
    constexpr std::size_t kGraphCount = 3;
    if (!_graphGenerator || !_svgGraphic || _graphGenerator->Graphs().size() < kGraphCount) {
        return;
    }
    const DaySamples generation = WithoutGaps(_powerGeneration);
    const DaySamples consumption = WithoutGaps(_powerConsumption);
    const auto lesser = [](const PairIntFloat& made, const PairIntFloat& used) {
        return PairIntFloat(made.Key(), std::min(made.Value(), used.Value()));
    };
    DaySamples ownUse;
    // Samples are paired by position, not by minute, and the result takes its minute from
    // generation, so both series need the same rows.
    for (const PairIntFloat& sample : SequenceHelper::Zip(generation, consumption, lesser)) {
        ownUse.push_back(sample);
    }

    const float highest = std::max(HighestValue(generation), HighestValue(consumption));
    // The height becomes a divisor when samples are mapped to the drawing, so a day without a
    // positive value uses 1 instead.
    const float height = highest > 0 ? highest : 1;
    std::vector<SVGGraphBuilder::Graph>& graphs = _graphGenerator->Graphs();
    SetGraphGeneratorParams(generation, graphs[0], height);
    SetGraphGeneratorParams(consumption, graphs[1], height);
    SetGraphGeneratorParams(ownUse, graphs[2], height);
    _svgGraphic->SetSvgImageString(_graphGenerator->CreateGraphSVG());
}

void GraphAdapter::SetGraphGeneratorParams(const DaySamples& samples, SVGGraphBuilder::Graph& graph,
                                           float maxValue) {
    graph.DefinitionArea = {0, 0, kDay, maxValue};
    graph.Samples.clear();
    for (const PairIntFloat& sample : samples) {
        graph.Samples.push_back({static_cast<float>(sample.Key()), sample.Value()});
    }
    if (!samples.empty()) {
        // The day closes where it began: samples from minute 0 to 1425 gain a copy of the first at
        // 1440, which brings the curve to the right edge.
        graph.Samples.push_back({graph.Samples.front().x + kDay, graph.Samples.front().y});
    }
}

DaySamples GraphAdapter::WithoutGaps(DaySamples samples) {
    for (PairIntFloat& sample : samples) {
        // Infinite values become 0 as well as NaN, since either would spoil the highest value and
        // the path.
        sample.SetValue(std::isfinite(sample.Value()) ? sample.Value() : 0);
    }
    return samples;
}

void GraphAdapter::Describe(platform::TypeBuilder<GraphAdapter>& type) {
    type.Field("_graphGenerator", &GraphAdapter::_graphGenerator)
        .Field("_svgGraphic", &GraphAdapter::_svgGraphic)
        .Property("PowerGeneration", &GraphAdapter::PowerGeneration,
                  &GraphAdapter::SetPowerGeneration)
        .Property("PowerConsumption", &GraphAdapter::PowerConsumption,
                  &GraphAdapter::SetPowerConsumption)
        .Property("PowerFeedIn", &GraphAdapter::PowerFeedIn, &GraphAdapter::SetPowerFeedIn)
        .Handler("Build", &GraphAdapter::Build);
}

}

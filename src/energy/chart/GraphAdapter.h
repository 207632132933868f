#pragma once

#include "energy/chart/SVGGraphBuilder.h"
#include "energy/day/DaySamples.h"

namespace orvanta {

class ResolutionIdependentSVG;

/// Draws the day's chart: generation, consumption, and own use, which is the lesser of the two.
class GraphAdapter final : public platform::Component {
public:
    const DaySamples& PowerGeneration() const { return _powerGeneration; }
    void SetPowerGeneration(DaySamples samples) { _powerGeneration = std::move(samples); }
    const DaySamples& PowerConsumption() const { return _powerConsumption; }
    void SetPowerConsumption(DaySamples samples) { _powerConsumption = std::move(samples); }
    /// Kept, but not drawn.
    const DaySamples& PowerFeedIn() const { return _powerFeedIn; }
    void SetPowerFeedIn(DaySamples samples) { _powerFeedIn = std::move(samples); }

    /// Needs a builder with three graphs.
    void Build();
    /// Ends the graph with its first value again, one day later.
    static void SetGraphGeneratorParams(const DaySamples& samples, SVGGraphBuilder::Graph& graph,
                                        float maxValue);

    /// The samples with 0 wherever a value is missing.
    static DaySamples WithoutGaps(DaySamples samples);

    static void Describe(platform::TypeBuilder<GraphAdapter>& type);

private:
    Ref<SVGGraphBuilder> _graphGenerator;
    Ref<ResolutionIdependentSVG> _svgGraphic;
    DaySamples _powerGeneration;
    DaySamples _powerConsumption;
    DaySamples _powerFeedIn;
};

}

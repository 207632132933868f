#pragma once

#include "platform/scene/Component.h"
#include "platform/services/Xml.h"

namespace orvanta {

namespace platform {
class Culture;
}

/// Writes graphs as an SVG document, one clipped path for each that has samples.
class SVGGraphBuilder final : public platform::Component {
public:
    enum class GraphType {
        Line = 0,
        /// The area between the curve and y = 0.
        InequationY_ge_0 = 1,
    };
    enum class FillMode { NonZero, OddEven };

    struct Sample {
        float x = 0;
        float y = 0;

        static void Describe(platform::TypeBuilder<Sample>& type);
    };

    /// The document carries only whether it is enabled, its colour without alpha, and its
    /// thickness.
    struct Stroke {
        bool IsEnabled = false;
        orvanta::Color Color;
        float HalfThickness = 0;
        std::vector<float> Pattern;
        float PatternOffset = 0;
        float TippedCornerLimit = 0;

        static void Describe(platform::TypeBuilder<Stroke>& type);
    };

    /// The document carries only whether it is enabled, and its colour without alpha.
    struct SolidFill {
        bool IsEnabled = false;
        orvanta::Color Color = orvanta::Color::Clear();
        FillMode Mode = FillMode::NonZero;
        float Opacity = 1;

        static void Describe(platform::TypeBuilder<SolidFill>& type);
    };

    struct Graph {
        SVGGraphBuilder::GraphType GraphType = SVGGraphBuilder::GraphType::Line;
        /// The part of the data's plane that fills the graph rectangle.
        Rect DefinitionArea;
        SVGGraphBuilder::Stroke Stroke;
        SolidFill Fill;
        std::vector<Sample> Samples;

        static void Describe(platform::TypeBuilder<Graph>& type);
    };

    std::vector<Graph>& Graphs() { return _graphs; }
    void SetGraphs(std::vector<Graph> graphs) { _graphs = std::move(graphs); }

    std::string CreateGraphSVG();
    static void SetRectAttributes(platform::XmlElement& element, Rect rect,
                                  const platform::Culture& formatProvider);
    /// The data's y grows upwards, the document's downwards.
    Vector2 mapGraphToSVG(Sample sample, Rect definitionArea) const;

    static void Describe(platform::TypeBuilder<SVGGraphBuilder>& type);

private:
    platform::XmlElement CreatePath(const Graph& graph) const;

    Rect _viewportRect;
    Rect _clipRect;
    Rect _graphRect;
    std::vector<Graph> _graphs;
    /// The document of the last write.
    platform::XmlElement _doc;
};

}

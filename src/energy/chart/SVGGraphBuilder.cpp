/*
 * Builds an SVG document as a tree of elements and returns its text. CreateGraphSVG writes the
 * viewport, then a clip rectangle and the clip path that refers to it, then the graphs' paths.
 * Each path maps its samples from the graph's own definition area to the one graph rectangle that
 * the graphs share. The parts refer to each other by id, so an id has to change in both places.
 */
#include "energy/chart/SVGGraphBuilder.h"

#include "platform/math/Scalar.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/services/Culture.h"
#include "platform/services/Xml.h"

namespace orvanta {

using platform::Culture;
using platform::XmlElement;

namespace {

constexpr const char* kNumberFormat = "G7";

std::string Number(float value) {
    // The invariant culture writes a decimal point; a decimal comma would run into the comma
    // between x and y.
    return Culture::Invariant().Format(value, kNumberFormat);
}

std::string Hex(Color color) {
    const auto channel = [](float value) {
        // Clamping keeps a channel within 0 to 255, and so within two hex digits: red 1, green 0,
        // blue 0 gives #FF0000.
        return platform::RoundToInt(platform::Clamp01(value) * 255);
    };
    return fmt::format("#{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b));
}

}

std::string SVGGraphBuilder::CreateGraphSVG() {
    // The tree is built anew on each call, so elements from an earlier call do not pile up.
    _doc = {
        "svg",
        {{"xmlns", "http://www.w3.org/2000/svg"}, {"xmlns:xlink", "http://www.w3.org/1999/xlink"}}};
    SetRectAttributes(_doc, _viewportRect, Culture::Invariant());

    XmlElement clip{"rect", {{"id", "SVGID_1_"}}};
    SetRectAttributes(clip, _clipRect, Culture::Invariant());
    const XmlElement use{"use", {{"xlink:href", "#SVGID_1_"}, {"overflow", "visible"}}};
    _doc.children.push_back({.name = "defs", .children = {clip}});
    _doc.children.push_back(
        {.name = "clipPath", .attributes = {{"id", "SVGID_2_"}}, .children = {use}});

    for (const Graph& graph : _graphs) {
        // CreatePath reads the first and last sample, so an empty graph must not reach it.
        if (!graph.Samples.empty()) {
            _doc.children.push_back(CreatePath(graph));
        }
    }
    return _doc.ToDocument(XmlElement::Layout::IndentedAttributes, false);
}

XmlElement SVGGraphBuilder::CreatePath(const Graph& graph) const {
    XmlElement path{"path",
                    {{"fill", graph.Fill.IsEnabled ? Hex(graph.Fill.Color) : "none"},
                     {"clip-path", "url(#SVGID_2_)"}}};
    if (graph.Stroke.IsEnabled) {
        path.attributes.emplace_back("stroke", Hex(graph.Stroke.Color));
        // SVG takes the full width of a stroke, hence twice the half: 1.5 gives 3.
        path.attributes.emplace_back("stroke-width", Number(2 * graph.Stroke.HalfThickness));
    }

    std::vector<Sample> outline = graph.Samples;
    // Dropping both ends to y = 0 makes the filled area rest on the base line: (0, 5), (10, 7)
    // becomes (0, 0), (0, 5), (10, 7), (10, 0). SVG closes the fill from the last point to the
    // first itself. The zeros are data values, so they are added before the mapping.
    if (graph.GraphType == GraphType::InequationY_ge_0) {
        outline.insert(outline.begin(), {graph.Samples.front().x, 0});
        outline.push_back({graph.Samples.back().x, 0});
    }
    std::string data;
    for (const Sample& sample : outline) {
        const Vector2 point = mapGraphToSVG(sample, graph.DefinitionArea);
        data +=
            fmt::format("{0}{1},{2}", data.empty() ? 'M' : 'L', Number(point.x), Number(point.y));
    }
    path.attributes.emplace_back("d", data);
    return path;
}

void SVGGraphBuilder::SetRectAttributes(XmlElement& element, Rect rect,
                                        const Culture& formatProvider) {
    for (const auto& [name, value] :
         {std::pair{"x", rect.x}, {"y", rect.y}, {"width", rect.width}, {"height", rect.height}}) {
        element.attributes.emplace_back(name, formatProvider.Format(value, kNumberFormat));
    }
}

Vector2 SVGGraphBuilder::mapGraphToSVG(Sample sample, Rect definitionArea) const {
    // With a definition area of 1440 by 10 and a graph rectangle of 720 by 100, both at the
    // origin, the sample (360, 2.5) scales to (180, 25) and, turned over, lands at (180, 75). Both
    // sides of the definition area are divisors and must not be 0.
    const Vector2 scaled = (Vector2(sample.x, sample.y) - definitionArea.Min()) /
                           definitionArea.Size() * _graphRect.Size();
    return {scaled.x + _graphRect.x, _graphRect.y + (_graphRect.height - scaled.y)};
}

void SVGGraphBuilder::Sample::Describe(platform::TypeBuilder<Sample>& type) {
    type.Field("_x", &Sample::x).Field("_y", &Sample::y);
}

void SVGGraphBuilder::Stroke::Describe(platform::TypeBuilder<Stroke>& type) {
    type.Field("_isEnabled", &Stroke::IsEnabled)
        .Field("_color", &Stroke::Color)
        .Field("_halfThickness", &Stroke::HalfThickness)
        .Field("_pattern", &Stroke::Pattern)
        .Field("_patternOffset", &Stroke::PatternOffset)
        .Field("_tippedCornerLimit", &Stroke::TippedCornerLimit);
}

void SVGGraphBuilder::SolidFill::Describe(platform::TypeBuilder<SolidFill>& type) {
    type.Field("_isEnabled", &SolidFill::IsEnabled)
        .Field("_color", &SolidFill::Color)
        .Field("_fillMode", &SolidFill::Mode)
        .Field("_opacity", &SolidFill::Opacity);
}

void SVGGraphBuilder::Graph::Describe(platform::TypeBuilder<Graph>& type) {
    type.Field("_graphType", &Graph::GraphType)
        .Field("_definitionArea", &Graph::DefinitionArea)
        .Field("_stroke", &Graph::Stroke)
        .Field("_fill", &Graph::Fill)
        .Field("_samples", &Graph::Samples);
}

void SVGGraphBuilder::Describe(platform::TypeBuilder<SVGGraphBuilder>& type) {
    type.Field("_viewportRect", &SVGGraphBuilder::_viewportRect)
        .Field("_clipRect", &SVGGraphBuilder::_clipRect)
        .Field("_graphRect", &SVGGraphBuilder::_graphRect)
        .Field("_graphs", &SVGGraphBuilder::_graphs);
}

}

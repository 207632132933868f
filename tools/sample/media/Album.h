#pragma once

#include <map>
#include <string>

#include "sample/kit/Node.h"
#include "sample/paint/Canvas.h"

namespace orvanta::sample {

/// The renders that slides, datasheets and the film are made of.
struct Album {
    /// Views of the house world, 16:9.
    std::map<std::string, Picture> scenes;
    /// Products on a transparent square, by product ID.
    std::map<std::string, Picture> cutouts;
};

std::map<std::string, Picture> PhotographHouse();
Picture PhotographProduct(Node& model);

/// A cut-out on the studio's backdrop.
void DrawInStudio(Canvas& canvas, const Picture& cutout, Vector2 corner, Vector2 size);

}

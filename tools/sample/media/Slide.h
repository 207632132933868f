#pragma once

#include "sample/media/Album.h"
#include "sample/media/Copy.h"

namespace orvanta::sample {

/// A gallery picture: a "headline" and its "points" beside one illustration, which is a "scene" or
/// a "product" of the album, a "symbol", "bars" or the "day" chart.
Picture PaintSlide(const Copy& slide, const std::string& language, const Album& album);

}

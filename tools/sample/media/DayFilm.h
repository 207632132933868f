#pragma once

#include "sample/media/Album.h"
#include "sample/media/VideoWriter.h"

namespace orvanta::sample {

/// A day at the house in time lapse, with its chart and a tune. It has no words to translate.
Film MakeDayFilm(const Album& album);

}

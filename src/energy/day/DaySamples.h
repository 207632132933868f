#pragma once

#include "core/values/Pair.h"

#include <vector>

namespace orvanta {

/// A minute of the day and the value that holds from it on.
using PairIntFloat = Pair<int, float>;
using DaySamples = std::vector<PairIntFloat>;

}

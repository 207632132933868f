#pragma once

#include <cstdint>
#include <vector>

namespace orvanta {

class ConvolutionHelper {
public:
    /// 2 x radius + 1 weights. A radius below 1 gives the single weight 1, which smooths nothing.
    static std::vector<float> GaussianKernel1D(float sigma, int radius, bool normalize);
    /// The kernel has an odd length. The list always wraps round, whatever `wrapAround` says.
    static std::vector<float> Filter(const std::vector<float>& list,
                                     const std::vector<float>& kernel, bool wrapAround);
    /// N choose K.
    static std::int64_t GetBinCoeff(std::int64_t n, std::int64_t k);
};

}

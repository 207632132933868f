/*
 * Smooths a series that wraps round: one method makes Gaussian weights and another applies them as
 * a sliding weighted sum.
 */
#include "energy/chart/ConvolutionHelper.h"

#include <cmath>
#include <numeric>

namespace orvanta {

std::vector<float> ConvolutionHelper::GaussianKernel1D(float sigma, int radius, bool normalize) {
    if (radius < 1) {
        return {1};
    }
    std::vector<float> weights;
    for (std::int64_t offset = -radius; offset <= radius; ++offset) {
        weights.push_back(std::exp(static_cast<float>(-offset * offset) / (2 * sigma * sigma)));
    }
    const float divisor = normalize ? std::accumulate(weights.begin(), weights.end(), 0.0f) : 1;
    for (float& weight : weights) {
        weight /= divisor;
    }
    return weights;
}

std::vector<float> ConvolutionHelper::Filter(const std::vector<float>& list,
                                             const std::vector<float>& kernel, bool) {
    const std::size_t count = list.size();
    std::vector<float> output(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Adding count before subtracting the half-width, itself reduced modulo count, keeps the
        // unsigned index from falling below zero: with 4 values and 3 weights, i = 0 starts at
        // index 3, the value before the first.
        const std::size_t first = i + count - kernel.size() / 2 % count;
        for (std::size_t j = 0; j < kernel.size(); ++j) {
            output[i] += list[(first + j) % count] * kernel[j];
        }
    }
    return output;
}

std::int64_t ConvolutionHelper::GetBinCoeff(std::int64_t n, std::int64_t k) {
    if (n < k) {
        return 0;
    }
    std::int64_t result = 1;
    for (std::int64_t i = 1; i <= k; ++i) {
        // Multiplying before dividing keeps each division exact: 5 over 2 goes to 5, then to 5 * 4
        // / 2 = 10.
        result = result * n-- / i;
    }
    return result;
}

}

#pragma once

#include "platform/base/Types.h"

#include <glm/gtc/matrix_transform.hpp>

namespace orvanta {

namespace platform {
template <class T>
class TypeBuilder;
}

/// A sequence of sub-pixel offsets.
struct Jittering {
    enum class JitterStrategy {
        None,
        UniformGrid,
        RotatedGrid,
        Halton_2_3,
        Halton_2_3_Disc,
        Gaussian
    };

    /// The next one. Only the rotated grid and the Gaussian reach beyond -1 to 1.
    Vector2 getJitterSample();

    /// The digits of the index, mirrored behind the point.
    static float Halton(int index, int base);

    static void Describe(platform::TypeBuilder<Jittering>& type);

    JitterStrategy JitterTechnique = JitterStrategy::Halton_2_3;
    /// The length of a Halton cycle; a grid is the largest square within it, and at least 2 by 2.
    int Samples = 32;
    std::int64_t IterationCount = 0;

    /// A turn of 27.5 degrees about the view's axis, from x towards y.
    Matrix4 _matRotatedGrid = glm::rotate(Matrix4(1), glm::radians(27.5f), Vector3(0, 0, 1));

private:
    Vector2 GridSample() const;
    Vector2 HaltonSample() const;
};

}

#pragma once

#include "platform/base/Types.h"
#include "platform/services/Culture.h"

namespace orvanta {

class VectorExtensions {
public:
    /// The components with all their digits, in the current culture, with a blank between them.
    template <glm::length_t N>
    static std::string FullPrecisionString(const glm::vec<N, float>& vector) {
        const platform::Culture culture = platform::Culture::Current();
        std::string text = culture.Format(vector[0]);
        for (glm::length_t i = 1; i < N; ++i) {
            text += " " + culture.Format(vector[i]);
        }
        return text;
    }
};

}

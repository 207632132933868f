#pragma once

#include "platform/base/Json.h"

#include <random>
#include <string>

namespace orvanta {

/// Damages files in ways that a seed decides. Most damage keeps the file's form and puts extreme
/// values into it, since a file that does not parse reaches little code.
class Mutator {
public:
    explicit Mutator(unsigned seed) : _random(seed) {}

    /// Takes JSON, bundles, binary glTF and tables by their form, and anything else as bytes.
    std::string Mutate(const std::string& file);
    std::size_t Below(std::size_t limit) { return _random() % limit; }

private:
    std::string MutateBytes(std::string bytes);
    std::string MutateJson(platform::Json document);
    std::string MutateBundle(const std::string& archive);
    std::string MutateModel(const std::string& model);
    std::string MutateTable(const std::string& table);
    void Exaggerate(platform::Json& value, int depth);
    platform::Json ExtremeLike(const platform::Json& number);
    platform::Json Twisted(const platform::Json& value);

    template <class List>
    auto& OneOf(List& list) {
        return *std::next(std::begin(list), Below(std::size(list)));
    }

    std::mt19937 _random;
};

/// How many rounds a mutation test runs: ORVANTA_MUTATION_ROUNDS, or else the given number.
unsigned MutationRounds(unsigned usual);

}

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sample/kit/Node.h"

namespace orvanta::sample {

struct Product {
    /// The member of `EProductType` that shows it.
    std::string id;
    std::function<void(Builder)> add;
    /// Metres. Less leaves room for a carrousel around it; more suits a flat model.
    float greatestRadius = 1;

    /// The model standing on the origin, at most 1.6 m high, with its occlusion baked.
    Node Model() const;
};

std::vector<Product> AllProducts();

std::vector<Product> ModuleProducts();
std::vector<Product> ElectronicsProducts();
std::vector<Product> SystemProducts();

/// A round piece of lawn whose top is at y = 0, for buildings shown as a model.
void AddPlinth(Builder builder, float radius);

}

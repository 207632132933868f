/*
 * Turns product descriptions into finished models and gathers the product families into one list.
 * Product::Model lets the product add its parts, fits them to the stage and then bakes occlusion,
 * in that order, because the reach of the occlusion is measured at stage size.
 */
#include "sample/products/Products.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "sample/kit/Solids.h"
#include "sample/models/Architecture.h"
#include "sample/models/Finishes.h"
#include "sample/render/Occlusion.h"

namespace orvanta::sample {
namespace {

constexpr float kGreatestHeight = 1.6F;

constexpr float kOcclusionReach = 0.16F;

// Scales by the tighter of two limits: a model 2 m high that reaches 1.6 m from its axis, with a
// greatest radius of 1, gets min(0.8, 0.625). Small models grow. Vertices are read without their
// node's matrix, so nodes are expected to carry no placement of their own.
void FitToStage(Node& model, float greatestRadius) {
    const RayScene::Bounds bounds = RayScene(model, {}).Extent();
    const Vector3 middle = (bounds.low + bounds.high) / 2.0F;
    const Vector3 foot{middle.x, bounds.low.y, middle.z};
    float scale = kGreatestHeight / (bounds.high.y - bounds.low.y);
    ForEachPart(model, {}, [&](const Part& part, const Matrix4&) {
        for (const Vertex& vertex : part.shape.vertices) {
            const Vector3 offset = vertex.position - foot;
            scale = std::min(scale, greatestRadius / std::hypot(offset.x, offset.z));
        }
    });
    // Applied right to left: the foot moves to the origin first, then the scale is applied around
    // it.
    const Matrix4 fit = glm::translate(glm::scale(Matrix4{1}, Vector3{scale}), -foot);
    ForEachPart(model, {},
                [&](Part& part, const Matrix4&) { part.shape = part.shape.Transformed(fit); });
}

}

Node Product::Model() const {
    Node model{id};
    add(model);
    FitToStage(model, greatestRadius);
    BakeOcclusion(model, RayScene(model, {}), kOcclusionReach);
    return model;
}

std::vector<Product> AllProducts() {
    std::vector<Product> all;
    for (const auto& family : {ModuleProducts(), ElectronicsProducts(), SystemProducts()}) {
        all.insert(all.end(), family.begin(), family.end());
    }
    return all;
}

void AddPlinth(Builder builder, float radius) {
    constexpr int kSides = 56;
    const float thickness = radius * 0.05F;
    Outline lawn;
    // The inner rings give the flat lawn vertices on which baked shade can vary between rim and
    // centre.
    for (const float ring : Steps(0, radius, radius / 11)) {
        lawn.emplace_back(radius - ring, 0);
    }
    builder.Add(Lathe(lawn, kSides), Matte(kLawn));
    const float rim = radius + thickness / 2;
    builder.Add(Lathe({{rim, -thickness}, {rim, 0}, {radius, 0}}, kSides), Matte(kCasingWhite));
}

}

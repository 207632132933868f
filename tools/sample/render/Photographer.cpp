/*
 * Renders a scene to a picture by casting rays from an orbiting camera. Photograph first takes one
 * sample per pixel, then adds four more where the picture bends sharply. Each sample follows a ray
 * through clear surfaces, shades what it meets and turns the linear light into display values.
 * Lighting presets supply the sun, the sky and whether lamps are on. Colours travel premultiplied
 * by coverage, so that pixels can be averaged at transparent edges.
 */
#include "sample/render/Photographer.h"

#include <algorithm>
#include <array>

#include "sample/kit/Parallel.h"

namespace orvanta::sample {
namespace {

using Color = glm::vec4;

// Haze begins at 32 m. At 32 + 55 = 87 m a surface keeps exp(-1), about 37 %, of its own light.
constexpr float kHazeStart = 32;
constexpr float kHazeDepth = 55;
/// Pixels that differ from a neighbour by more than this are sampled again, more finely.
constexpr float kEdgeContrast = 0.06F;
// No two points share a row or column, so an edge that is nearly level or upright crosses them one
// by one.
constexpr std::array<Vector2, 4> kSubPixels{
    {{0.375F, 0.125F}, {0.875F, 0.375F}, {0.625F, 0.875F}, {0.125F, 0.625F}}};

/// Linear light to display values, with highlights rolled off.
Vector3 Encoded(Vector3 light) {
    // Light up to the knee passes unchanged, and the excess is squeezed into the remaining 0.2.
    // Light of 1.0 becomes 0.8 + 0.2 / 2 = 0.9 and, after the gamma curve, about 0.95.
    constexpr float kKnee = 0.8F;
    const Vector3 excess = glm::max(light - kKnee, 0.0F);
    const Vector3 rolled = light - excess + excess / (1.0F + excess / (1 - kKnee));
    return glm::pow(rolled, Vector3{1 / 2.2F});
}

class Exposure {
public:
    // Scene and lighting are held by reference and must outlive the exposure. The field of view
    // spans the height: 30 degrees over 600 rows gives a pixel angle of about 0.0009, or 9 mm at a
    // distance of 10 m.
    Exposure(const RayScene& scene, const View& view, const Lighting& lighting, Vector2 size)
        : _scene(scene),
          _lighting(lighting),
          _size(size),
          _rotation(Placement({}, view.azimuth, view.elevation)),
          _eye(view.target - _rotation * kNorth * view.distance),
          _pixelAngle(2 * std::tan(glm::radians(view.fieldOfView) / 2) / size.y) {}

    /// The display colour at a point of the picture, premultiplied by its coverage.
    Color Sample(Vector2 pixel) const {
        const Vector2 offset = (pixel - _size / 2.0F) * _pixelAngle;
        const Color light =
            Trace({_eye, glm::normalize(_rotation * Vector3{offset.x, -offset.y, 1})});
        // The curve is not linear, so coverage is divided out before it and multiplied back after
        // it. Zero coverage skips the division.
        return light.a > 0 ? Color{Encoded(Vector3{light} / light.a), 1} * light.a : light;
    }

private:
    Vector3 Sky(Vector3 direction) const {
        if (direction.y < 0) {
            return _lighting.horizon * std::max(0.35F, 1 + direction.y * 2);
        }
        return glm::mix(_lighting.horizon, _lighting.zenith, std::min(1.0F, direction.y * 2.6F));
    }

    Color Trace(const Ray& ray) const {
        constexpr float kStep = 0.0005F;
        const std::optional<Hit> hit = _scene.Nearest(ray);
        if (!hit) {
            // Raising downward directions to y = 0 gives the background below the horizon the
            // horizon's colour, not the darker one that reflections see.
            return _lighting.sky ? Color{Sky(glm::max(ray.direction, {-1, 0, -1})), 1} : Color{0};
        }
        // The small step keeps the next ray from meeting the same surface again. Surfaces seen
        // from behind are passed through altogether.
        const Ray onward{ray.origin + ray.direction * (hit->distance + kStep), ray.direction};
        if (hit->inside) {
            return Trace(onward);
        }
        const Material& own = _scene.MaterialAt(*hit);
        const Material& material = _lighting.switchedOn && own.switchedOn ? *own.switchedOn : own;
        Vector3 light = Shade(*hit, material, ray.direction);
        if (_lighting.sky) {
            const float depth = std::max(0.0F, hit->distance - kHazeStart) / kHazeDepth;
            light = glm::mix(_lighting.horizon, light, std::exp(-depth * depth));
        }
        const Color color{light, 1};
        return material.opacity < 1 ? glm::mix(Trace(onward), color, material.opacity) : color;
    }

    Vector3 Shade(const Hit& hit, const Material& material, Vector3 direction) const {
        const Vertex surface = _scene.SurfaceAt(hit);
        const Vector3& normal = surface.normal;
        Vector3 texel{1};
        if (material.texture) {
            // Metres per pixel times texture units per metre gives the part of the texture that
            // one pixel covers.
            const float footprint = hit.distance * _pixelAngle * _scene.TextureDensityAt(hit);
            texel = material.texture->Sample(surface.uv, footprint);
        }
        const Vector3 base = material.color * surface.color * texel;
        const Vector3 diffuse = base * (1 - material.metallic);
        const float gloss = (1 - material.roughness) * (1 - material.roughness);
        const float grazing =
            std::pow(1 - std::min(1.0F, std::abs(glm::dot(normal, direction))), 5.0F);
        // Non-metals mirror little and without tint, metals in their own colour. Both gain towards
        // grazing angles, the more so the smoother they are.
        const Vector3 mirror =
            glm::mix(Vector3{0.018F}, base, material.metallic) + grazing * gloss * 0.6F;
        const Vector3 reflected = glm::reflect(direction, normal);
        const Vector3 ambient = _lighting.ambient * (0.85F + 0.15F * normal.y);
        Vector3 light = diffuse * ambient + mirror * glm::mix(ambient, Sky(reflected), gloss);

        const float facing = glm::dot(normal, _lighting.towardsSun);
        // The start of the shadow ray is lifted by 1 mm per metre of distance, as rounding errors
        // grow with it; otherwise a surface could shade itself.
        const Vector3 lifted = surface.position + normal * (0.001F * hit.distance);
        if (facing > 0 && !_scene.Blocks({lifted, _lighting.towardsSun})) {
            const float aligned = std::max(0.0F, glm::dot(reflected, _lighting.towardsSun));
            const float highlight = std::pow(aligned, 2 + 60 * gloss) * (0.5F + 6 * gloss);
            light += (diffuse + mirror * highlight) * _lighting.sun * facing;
        }
        return light + material.emission * texel;
    }

    const RayScene& _scene;
    const Lighting& _lighting;
    Vector2 _size;
    // Declared before the eye, whose initialiser uses it: members are initialised in the order of
    // declaration.
    glm::mat3 _rotation;
    Vector3 _eye;
    float _pixelAngle;
};

}

Lighting Lighting::Studio() {
    return {.towardsSun = glm::normalize(Vector3{-0.45F, 0.65F, -0.6F}),
            .sun = Vector3{0.62F},
            .ambient = {0.55F, 0.57F, 0.61F},
            .zenith = Vector3{1.3F},
            .horizon = {0.7F, 0.74F, 0.8F},
            .sky = false,
            .switchedOn = true};
}

Lighting Lighting::Outdoors(float hour) {
    // The sun moves 12 degrees an hour: 5.5 is sunrise, 13 the highest point and 20.5 sunset.
    const Vector2 arc = OnCircle((hour - 5.5F) * 12);
    const float day = glm::smoothstep(0.0F, 0.6F, arc.y);
    const float dusk = glm::smoothstep(-0.25F, 0.1F, arc.y);
    const auto blend = [&](Vector3 atNight, Vector3 atDusk, Vector3 atNoon) {
        return glm::mix(glm::mix(atNight, atDusk, dusk), atNoon, day);
    };
    // The height is kept at 0.2 or more, so that the weak night light still falls from above.
    return {.towardsSun = glm::normalize(Vector3{arc.x, std::max(0.2F, arc.y * 0.9F), -0.7F}),
            .sun = blend({0.03F, 0.04F, 0.08F}, {1.4F, 0.8F, 0.36F}, {0.85F, 0.79F, 0.68F}),
            .ambient = blend({0.04F, 0.055F, 0.11F}, {0.34F, 0.32F, 0.4F}, {0.46F, 0.51F, 0.6F}),
            .zenith = blend(Linear(0x0A1230), Linear(0x5878B8), Linear(0x5FA8E8)),
            .horizon = blend(Linear(0x24345C), Linear(0xF6C49A), Linear(0xDCEBF5)),
            .switchedOn = arc.y < 0.25F};
}

Picture Photograph(const RayScene& scene, const View& view, const Lighting& lighting, int width,
                   int height) {
    const Exposure exposure(scene, view, lighting, {width, height});
    std::vector<Color> coarse(static_cast<std::size_t>(width) * height);
    ParallelFor(height, [&](int y) {
        for (int x = 0; x < width; ++x) {
            coarse[y * width + x] = exposure.Sample(Vector2{x, y} + 0.5F);
        }
    });
    const auto at = [&](int x, int y) {
        return coarse[std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1)];
    };
    Picture picture(width, height);
    ParallelFor(height, [&](int y) {
        for (int x = 0; x < width; ++x) {
            Color color = at(x, y);
            // A second difference: an even slope of 0.2, 0.3, 0.4 gives 0, while 0.2, 0.2, 0.4
            // gives 0.2. Smooth gradients therefore cost no extra samples. Only the coarse picture
            // is read here, so the order of rows does not matter.
            const Color across = at(x - 1, y) + at(x + 1, y) - color * 2.0F;
            const Color down = at(x, y - 1) + at(x, y + 1) - color * 2.0F;
            if (glm::length(across) + glm::length(down) > 2 * kEdgeContrast) {
                for (const Vector2& subPixel : kSubPixels) {
                    color += exposure.Sample(Vector2{x, y} + subPixel);
                }
                color /= kSubPixels.size() + 1.0F;
            }
            picture.Set(x, y, color);
        }
    });
    return picture;
}

}

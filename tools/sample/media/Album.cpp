/*
 * Renders the pictures that the other media are composed from. The house is photographed from a
 * fixed table of shots, each of which picks one of two ray scenes and a light for its hour.
 * Products are framed by their own size under studio light, and their cut-outs are later set on a
 * painted backdrop.
 */
#include "sample/media/Album.h"

#include "sample/house/House.h"
#include "sample/paint/Brand.h"
#include "sample/render/Photographer.h"

namespace orvanta::sample {

std::map<std::string, Picture> PhotographHouse() {
    struct Shot {
        const char* name;
        bool cutOpen;
        View view;
        float hour;
        /// Shots that only fill a slide's square are not rendered any wider.
        glm::ivec2 pixels{1280, 720};
    };
    constexpr View kWhole{{-0.3, 3.5, -3}, -16, 12, 32, 32};
    constexpr glm::ivec2 kSquare{720, 720};
    constexpr glm::ivec2 kFilm{960, 540};
    // The names become the keys of the result. MakeDayFilm looks up dawn, noon, dusk and night
    // with `at`, which throws if one is missing.
    constexpr Shot kShots[] = {
        {"dawn", false, kWhole, 6.6F, kFilm},
        {"noon", false, kWhole, 11.5F},
        {"dusk", false, kWhole, 19.5F},
        {"night", false, kWhole, 23, kFilm},
        {"carport", false, {{8.2, 1.9, -2}, -38, 11, 13, 32}, 9.5F},
        {"roof", false, {{0, 6, -2.5}, 32, 20, 19, 32}, 13, kSquare},
        {"van", false, {{-11, 1.9, -8.6}, -8, 8, 13, 32}, 11, kSquare},
        {"rooms", true, {{0, 2.5, -3}, -8, 10, 22, 32}, 11, kSquare},
        {"basement", true, {{2.3, -1.1, -2.3}, 10, 10, 9, 32}, 11, kSquare},
    };
    Node world = MakeHouseWorld();
    // Both scenes are built once from the same world and differ only in their node list, so no
    // shot has to build its own.
    const RayScene closed(world, kInnerNodes);
    const RayScene open(world, kCoverNodes);
    std::map<std::string, Picture> scenes;
    for (const Shot& shot : kShots) {
        Lighting lighting = Lighting::Outdoors(shot.hour);
        if (shot.cutOpen) {
            // For views into the house, lamps are on and a fixed ambient light replaces that of
            // the hour, while the sun drops to 45%.
            lighting.switchedOn = true;
            lighting.ambient = {0.8F, 0.78F, 0.76F};
            lighting.sun *= 0.45F;
        }
        scenes.emplace(shot.name, Photograph(shot.cutOpen ? open : closed, shot.view, lighting,
                                             shot.pixels.x, shot.pixels.y));
    }
    return scenes;
}

Picture PhotographProduct(Node& model) {
    constexpr int kPixels = 640;
    const RayScene scene(model, {});
    const Vector3 size = scene.Extent().high - scene.Extent().low;
    // The larger of height, with a share for depth, and footprint. A model of 1 x 2 x 0.5 gives
    // 2.22 from its height against 1.08.
    const float span = std::max(size.y * 1.08F + size.z * 0.12F, std::max(size.x, size.z) * 1.08F);
    const View view{{0, size.y * 0.47F, 0}, -24, 13, span * 3.2F, 20};
    return Photograph(scene, view, Lighting::Studio(), kPixels, kPixels);
}

void DrawInStudio(Canvas& canvas, const Picture& cutout, Vector2 corner, Vector2 size) {
    const Vector2 middle = corner + size / 2.0F;
    const float side = std::min(size.x, size.y) * 8 / 9;
    canvas.Gradient(corner, size, 0xE9F1F8, 0xBFD2E3);
    canvas.Glow(middle, size / 2.0F, {kWhite, 0.8F});
    canvas.Draw(cutout, middle - side / 2, Vector2{side});
}

}

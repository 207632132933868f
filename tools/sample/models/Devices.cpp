/*
 * Builds wall devices from boxes and rounded cases, with thin cards and discs for their details.
 * They grow from their back at z 0 towards -z, so a more negative z lies nearer to the viewer.
 * Small steps in z keep the layers of a front from falling into one plane.
 */
#include "sample/models/Devices.h"

#include "sample/kit/Solids.h"
#include "sample/models/Finishes.h"

namespace orvanta::sample {
namespace {

void DrawManagerDisplay(Canvas& canvas) {
    struct Reading {
        Symbol symbol;
        Rgb color;
        const char* value;
    };
    canvas.Fill(0x10161D);
    DrawLogo(canvas, {24, 34}, 24, kWhite);
    canvas.Text("12:40", {488, 43}, {22, kMist, false, Align::Right});
    // Tiles 148 wide at steps of 158 start at 24, 182 and 340. The last ends at 488, flush with
    // the clock and the chart.
    float x = 24;
    for (const Reading& reading :
         {Reading{Symbol::Sun, kSunYellow, "6.4 kW"}, Reading{Symbol::Home, 0x55B8F5, "1.8 kW"},
          Reading{Symbol::Battery, 0x45F09A, "82 %"}}) {
        canvas.Rectangle({x, 66}, {148, 62}, 0x202B37, 10);
        DrawSymbol(canvas, reading.symbol, {x + 28, 97}, 17, reading.color);
        canvas.Text(reading.value, {x + 54, 106}, {24, kWhite, true});
        x += 158;
    }
    DrawMiniChart(canvas, {24, 146}, {464, 122});
}

}

Shape WallCase(Vector3 size, float radius, int cornerSteps) {
    // A fifth of the smaller of radius and depth: 0.008 for the energy manager's outer case, 0.002
    // for the inverter's panel, which is only 1 cm deep.
    const float bevel = std::min(radius, size.z) / 5;
    return Prism(RoundedRectangle(size, radius, cornerSteps), size.z, bevel).At({0, 0, -size.z});
}

void AddEnergyManager(Builder builder) {
    static const Finish display = Print("ManagerDisplay", {512, 288}, 0.9F, DrawManagerDisplay);
    builder.Add(WallCase({0.56F, 0.42F, 0.09F}, 0.04F, 5), Gloss(kCasingWhite));
    // Its front lies at -0.097, 7 mm before the white case, and the display follows at -0.099.
    builder.Add(WallCase({0.5F, 0.295F, 0.096F}, 0.02F).At({0, 0.035F, -0.001F}), Gloss(0x10161D));
    // The card has the 16:9 shape of the 512 by 288 picture; another ratio would stretch it.
    builder.Add(Card({0.464F, 0.261F}).At({0, 0.035F, -0.099F}), display);
    builder.Add(Card({0.16F, 0.01F}).At({-0.16F, -0.16F, -0.092F}), StatusLight());
    for (int port = 0; port < 4; ++port) {
        const float x = 0.05F + port * 0.055F;
        builder.Add(Card({0.04F, 0.034F}).At({x, -0.16F, -0.091F}), Metal(0x9AA3AD));
        builder.Add(Card({0.03F, 0.022F}).At({x, -0.16F, -0.093F}), Matte(kRubber));
        builder.Add(Cylinder(0.016F, 0.04F, 8).At({-0.15F + port * 0.1F, -0.245F, -0.045F}),
                    Matte(kAnthracite));
    }
}

void AddInverter(Builder builder) {
    builder.Add(Box({-0.27F, -0.33F, -0.08F}, {0.27F, 0.33F, 0}), Matte(kAnthracite));
    // Sits in front of the box, which is 8 cm deep, so its front lies at -0.24 and the details
    // below are placed from there.
    builder.Add(WallCase({0.62F, 0.76F, 0.16F}, 0.07F).At({0, 0, -0.08F}), Gloss(kAccentBlue));
    builder.Add(WallCase({0.4F, 0.16F, 0.01F}, 0.03F, 2).At({0, 0.16F, -0.24F}), Gloss(0x10161D));
    Path wave;
    // Eleven points, 36 degrees apart, make one full wave that ends at the height where it began.
    for (int step = 0; step <= 10; ++step) {
        wave.emplace_back(-0.13F + step * 0.026F, 0.16F + OnCircle(step * 36.0F).y * 0.04F, -0.25F);
    }
    builder.Add(Tube(wave, 0.009F, 3), StatusLight());
    for (int slot = 0; slot < 4; ++slot) {
        builder.Add(Card({0.4F, 0.016F}).At({0, -0.12F - slot * 0.05F, -0.242F}), Matte(kDeepBlue));
    }
}

void AddDistributionBoard(Builder builder) {
    builder.Add(Box({-0.36F, -0.5F, -0.16F}, {0.36F, 0.5F, 0}, 0.015F), Gloss(0xDDE1E5));
    builder.Add(Box({-0.14F, -0.42F, -0.2F}, {0.14F, -0.12F, -0.16F}, 0.01F), Gloss(kCasingWhite));
    builder.Add(Card({0.18F, 0.06F}).At({0, -0.21F, -0.203F}), StatusLight());
    for (const float y : {0.08F, 0.32F}) {
        builder.Add(Card({0.6F, 0.16F}).At({0, y, -0.163F}), Matte(kAnthracite));
        // Breakers 0 and 4 of each row are blue, the others white.
        for (int breaker = 0; breaker < 8; ++breaker) {
            builder.Add(Card({0.05F, 0.11F}).At({-0.245F + breaker * 0.07F, y, -0.168F}),
                        Matte(breaker % 4 == 0 ? kAccentBlue : kCasingWhite));
        }
    }
}

void AddCharger(Builder builder) {
    builder.Add(WallCase({0.3F, 0.48F, 0.14F}, 0.08F), Gloss(kCasingWhite));
    // The dark disc in front covers all but the outer 0.035 m of this one, which leaves a ring.
    // Only the glowing disc belongs to "Light".
    builder.Group("Light").Add(Disc(0.1F, 12).At({0, 0.07F, -0.143F}), Indicator());
    builder.Add(Disc(0.065F, 12).At({0, 0.07F, -0.15F}), Gloss(kRubber));
}

}

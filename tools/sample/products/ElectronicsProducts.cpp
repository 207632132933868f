/*
 * Models the electronic devices and lists them as products for the caller to build. Devices face
 * towards -z with their back near z = 0, and thin details such as displays, slots and lights sit a
 * few millimetres in front of the surface they belong to, so that the two never share a plane.
 * Desk devices start from OnStand, which returns a builder at the device's place. The devices for
 * the distribution board share AddRailDevice and a printed FacePlate, and the group products
 * combine the single ones.
 */
#include "sample/kit/Solids.h"
#include "sample/models/Devices.h"
#include "sample/models/Finishes.h"
#include "sample/products/Products.h"

namespace orvanta::sample {
namespace {

constexpr Rgb kRailCasing = 0xE6E8EA;
constexpr Rgb kTerminalGreen = 0x3FA463;
constexpr Rgb kScreenBlack = 0x10161D;
constexpr float kRailHeight = 0.9F;
/// Where the faces of a rail device lie, in the ten-fold size they are modelled at.
constexpr float kRailFace = -0.6F;
constexpr float kRailShoulder = -0.42F;

/// A foot and a neck that carry a device whose back is at `height` above the origin.
Builder OnStand(Builder builder, float height, float width) {
    // The foot, the neck's cross-section and the setback all follow from `width`, so one call
    // suits both a small display and a monitor.
    const Outline foot = RoundedRectangle({width, width * 0.62F}, width * 0.14F, 5);
    builder.Add(Prism(foot, width * 0.035F, width * 0.008F).At({0, width * 0.035F, 0}, 0, 90),
                Metal(kAluminium));
    builder.Add(Block({width * 0.3F, height * 1.1F, width * 0.05F}, width * 0.01F)
                    .At({0, 0, width * 0.08F}),
                Metal(kAluminium));
    // What is added to the returned builder is raised to `height` and leans by 4 degrees; the
    // stand itself stays upright.
    return builder.At({0, height, width * 0.06F}, 0, 4);
}

void AddHalvik(Builder builder) {
    const Builder device = OnStand(builder, 0.33F, 0.34F);
    AddEnergyManager(device);
    for (const float x : Steps(-0.2F, 0.2F, 0.025F)) {
        // Turned by 180 degrees and set 1 mm behind the back, these slots can be seen from the
        // rear.
        device.Add(Card({0.008F, 0.07F}).At({x, 0.12F, 0.001F}, 180), Matte(kSlate));
    }
}

void AddBrusk(Builder builder) {
    const Finish display = Print("BruskDisplay", {320, 320}, 0.9F, [](Canvas& canvas) {
        canvas.Fill(kScreenBlack);
        // The scale runs clockwise from the lower left to the lower right, 270 degrees in all, and
        // stays open at the bottom.
        canvas.Arc({160, 160}, 128, 135, 405, 18, 0x2A3744);
        // Covers 205 of the 270 degrees, which is the 76 % printed in the middle. Change the two
        // together.
        canvas.Arc({160, 160}, 128, 135, 340, 18, 0x45F09A);
        DrawSymbol(canvas, Symbol::Home, {160, 94}, 22, kMist);
        canvas.Text("76 %", {160, 190}, {68, kWhite, true, Align::Centre});
        canvas.Text("Brusk", {160, 262}, {28, kMist, false, Align::Centre});
    });
    const Builder device = OnStand(builder, 0.22F, 0.22F);
    device.Add(WallCase({0.26F, 0.32F, 0.07F}, 0.045F, 6), Gloss(kAnthracite));
    // The ring reaches from the case's front at -0.07 to -0.078, so the display at -0.079 lies
    // just before it.
    device.Add(Cylinder(0.1F, 0.008F, 40, 0.003F).At({0, 0.035F, -0.07F}, 0, -90),
               Metal(kAluminium));
    device.Add(Disc(0.092F, 40).At({0, 0.035F, -0.079F}), display);
    // Each window is a dark card 1 mm in front of a larger metal one that shows as its frame, with
    // a light above.
    for (const float x : {-0.06F, 0.0F, 0.06F}) {
        device.Add(Card({0.042F, 0.034F}).At({x, -0.112F, -0.071F}), Metal(kAluminium));
        device.Add(Card({0.034F, 0.024F}).At({x, -0.113F, -0.072F}), Matte(kScreenBlack));
        device.Add(Disc(0.004F, 8).At({x, -0.086F, -0.072F}), StatusLight());
    }
    device.Add(Cylinder(0.009F, 0.11F, 10, 0.004F).At({0.08F, 0.155F, -0.03F}), Gloss(kRubber));
}

void DrawPortal(Canvas& canvas) {
    struct Tile {
        Symbol symbol;
        Rgb color;
        const char* value;
    };
    canvas.Fill(0xEEF3F8);
    canvas.Rectangle({0, 0}, {800, 60}, kDeepBlue);
    DrawLogo(canvas, {24, 30}, 26, kWhite);
    canvas.Text("Tessin", {776, 39}, {24, kWhite, false, Align::Right});
    float x = 24;
    for (const auto& [symbol, color, value] :
         {Tile{Symbol::Sun, 0xF0A800, "42.6 kWh"}, Tile{Symbol::Home, kAccentBlue, "18.1 kWh"},
          Tile{Symbol::Battery, kOwnUseGreen, "82 %"}}) {
        canvas.Rectangle({x, 80}, {240, 88}, kWhite, 12);
        DrawSymbol(canvas, symbol, {x + 44, 124}, 24, color);
        canvas.Text(value, {x + 84, 134}, {28, kNearBlack, true});
        // Tiles of 240 with gaps of 16 end at 24 + 2 * 256 + 240 = 776, which leaves the same
        // margin of 24 as on the left.
        x += 256;
    }
    canvas.Rectangle({24, 184}, {752, 244}, kWhite, 12);
    DrawMiniChart(canvas, {48, 208}, {704, 196});
}

void AddTessin(Builder builder) {
    const Builder monitor = OnStand(builder, 0.34F, 0.26F);
    monitor.Add(WallCase({0.68F, 0.4F, 0.02F}, 0.018F, 4), Gloss(kRubber));
    // The card has nearly the same proportions as the 800 x 450 drawing, about 1.78 to 1, so the
    // print is not visibly stretched.
    monitor.Add(Card({0.65F, 0.366F}).At({0, 0, -0.021F}),
                Print("Portal", {800, 450}, 0.9F, DrawPortal));

    const Finish app = Print("PortalApp", {200, 420}, 0.9F, [](Canvas& canvas) {
        canvas.Fill(kWhite);
        canvas.Rectangle({0, 0}, {200, 60}, kDeepBlue);
        DrawLogo(canvas, {34, 32}, 24, kWhite);
        canvas.Arc({100, 166}, 64, 0, 360, 16, kMist);
        // Starts at the top and covers 295 of 360 degrees, matching the 82 % below.
        canvas.Arc({100, 166}, 64, -90, 205, 16, kOwnUseGreen);
        canvas.Text("82 %", {100, 178}, {34, kNearBlack, true, Align::Centre});
        DrawMiniChart(canvas, {16, 280}, {168, 110});
    });
    // The phone leans by 10 degrees. Its holder further down shares the turn of -4 degrees but not
    // the lean.
    const Builder phone = builder.At({0.25F, 0, -0.14F}, -4, 10);
    phone.Add(WallCase({0.13F, 0.26F, 0.012F}, 0.018F, 4).At({0, 0.135F, 0}), Gloss(kRubber));
    phone.Add(Card({0.114F, 0.236F}).At({0, 0.135F, -0.013F}), app);
    builder.Add(Block({0.1F, 0.014F, 0.07F}, 0.004F).At({0.25F, 0, -0.135F}, -4),
                Metal(kAluminium));
}

void AddScrew(Builder builder, float radius) {
    builder.Add(Disc(radius * 1.25F, 12).At({0, 0, -0.002F}), Matte(kAnthracite));
    builder.Add(Disc(radius, 12).At({0, 0, -0.004F}), Metal(kAluminium));
    builder.Add(Card({radius * 1.7F, radius * 0.3F}).Rolled(35).At({0, 0, -0.006F}),
                Matte(kAnthracite));
}

/// The stepped case of a device for the distribution board, with a row of terminals above and
/// below its printed face.
void AddRailDevice(Builder builder, float width, int terminals, Rgb terminalColor,
                   const Finish& face) {
    const float half = width / 2;
    builder.Add(Box({-half, 0, kRailShoulder}, {half, kRailHeight, 0}, 0.014F), Gloss(kRailCasing));
    // Starts at -0.3, inside the lower step that ends at -0.42, so no gap opens between the two.
    builder.Add(Box({-half, 0.22F, kRailFace}, {half, 0.68F, -0.3F}, 0.014F), Gloss(kRailCasing));
    builder.Add(Card({width - 0.05F, 0.41F}).At({0, 0.45F, kRailFace - 0.002F}), face);
    // These are the middles of the two shoulders, which run from 0 to 0.22 and from 0.68 to 0.9.
    for (const float y : {0.11F, 0.79F}) {
        const Builder strip = builder.At({0, y, kRailShoulder - 0.05F});
        strip.Add(Box({0.03F - half, -0.075F, 0}, {half - 0.03F, 0.075F, 0.06F}, 0.008F),
                  Gloss(terminalColor));
        // With a width of 0.8 and 4 terminals the pitch is 0.18 and the screws run from -0.27 to
        // 0.27. `terminals` must be above zero.
        const float pitch = (width - 0.08F) / terminals;
        for (int terminal = 0; terminal < terminals; ++terminal) {
            AddScrew(strip.At({(terminal + 0.5F - terminals / 2.0F) * pitch, 0, 0}),
                     std::min(0.04F, pitch * 0.32F));
        }
    }
    for (const float side : {-1.0F, 1.0F}) {
        for (const float y : Steps(0.3F, 0.6F, 0.05F)) {
            // The turn makes the slots on each flank face outwards.
            builder.Add(Card({0.22F, 0.016F}).At({side * (half + 0.002F), y, -0.2F}, -side * 90),
                        Matte(kSlate));
        }
    }
    // A piece of the mounting rail, 0.05 deep behind the case and showing 0.1 on either side.
    builder.Add(Box({-half - 0.1F, 0.29F, 0}, {half + 0.1F, 0.61F, 0.05F}, 0.008F),
                Metal(0xB4BBC2));
}

/// A face plate with the firm's mark and the device's name above `details`.
Finish FacePlate(const std::string& name, int width, const Canvas::Drawing& details) {
    // The card in AddRailDevice is 0.41 high and `width` - 0.05 wide, so 246 pixels make 600 to
    // the unit. To keep the lettering undistorted, a device 0.8 wide needs 0.75 * 600 = 450 pixels
    // here.
    return Print(name, {width, 246}, 0, [&](Canvas& canvas) {
        canvas.Fill(kDeepBlue);
        DrawLogo(canvas, {16, 28}, 22, kWhite);
        canvas.Text(name, {16, 228}, {22, kWhite});
        // Runs last, so the details cover whatever they overlap.
        details(canvas);
    });
}

void AddEnergyMeter(Builder builder) {
    AddRailDevice(builder, 0.8F, 4, kAnthracite, FacePlate("EnergyMeter", 450, [](Canvas& canvas) {
                      canvas.Rectangle({16, 56}, {418, 132}, 0xC5DDB8, 10);
                      // Right-aligned just before the unit, so a longer reading grows to the left
                      // and leaves "kWh" in place.
                      canvas.Text("4721.8", {330, 150}, {84, kNearBlack, true, Align::Right});
                      canvas.Text("kWh", {344, 150}, {34, kNearBlack, true});
                      canvas.Circle({420, 28}, 9, 0xFF5A48);
                      for (const float x : {318.0F, 382.0F}) {
                          canvas.Rectangle({x, 204}, {52, 28}, kAccentBlue, 14);
                      }
                  }));
}

void AddDigitalExtension(Builder builder) {
    AddRailDevice(builder, 1.1F, 10, kTerminalGreen,
                  FacePlate("Digital Extension", 630, [](Canvas& canvas) {
                      for (int channel = 0; channel < 6; ++channel) {
                          // Six panels of 80 at steps of 100 reach from 25 to 605, which centres
                          // them on the 630 pixels.
                          const float x = 65 + channel * 100.0F;
                          canvas.Rectangle({x - 40, 60}, {80, 128}, 0x17507C, 10);
                          canvas.Text(std::to_string(channel + 1), {x, 92},
                                      {24, kWhite, true, Align::Centre});
                          // The upper light is dark on channels 3 and 6; the lower one is lit on
                          // 1, 3 and 5.
                          canvas.Circle({x, 122}, 11, channel % 3 == 2 ? kNearBlack : 0x45F09A);
                          canvas.Circle({x, 160}, 11, channel % 2 == 0 ? kSunYellow : kNearBlack);
                      }
                  }));
}

void AddSensorUnit(Builder builder) {
    AddRailDevice(
        builder, 0.5F, 3, 0xF08A24, FacePlate("AC Sensor Morrow", 270, [](Canvas& canvas) {
            for (int phase = 0; phase < 3; ++phase) {
                const float y = 80 + phase * 44.0F;
                canvas.Text("L" + std::to_string(phase + 1), {16, y + 9}, {26, kWhite, true});
                canvas.Rectangle({64, y - 9}, {186, 18}, kNearBlack, 9);
                // The bars are 150, 114 and 78 long on a track of 186, so the three phases show
                // different loads.
                canvas.Rectangle({64, y - 9}, {150 - phase * 36, 18}, 0x45F09A, 9);
            }
        }));
}

/// The sensor with the three clamps that go round the mains conductors.
void AddSensor(Builder builder) {
    AddSensorUnit(builder);
    const Rgb phases[] = {0x8A5A3C, kRubber, 0x9AA3AD};
    for (int phase = 0; phase < 3; ++phase) {
        // Each clamp stands 0.3 further left and 0.3 further forward than the one before. The
        // height of 0.2 equals the ring's outer radius, so the rings touch the ground.
        const Vector3 place{1.14F - phase * 0.3F, 0.2F, -0.2F - phase * 0.3F};
        // The profile ends on its first point, which closes the ring's section, bore included.
        const Shape ring = Lathe({{0.08F, -0.06F},
                                  {0.18F, -0.06F},
                                  {0.2F, -0.04F},
                                  {0.2F, 0.04F},
                                  {0.18F, 0.06F},
                                  {0.08F, 0.06F},
                                  {0.08F, -0.06F}},
                                 24);
        builder.Add(ring.At(place, 0, 90), Gloss(kAccentBlue));
        builder.Add(Block({0.14F, 0.09F, 0.13F}, 0.015F).At(place + kUp * 0.17F),
                    Gloss(kAnthracite));
        // This is the pitch that AddRailDevice gives the sensor's terminals, (0.5 - 0.08) / 3 =
        // 0.14. It must follow if the width or the number of terminals changes.
        const float terminal = (phase - 1) * 0.14F;
        // The first lead starts at the leftmost terminal and goes furthest right, so it rises
        // highest; the steps of 0.1 hold the leads apart.
        const float crest = 1.25F - phase * 0.1F;
        const Path lead{{terminal, 0.85F, -0.44F},
                        {terminal, crest, -0.44F},
                        {place.x - 0.1F, crest - 0.1F, place.z},
                        place + kUp * 0.24F};
        builder.Add(Tube(Smoothed(lead), 0.016F, 8), Gloss(phases[phase]));
    }
}

void AddRadioSocket(Builder builder) {
    // The case is 1 high and centred on its builder, so this lifts it to stand on the origin.
    const Builder device = builder.At({0, 0.5F, 0});
    device.Add(WallCase({0.6F, 1, 0.3F}, 0.17F, 8), Gloss(kCasingWhite));
    const Builder socket = device.At({0, -0.16F, -0.3F}, 0, -90);
    // No hole is cut into the case: the socket's floor lies 0.004 in front of it, and the raised
    // rim makes it look sunken.
    socket.Add(Lathe({{0.245F, 0},
                      {0.24F, 0.05F},
                      {0.225F, 0.06F},
                      {0.205F, 0.05F},
                      {0.2F, 0.004F},
                      {0.12F, 0.004F},
                      {0, 0.004F}},
                     36),
               Gloss(kRailCasing));
    device.Add(Disc(0.075F, 28).At({0, 0.25F, -0.303F}), StatusLight());
    // Covers the middle of the light behind it, so only a ring from 0.06 to 0.075 glows around the
    // button.
    device.Add(Cylinder(0.06F, 0.018F, 28, 0.008F).At({0, 0.25F, -0.3F}, 0, -90),
               Gloss(kAccentBlue));
    device.Add(Cylinder(0.18F, 0.16F, 28, 0.02F).At({0, -0.16F, 0}, 0, 90), Gloss(kRailCasing));
    for (const float side : {-1.0F, 1.0F}) {
        device.Add(Disc(0.03F, 16).At({side * 0.095F, -0.16F, -0.307F}), Matte(kScreenBlack));
        // -0.178 is the socket's middle at -0.16 less about half the clip's height of 0.035.
        device.Add(Block({0.04F, 0.035F, 0.05F}).At({0, -0.178F + side * 0.185F, -0.325F}),
                   Metal(0xB4BBC2));
        // The pins start 0.01 inside the plug, whose end is at 0.16, so they join it without a
        // gap.
        device.Add(Cylinder(0.024F, 0.18F, 12, 0.012F).At({side * 0.095F, -0.16F, 0.15F}, 0, 90),
                   Metal(kAluminium));
        for (const float radius : {0.115F, 0.155F}) {
            Path wave;
            for (const float angle : Steps(-32, 32, 11)) {
                // A negative side flips the arc through the button's middle. As the angles are
                // even about 0, this mirrors the waves to the left.
                wave.emplace_back(OnCircle(angle) * radius * side, 0);
            }
            device.Add(Tube(wave, 0.007F, 5).At({0, 0.25F, -0.3F}), Gloss(kAccentBlue));
        }
    }
}

void AddAccessories(Builder builder) {
    // The board's front at 0.05 meets the back of the rails that AddRailDevice draws.
    builder.Add(Box({-1.12F, 0, 0.05F}, {1.12F, 2.2F, 0.13F}, 0.025F), Matte(0xC6D0DA));
    builder.Add(Box({-1.12F, 0, -0.5F}, {1.12F, 0.06F, 0.5F}, 0.02F), Matte(kAnthracite));
    AddEnergyMeter(builder.At({-0.5F, 1.2F, 0}));
    // Takes the unit alone, as the clamps of AddSensor would stand in front of the board.
    AddSensorUnit(builder.At({0.5F, 1.2F, 0}));
    AddDigitalExtension(builder.At({-0.35F, 0.16F, 0}));
    // At this scale and depth the plug's pins end at about z = 0.10, within the board, which is
    // 0.05 to 0.13 deep.
    AddRadioSocket(builder.At({0.72F, 0.12F, -0.2F}).Scaled(0.92F));
}

void AddManagerFamily(Builder builder) {
    AddHalvik(builder.At({-0.1F, 0, 0.1F}, 4));
    AddBrusk(builder.At({0.26F, 0, -0.12F}, -8).Scaled(0.85F));
}

}

std::vector<Product> ElectronicsProducts() {
    // The functions are only passed on here, not called, so listing the products builds no
    // geometry. Entries without a third value use Product's default for it.
    return {{"EnergyManager", AddManagerFamily, 0.85F},
            {"Halvik", AddHalvik},
            {"Brusk", AddBrusk},
            {"Tessin", AddTessin},
            {"Additional", AddAccessories, 0.72F},
            {"RAVeroziz", AddRadioSocket},
            {"EnergyMeter", AddEnergyMeter},
            {"DigitalExtension", AddDigitalExtension},
            {"ACSensorMorrow", AddSensor}};
}

}

/*
 * Answers questions about the graphics device, converts and generates colours, and passes on
 * changes of quality, resolution and orientation. Device types are found by matching the API's
 * name against enum names, and are cached in runtime-local state beside the two delegates. The
 * colour generators build on the conversions: an index is split into steps, and the steps pick the
 * channels. Quality changes are applied before they are announced, while resolution requests are
 * only logged and announced.
 */
#include "core/graphics/GraphicsHelper.h"

#include "platform/base/Enum.h"
#include "platform/base/Log.h"
#include "platform/base/RuntimeLocal.h"
#include "platform/math/Scalar.h"
#include "platform/render/Graphics.h"
#include "platform/render/Quality.h"
#include "platform/services/Culture.h"
#include "platform/services/Strings.h"

#include <charconv>

namespace orvanta {

using namespace platform;

namespace {

constexpr int kByteMax = 255;
constexpr float kHueSector = 60;
// Shared by the writer, GraphicsDeviceInfoStrings, and the reader, GraphicsDeviceInfo, which tests
// for it and cuts by its length.
constexpr std::string_view kActiveMark = "[x]";

struct GraphicsHelperState {
    // None doubles as "not looked up yet", so an API without a match is looked up again at each
    // call.
    GraphicsHelper::EGraphicsDeviceTypeGeneral _graphicsDeviceTypeGeneralCache{};
    GraphicsHelper::EGraphicsDeviceType _graphicsDeviceTypeCache{};
    DelegatesBasicTypes::DelegateIntArgument qualityLevelChanged;
    DelegatesBasicTypes::DelegateResolutionExtendedArgument resolutionChanged;
};

GraphicsHelperState& State() {
    return RuntimeLocal<GraphicsHelperState>();
}

std::string ApiName() {
    return orvanta::EnumName(Graphics::Device().api);
}

/// The first value after 0 whose name occurs in the text, in any letter case.
template <class Enum>
Enum NamedIn(std::string_view text) {
    const std::string lower = Strings::ToLower(text);
    // Entry 0 is the enum's None or Unknown and must not take part in the search. The first match
    // in enum order wins, so a name that contains another one has to stand before it.
    for (const EnumEntry& entry : EnumEntries<Enum>().subspan(1)) {
        if (lower.find(Strings::ToLower(entry.name)) != std::string::npos) {
            return static_cast<Enum>(entry.value);
        }
    }
    return {};
}

// A single digit is doubled, as in the short notation of web colours: "8" becomes "88", which is
// 136 / 255 or about 0.533.
float HexChannel(std::string_view digits) {
    const std::string pair = digits.size() == 1 ? std::string(2, digits[0]) : std::string(digits);
    unsigned value = 0;
    // Comparing the end pointer also catches a half-valid pair: for "1g" the parse succeeds but
    // stops after the first character.
    if (std::from_chars(pair.data(), pair.data() + 2, value, 16).ptr != pair.data() + 2) {
        throw FormatError("\"" + pair + "\" is not a hexadecimal number");
    }
    return static_cast<float>(value) / kByteMax;
}

}

DelegatesBasicTypes::DelegateIntArgument& GraphicsHelper::onQualityLevelChanged() {
    return State().qualityLevelChanged;
}

DelegatesBasicTypes::DelegateResolutionExtendedArgument& GraphicsHelper::onResolutionChanged() {
    return State().resolutionChanged;
}

void GraphicsHelper::GraphicsDevicePrint() {
    const GraphicsDevice& device = Graphics::Device();
    Log::Info(
        "[GraphicsHelper.GraphicsDevicePrint]\n graphicsDeviceName: {}\n graphicsDeviceType: "
        "{}\n graphicsDeviceVersion: {}\n graphicsDeviceVendor: {}\n graphicsDeviceVendorID: {}",
        device.name, ApiName(), device.version, device.vendor, device.vendorId);
}

std::string GraphicsHelper::GraphicsDeviceName() {
    return Graphics::Device().name;
}

GraphicsHelper::EGraphicsDeviceVendor GraphicsHelper::GraphicsDeviceVendor() {
    return GraphicsDeviceVendor(GraphicsDeviceName());
}

GraphicsHelper::EGraphicsDeviceVendor GraphicsHelper::GraphicsDeviceVendor(
    const OptionalText& deviceName) {
    return NamedIn<EGraphicsDeviceVendor>(deviceName.value_or(""));
}

GraphicsHelper::EGraphicsDeviceTypeGeneral GraphicsHelper::GraphicsDeviceTypeGeneral() {
    EGraphicsDeviceTypeGeneral& type = State()._graphicsDeviceTypeGeneralCache;
    if (type == EGraphicsDeviceTypeGeneral::None) {
        // A part of the API's name is enough here: "Direct3D11" would give Direct3D.
        type = NamedIn<EGraphicsDeviceTypeGeneral>(ApiName());
    }
    return type;
}

GraphicsHelper::EGraphicsDeviceType GraphicsHelper::GraphicsDeviceType() {
    EGraphicsDeviceType& type = State()._graphicsDeviceTypeCache;
    if (type == EGraphicsDeviceType::None) {
        // This one needs a name of its own for each version, so it parses the whole text instead
        // of searching in it. A failed parse leaves None in the cache.
        type = orvanta::ParseEnum<EGraphicsDeviceType>(ApiName()).value_or(type);
    }
    return type;
}

std::vector<std::string> GraphicsHelper::GraphicsDeviceInfoStrings() {
    return {fmt::format("{} {}", kActiveMark, GraphicsDeviceName())};
}

std::vector<GraphicsHelper::GraphicsHelperGraphicDeviceInfo> GraphicsHelper::GraphicsDeviceInfo() {
    std::vector<GraphicsHelperGraphicDeviceInfo> devices;
    for (const std::string& text : GraphicsDeviceInfoStrings()) {
        devices.push_back({text.substr(kActiveMark.size()), {}, text.starts_with(kActiveMark)});
    }
    return devices;
}

bool GraphicsHelper::GraphicsColorSpaceIsLinear() {
    return Graphics::kTargetsAreLinear;
}

bool GraphicsHelper::TextureCoordinateYIsFlipped() {
    const EGraphicsDeviceTypeGeneral type = GraphicsDeviceTypeGeneral();
    return type == EGraphicsDeviceTypeGeneral::Direct3D ||
           type == EGraphicsDeviceTypeGeneral::Vulkan;
}

Color GraphicsHelper::HSVToRGB(float hue, float saturation, float value) {
    const float c = saturation * value;
    const float x = c * (1 - std::abs(std::fmod(hue / kHueSector, 2.0f) - 1));
    const Vector3 sectors[] = {{c, x, 0}, {x, c, 0}, {0, c, x}, {0, x, c}, {x, 0, c}, {c, 0, x}};
    const int sector = hue > 0 && hue < kFullTurn ? TruncateToInt(hue / kHueSector) : 0;
    // The remainder keeps the index inside the table should a hue just below the full turn round
    // up to sector 6.
    return Color::FromVector({sectors[sector % std::size(sectors)] + (value - c), 1});
}

// The strongest channel chooses the third of the circle, and the difference of the other two the
// place in it. (0.2, 0.4, 0.8) has a delta of 0.6, so the hue is (4 - 1/3) * 60 = 220, the
// saturation 0.75 and the value 0.8.
void GraphicsHelper::RGBToHSV(Color color, float& hue, float& saturation, float& value) {
    value = std::max({color.r, color.g, color.b});
    const float delta = value - std::min({color.r, color.g, color.b});
    saturation = value == 0 ? 0 : delta / value;
    // Black and greys have no hue; they get 0, which also avoids dividing by zero.
    if (value == 0 || delta == 0) {
        hue = 0;
    } else if (color.r == value) {
        hue = (color.g - color.b) / delta * kHueSector;
    } else if (color.g == value) {
        hue = (2 + (color.b - color.r) / delta) * kHueSector;
    } else {
        hue = (4 + (color.r - color.g) / delta) * kHueSector;
    }
    // Reds that lean to blue come out negative: (1, 0, 0.5) gives -30, which becomes 330.
    hue += hue < 0 ? kFullTurn : 0;
}

Color GraphicsHelper::HexToColor(std::string_view text) {
    // Up to 4 characters mean one digit a channel, more mean two. "f80" is read as ff, 88, 00.
    // Five or seven characters fail the remainder test below, and ten fail the count. With three
    // channels the alpha stays that of black.
    const std::size_t width = text.size() > 4 ? 2 : 1;
    const std::size_t count = text.size() / width;
    Vector4 channels = Color::Black().ToVector();
    if (text.size() % width == 0 && (count == 3 || count == 4)) {
        for (std::size_t channel = 0; channel < count; ++channel) {
            channels[channel] = HexChannel(text.substr(channel * width, width));
        }
    }
    return Color::FromVector(channels);
}

// The number is a count of steps and not of decimal places: with 10, a channel of 0.37 becomes
// 0.3. It is a divisor, so it must not be 0. Alpha passes through unchanged.
Color GraphicsHelper::ColorCut(Color color, int decimals) {
    const auto steps = static_cast<float>(decimals);
    return Color::FromVector({1 / steps * glm::trunc(Vector3(color.ToVector()) * steps), color.a});
}

// Packs the truncated channels with red lowest and a factor of 255 between them; alpha is left
// out. White gives 255 + (255 + 255 * 255) * 255 = 16646655. The sum is built in 64 bits and
// narrowed at the end.
int GraphicsHelper::ColorHash(Color color) {
    const auto byte = [](float channel) -> std::int64_t {
        return TruncateToInt(channel * kByteMax);
    };
    return static_cast<int>(byte(color.r) + (byte(color.g) + byte(color.b) * kByteMax) * kByteMax);
}

Color GraphicsHelper::GetDistinctiveColor(int id) {
    // Each level but the first lies in the middle of a tenth, so the small loss from storing it in
    // a byte cannot move it into another tenth.
    constexpr float kLevels[] = {0, 0.15f, 0.25f, 0.35f, 0.45f, 0.55f, 0.65f, 0.75f, 0.85f, 0.95f};
    if (id < 0) {
        throw std::out_of_range("A colour's id cannot be negative");
    }
    // The decimal digits of id + 1 choose the levels, ones for red, tens for green and hundreds
    // for blue. Id 122 gives 123 and so (0.35, 0.25, 0.15). Id 999 is black, and from 1000 on the
    // colours repeat. The cast comes first so that adding 1 cannot overflow.
    const unsigned number = static_cast<unsigned>(id) + 1;
    return {kLevels[number % 10], kLevels[number / 10 % 10], kLevels[number / 100 % 10], 1};
}

// Spreads the ids over a grid of hues, saturations and values, with the hue changing fastest. For
// id 7 of 12 there are 6 hues, 1 saturation step and 2 value steps; the indices are 1, 0 and 1,
// which gives hue 60, saturation 1 and value 0.6.
Color GraphicsHelper::GetDistinctiveColorHSV(int id, int count) {
    constexpr int kMaxHues = 6;
    constexpr float kSpan = 0.8f;
    // This and the lower bounds of 1 below keep the later divisors above zero, even for a count of
    // 0 or less.
    const int hues = std::clamp(count, 1, kMaxHues);
    const auto perHue = static_cast<float>(std::max(count / hues, 0));
    const int saturationSteps = std::max(CeilToInt(perHue / 3), 1);
    const int valueSteps = std::max(CeilToInt(perHue * 2 / 3), 1);
    int hueIndex = 0;
    int saturationIndex = 0;
    int valueIndex = 0;
    Array1DTo3D(id, hues, saturationSteps, hueIndex, saturationIndex, valueIndex);

    const float hue = kFullTurn / hues * hueIndex;
    const float saturation = 1 - kSpan / saturationSteps * saturationIndex;
    const float value = 1 - kSpan / valueSteps * valueIndex;
    const Color color = HSVToRGB(hue, saturation, value);
    Log::Info("{} | {}\nHSV1: {} | {} | {}\nHSV2: {} | {} | {}\nHSV3: {} | {} | {}\n{}", id, count,
              hues, saturationSteps, valueSteps, hueIndex, saturationIndex, valueIndex, hue,
              saturation, value, ColorText(color));
    return color;
}

std::string GraphicsHelper::PrintColorFloatString(Color color) {
    const Color cut = ColorCut(color, 10);
    return fmt::format("{:.7g} {:.7g} {:.7g} [{:.7g} {:.7g} {:.7g}]", color.r, color.g, color.b,
                       cut.r, cut.g, cut.b);
}

std::string GraphicsHelper::ColorText(Color color) {
    return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
}

// Undoes x + width * (y + height * z). With width 4 and height 3, the value 23 gives z = 1, y = 11
// / 4 = 2 and x = 3. Neither size may be 0.
void GraphicsHelper::Array1DTo3D(int value, int width, int height, int& x, int& y, int& z) {
    z = value / (width * height);
    y = value % (width * height) / width;
    x = value % width;
}

void GraphicsHelper::SetQualityLevel(int level) {
    Log::Info("GraphicsHelper.SetQualityLevel: {}", level);
    Quality::SetLevel(level);
    // The level is read back, so listeners get the one in force and not the one asked for.
    onQualityLevelChanged().Raise(nullptr, Quality::Level());
}

void GraphicsHelper::SetResolution(int resolutionIndex) {
    const std::vector<Resolution> resolutions = Screen::Resolutions();
    // The index refers to the screen's own list, not to the sorted or thinned one from
    // GetResolutions. An index outside it is dropped without a log entry or an event.
    if (resolutionIndex >= 0 && resolutionIndex < std::ssize(resolutions)) {
        SetResolution(resolutions[resolutionIndex]);
    }
}

void GraphicsHelper::SetResolution(Resolution resolution) {
    SetResolution(resolution.width, resolution.height);
}

void GraphicsHelper::SetResolution(int width, int height) {
    SetResolution(width, height, Screen::FullScreen());
}

void GraphicsHelper::SetResolution(Resolution resolution, bool fullScreen) {
    SetResolution(resolution.width, resolution.height, fullScreen);
}

// The other overloads all end here, so each accepted request is logged and raised once.
void GraphicsHelper::SetResolution(int width, int height, bool fullscreen) {
    Log::Info("GraphicsHelper.SetResolution: {}x{} {}", width, height,
              Strings::FromBool(fullscreen));
    onResolutionChanged().Raise(nullptr, {width, height, fullscreen});
}

void GraphicsHelper::SetDeviceRotation(ScreenOrientation orientation) {
    Screen::SetOrientation(orientation);
}

void GraphicsHelper::SetDeviceAutoRotation(bool autoRotate) {
    using enum ScreenOrientation;
    for (const ScreenOrientation each :
         {LandscapeLeft, LandscapeRight, Portrait, PortraitUpsideDown}) {
        Screen::SetAutoRotatesTo(each, autoRotate);
    }
    Screen::SetOrientation(AutoRotation);
}

// With ignoreHz only the first entry of each size is kept; otherwise sizes that differ just in
// refresh rate all stay, in no promised order among themselves, as the sort compares width and
// height alone.
std::vector<Resolution> GraphicsHelper::GetResolutions(bool sortAscending, bool ignoreHz) {
    const auto size = [](const Resolution& each) { return std::pair(each.width, each.height); };
    std::vector<Resolution> resolutions;
    const auto add = [&](const Resolution& resolution, bool evenIfListed) {
        if (evenIfListed || std::ranges::count(resolutions, size(resolution), size) == 0) {
            resolutions.push_back(resolution);
        }
    };
    for (const Resolution& resolution : Screen::Resolutions()) {
        add(resolution, !ignoreHz);
    }
    // Added with a rate of 0, and only if no listed entry has this size.
    add({Screen::Width(), Screen::Height(), 0}, false);
    std::ranges::sort(resolutions, {}, size);
    if (!sortAscending) {
        std::ranges::reverse(resolutions);
    }
    return resolutions;
}

std::string GraphicsHelper::FormatResolution(Resolution resolution, std::string_view delimiter) {
    return fmt::format("{} {} {}", resolution.width, delimiter, resolution.height);
}

bool GraphicsHelper::CanChangeGraphicsQuality() {
    return Quality::Levels().size() > 1;
}

}

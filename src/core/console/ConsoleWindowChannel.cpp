/*
 * Turns a log channel into what the console shows for it: a colour worked out from its name, a
 * count per severity and the filters. GroupOf picks the count and filter for a type, and both
 * counting and Shows go through it, so the two agree on what is a warning or an error.
 * ConsoleWindowLog pairs a stored message with that view and prepares its short text once, when it
 * is built.
 */
#include "core/console/ConsoleWindowChannel.h"

#include "core/graphics/GraphicsHelper.h"
#include "core/log/LogChannel.h"
#include "platform/math/Scalar.h"
#include "platform/services/TextEncoding.h"

namespace orvanta {

ConsoleWindowChannel::ConsoleWindowChannel(orvanta::LogChannel* channel) : _logChannel(channel) {
    // A null channel and the default channel keep kDefaultColor.
    if (channel && !channel->IsDefaultChannel()) {
        _color = StringValuesToColor(channel->ChannelName(), channel->ColorShift());
    }
}

std::string ConsoleWindowChannel::Name() const {
    return _logChannel ? _logChannel->ChannelName() : "NULL";
}

// The result refers to this object's own fields, so writing to it changes the view, and it must
// not outlive the view.
ConsoleWindowChannel::Group ConsoleWindowChannel::GroupOf(LogType type) {
    if (type == LogType::Error) {
        return {_iErrorCount, _bShowErrors};
    }
    if (type == LogType::Warning) {
        return {_iWarningCount, _bShowWarnings};
    }
    return {_iLogCount, _bShowLog};
}

bool ConsoleWindowChannel::Shows(LogType type) {
    // Assertions and exceptions are tested first because GroupOf would put them under the plain
    // message filter.
    return _bActive &&
           (type == LogType::Assert || type == LogType::Exception || GroupOf(type).shown);
}

void ConsoleWindowChannel::ResetCount() {
    _iLogCount = 0;
    _iWarningCount = 0;
    _iErrorCount = 0;
}

Color ConsoleWindowChannel::StringValuesToColor(std::string_view name, int colorShift) {
    constexpr int kBits = 32;
    std::uint32_t product = 1;
    for (char32_t character : platform::TextEncoding::ToUtf32(name)) {
        product *= character;
    }
    if (const int shift = colorShift % kBits; shift != 0) {
        // The right shift is signed: a set top bit fills the upper bits with ones, so this is no
        // plain rotation.
        product = product << shift | static_cast<std::int32_t>(product) >> (kBits - shift);
    }
    // The lowest byte becomes the hue, the next the saturation, the third the value. "A" with
    // shift 0 gives 65: hue 65/255, value 0, so black, which the inversion below turns white.
    const Vector4 hsv = glm::unpackUnorm4x8(product);
    const orvanta::Color color =
        GraphicsHelper::HSVToRGB(hsv.x * platform::kFullTurn, hsv.y, hsv.z);
    return hsv.z < 0.5f ? (orvanta::Color::White() - color).WithAlpha(1.0f) : color;
}

// Members are set in the order of their declaration, so the short text is read from item before
// item is moved away.
ConsoleWindowLog::ConsoleWindowLog(Item item, ConsoleWindowChannel* channel, std::int64_t place)
    : _sLogShort(item ? CreateShortText(item->Message) : std::nullopt),
      _logItem(std::move(item)),
      _windowChannel(channel),
      _iPlace(place) {}

std::string ConsoleWindowLog::ShortText() const {
    if (!_logItem) {
        return "";
    }
    return _sLogShort.value_or(_logItem->Message);
}

OptionalText ConsoleWindowLog::CreateShortText(const std::string& message) {
    const std::size_t lineEnd = message.find('\n');
    if (lineEnd == 0 || lineEnd == std::string::npos) {
        return std::nullopt;
    }
    return message.substr(0, lineEnd) + "\n...";
}

}

/*
 * Splits a script line into words at once, then hands them out from the front, so that a step
 * reads its arguments in order. Each word remembers whether it was quoted, which keeps a quoted
 * text from being taken for a number or a keyword.
 */
#include "ScriptLine.h"

#include <charconv>
#include <iomanip>
#include <optional>
#include <sstream>

namespace orvanta::drive {

namespace {

// The whole word has to be a finite number: "12px" leaves characters over, and "inf" parses but is
// refused.
std::optional<float> ToNumber(const std::string& text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool whole = error == std::errc() && end == text.data() + text.size();
    return whole && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

}

ScriptLine::ScriptLine(std::string_view line) {
    std::istringstream stream{std::string(line)};
    while (stream >> std::ws && !stream.eof() && stream.peek() != '#') {
        // The quote is noted before the word is read, since std::quoted strips it.
        Token& token = _words.emplace_back(Token{"", stream.peek() == '"'});
        stream >> std::quoted(token.text);
    }
}

bool ScriptLine::NextIsNumber() const {
    return !AtEnd() && !NextIsQuoted() && ToNumber(_words.front().text);
}

std::string ScriptLine::Word() {
    if (AtEnd()) {
        throw StepFailed("the step is incomplete");
    }
    std::string word = std::move(_words.front().text);
    _words.pop_front();
    return word;
}

float ScriptLine::Number() {
    const std::string word = Word();
    const std::optional<float> number = ToNumber(word);
    if (!number) {
        throw StepFailed("\"" + word + "\" is not a number");
    }
    return *number;
}

// A word that does not match stays in the queue for the next call.
bool ScriptLine::Accept(std::string_view word) {
    const bool matches = !AtEnd() && !NextIsQuoted() && _words.front().text == word;
    if (matches) {
        _words.pop_front();
    }
    return matches;
}

void ScriptLine::ExpectEnd() const {
    if (!AtEnd()) {
        throw StepFailed("unexpected \"" + _words.front().text + "\"");
    }
}

}

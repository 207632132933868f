#pragma once

#include <deque>
#include <stdexcept>
#include <string>

namespace orvanta::drive {

/// A step is malformed, or what it expects is not so.
class StepFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The words of one line of a script, taken one by one. Taking a word that is not there throws.
class ScriptLine {
public:
    /// Double quotes hold a word together; "#" at the start of a word begins a comment.
    explicit ScriptLine(std::string_view line);

    bool AtEnd() const { return _words.empty(); }
    bool NextIsQuoted() const { return !AtEnd() && _words.front().quoted; }
    bool NextIsNumber() const;

    std::string Word();
    float Number();
    float NumberOr(float fallback) { return AtEnd() ? fallback : Number(); }
    /// Takes the next word only if it is this one.
    bool Accept(std::string_view word);
    void ExpectEnd() const;

private:
    struct Token {
        std::string text;
        bool quoted;
    };

    std::deque<Token> _words;
};

}

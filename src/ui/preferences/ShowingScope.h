#pragma once

#include <utility>

namespace orvanta {

/// Marks the time in which a settings control is made to show a value that is held elsewhere. A
/// control that cannot hold the value as it is (a slider's steps and limits, a list without it)
/// announces the one it took, and a handler that finds its flag set takes that for no choice of
/// the user's. Scopes nest: the flag gets its earlier state back at the end.
class ShowingScope {
public:
    explicit ShowingScope(bool& showing)
        : _showing(showing), _outer(std::exchange(showing, true)) {}
    ~ShowingScope() { _showing = _outer; }

    ShowingScope(const ShowingScope&) = delete;
    ShowingScope& operator=(const ShowingScope&) = delete;

private:
    bool& _showing;
    bool _outer;
};

}

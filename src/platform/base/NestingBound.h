#pragma once

#include <utility>

namespace orvanta::platform {

/// How deeply something may nest in itself, as a call that may come back to itself through data
/// does: a bound of 1 refuses any return while it runs. Refusals are told once until the
/// outermost has returned.
class NestingBound {
public:
    explicit NestingBound(int most) : _most(most) {}

    int Most() const { return _most; }
    bool Busy() const { return _depth > 0; }

private:
    friend class NestedScope;

    int _most;
    int _depth = 0;
    bool _refused = false;
};

/// Counts one level of a bound for as long as it lives. One that would go past the bound is
/// refused: it is false, and `report` is called for the first refusal since the outermost began.
class NestedScope {
public:
    template <class Report>
    NestedScope(NestingBound& bound, Report&& report)
        : _bound(bound), _entered(bound._depth < bound._most) {
        if (_entered) {
            ++_bound._depth;
        } else if (!std::exchange(_bound._refused, true)) {
            std::forward<Report>(report)();
        }
    }
    ~NestedScope() {
        if (_entered && --_bound._depth == 0) {
            _bound._refused = false;
        }
    }
    NestedScope(const NestedScope&) = delete;
    NestedScope& operator=(const NestedScope&) = delete;

    explicit operator bool() const { return _entered; }

private:
    NestingBound& _bound;
    bool _entered;
};

/// Tells the refusals of a bound that a loop of content meets from frame to frame once for each run
/// of frames that refuse.
class FrameRefusals {
public:
    /// Whether a refusal in the frame is the first since a frame that refused nothing.
    bool First(int frame) { return frame > std::exchange(_last, frame) + 1; }

private:
    int _last = -2;
};

}

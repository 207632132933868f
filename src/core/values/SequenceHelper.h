#pragma once

#include <iterator>
#include <ranges>

namespace orvanta {

class SequenceHelper {
public:
    /// Pairs two sequences lazily and ends with the shorter one. Both must outlive the result.
    template <std::ranges::input_range A, std::ranges::input_range B, class Function>
    static auto Zip(A& a, B& b, Function combine) {
        return Zipped<A, B, Function>{a, b, std::move(combine)};
    }

private:
    template <class A, class B, class Function>
    struct Zipped {
        struct Iterator {
            const Zipped* owner;
            std::ranges::iterator_t<A> first;
            std::ranges::iterator_t<B> second;

            auto operator*() const { return owner->combine(*first, *second); }
            Iterator& operator++() {
                if (++first != std::ranges::end(owner->a)) {
                    ++second;
                }
                return *this;
            }
            bool operator==(std::default_sentinel_t) const {
                return first == std::ranges::end(owner->a) || second == std::ranges::end(owner->b);
            }
        };

        Iterator begin() const { return {this, std::ranges::begin(a), std::ranges::begin(b)}; }
        std::default_sentinel_t end() const { return {}; }

        A& a;
        B& b;
        Function combine;
    };
};

}

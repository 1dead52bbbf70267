#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

using namespace std::chrono_literals;

/// A span of game time in whole ticks, so that 0.3 s + 0.5 s is exactly 0.8 s. Written as `0.5s` or `2s`.
class Time {
public:
    constexpr Time() = default;
    template <class Count, class Period>
    constexpr Time(std::chrono::duration<Count, Period> span) : ticks_(std::chrono::round<Ticks>(span).count()) {}

    constexpr float seconds() const { return static_cast<float>(ticks_) / Ticks::period::den; }

    friend constexpr auto operator<=>(Time, Time) = default;  // NOLINT(modernize-use-nullptr): a false alarm
    friend constexpr Time operator+(Time a, Time b) { return Ticks(a.ticks_ + b.ticks_); }
    friend constexpr Time operator-(Time a, Time b) { return Ticks(a.ticks_ - b.ticks_); }
    friend constexpr Time operator*(Time span, int times) { return Ticks(span.ticks_ * times); }
    friend constexpr Time operator/(Time span, int parts) { return Ticks(span.ticks_ / parts); }
    constexpr Time& operator+=(Time other) { return *this = *this + other; }
    constexpr Time& operator-=(Time other) { return *this = *this - other; }

private:
    // A millisecond and a frame at any usual rate are whole numbers of these.
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 720'000>>;
    std::int64_t ticks_ = 0;
};

}  // namespace engine

// A delay that keeps the processor busy, measured on the processor-time clock.
#include "crossings_extras.h"

#include <ctime>

namespace {

// Clock ticks per millisecond of processor time (CLOCKS_PER_SEC is 1000000
// on Linux).
constexpr long long TICKS_PER_MILLISECOND = 1000;

}  // namespace

void sleepcp(int milliseconds) {
    const std::clock_t start = std::clock();
    if (start == static_cast<std::clock_t>(-1)) {
        return;  // no processor-time clock: nothing to wait for
    }
    // 64-bit sum: milliseconds * 1000 overflows an int above 24 days.
    const long long end = static_cast<long long>(start) +
                          static_cast<long long>(milliseconds) * TICKS_PER_MILLISECOND;
    for (;;) {
        const std::clock_t now = std::clock();
        if (now == static_cast<std::clock_t>(-1) || static_cast<long long>(now) >= end) {
            return;
        }
    }
}

/*
 * Draws every number from one generator behind one mutex, seeded from the system's random device
 * until `Seed` is called.
 */
#include "engine/core/Random.h"

#include <mutex>
#include <random>

namespace huevella::Random {
namespace {

std::mutex mutex;
std::mt19937_64 source{std::random_device{}()};

}  // namespace

void Seed(std::uint64_t seed) {
    std::scoped_lock lock(mutex);
    source.seed(seed);
}

int Int(int min, int end) {
    if (end <= min) return min;
    std::scoped_lock lock(mutex);
    // The distribution includes both bounds, hence `end - 1`: for 0 and 3 it draws 0, 1 or 2.
    return std::uniform_int_distribution(min, end - 1)(source);
}

float Float(float min, float max) {
    std::scoped_lock lock(mutex);
    return min + (max - min) * std::uniform_real_distribution<float>()(source);
}

}  // namespace huevella::Random

#pragma once
#include <cstdint>
#include <string_view>

namespace demo_service {

// A small generator of our own (splitmix64), so that a seed gives the same
// sample market with every compiler and standard library.
class SeededRandom {
 public:
  explicit SeededRandom(std::uint64_t seed) : m_State(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = (m_State += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // Uniform in [low, high).
  double Uniform(double low, double high) {
    return low + (high - low) * static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
  }

  // Uniform in [0, bound); bound must be above 0.
  std::uint64_t Below(std::uint64_t bound) { return Next() % bound; }

 private:
  std::uint64_t m_State;
};

// A seed for one named part of the market, so that parts do not depend on each
// other's draws.
inline std::uint64_t DeriveSeed(std::uint64_t seed, std::string_view salt) {
  std::uint64_t hash = 0xCBF29CE484222325ull;  // FNV-1a
  for (char c : salt) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001B3ull;
  }
  return SeededRandom(seed ^ hash).Next();
}

}  // namespace demo_service

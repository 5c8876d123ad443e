#pragma once
#include <cmath>

// Distances map linearly onto orbit radii 2 to 10 only when the largest one is
// finite and above 0; otherwise every stock stands on the innermost orbit and
// the distance scale has nothing to show but its 0.
inline bool HasOrbitScale(float largest_distance) { return std::isfinite(largest_distance) && largest_distance > 0.0f; }

#pragma once

// Plain points of the scene and the overlay (cursor mappings, bounds, corners).
struct Point2 {
  float x = 0, y = 0;
};
struct Point3 {
  float x = 0, y = 0, z = 0;
};

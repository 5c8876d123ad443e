#pragma once

// The window's extent in 2-D overlay units: X is its world half-width and Y
// its world half-height (the world point of the bottom-right pixel is
// (X, -Y)). With the overlay's half-size of 10 they are 13.333 and 10.
struct WindowExtent {
  float X = 0.0f;
  float Y = 0.0f;
};
// Measured from the camera in force; builders take it once at their start.
WindowExtent MeasureWindowExtent();

// One coordinate of a layout table: a multiple of the window's half-extent
// plus an absolute offset in world units.
struct LayoutCoord {
  float of_extent = 0.0f;
  float offset = 0.0f;
  constexpr float Resolve(float extent) const { return of_extent * extent + offset; }
};
constexpr LayoutCoord OfX(float factor) { return {factor, 0.0f}; }
constexpr LayoutCoord OfY(float factor) { return {factor, 0.0f}; }
constexpr LayoutCoord World(float value) { return {0.0f, value}; }

#pragma once
// Figures of the window's screenshots, worked out by ImageMagick: what the
// tests read from the picture instead of from the program.
#include <filesystem>
#include <ostream>
#include <string>

struct Point {
  int x, y;
};
inline bool operator==(Point a, Point b) { return a.x == b.x && a.y == b.y; }
inline std::ostream& operator<<(std::ostream& out, Point at) { return out << "(" << at.x << ", " << at.y << ")"; }
struct Area {
  int x, y, w, h;
};

// A figure of a rectangle of a screenshot, as ImageMagick's fx computes it
// over the crop (e.g. "mean", "maxima"), after an optional colour-space step
// ("-colorspace HSL -channel G -separate" gives saturation).
double Measure(const std::filesystem::path& file, int x, int y, int w, int h, const std::string& fx,
               const std::string& colour_step = "");

// Pixels of `area` that differ between two screenshots beyond a small colour
// tolerance; negative when they could not be compared.
double DifferingPixels(const std::filesystem::path& a, const std::filesystem::path& b, const Area& area);
// Pixels of `area` whose brightness differs by more than a tenth between two screenshots.
int PixelsOfOtherBrightness(const std::filesystem::path& a, const std::filesystem::path& b, const Area& area);

// ImageMagick's geometry of an area ("WxH+X+Y").
std::string Geometry(const Area& area);

/*
 * Finds planets in a screenshot by how strong the pixel colours are. PlanetCover averages a
 * thresholded colour mask over the scene. PointsOnPlanets builds the same mask with ImageMagick's
 * convert, erodes it so that only planet insides remain, and scans a grid for points that are
 * spaced apart and clear of the centre planet.
 */
#include "tests/road/planet_points.h"

#include <string>

#include "tests/support/child_process.h"

namespace fs = std::filesystem;

namespace {

// White where a pixel's colour is strong: the planets', not the grey orbit picture's.
constexpr char kStrongColours[] = "-colorspace HCL -channel G -separate +channel -threshold 40%";

}  // namespace

double PlanetCover(const fs::path& shot) {
  return Measure(shot, kScene.x, kScene.y, kScene.w, kScene.h, "mean", kStrongColours);
}

std::vector<Point> PointsOnPlanets(const fs::path& shot, size_t count, int spacing) {
  constexpr Point kCentrePlanet = {512, 424};
  constexpr int kCentreClearance = 80, kGrid = 6;
  // Strongly coloured pixels with a disc of them around: a planet's inside.
  const std::string mask = RunCommand("convert '" + shot.string() + "' -crop " + Geometry(kScene) + " +repage " +
                                      kStrongColours + " -morphology Erode Disk:4 -depth 8 gray:-");
  std::vector<Point> points;
  // The gray output has one byte per pixel, so 574 × 549 gives 315126 bytes; any other size means
  // the command failed, and the list stays empty.
  if (mask.size() != static_cast<size_t>(kScene.w) * kScene.h) return points;
  const auto apart = [](Point a, Point b, int distance) {
    // Squared distances are compared, so no square root is needed.
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) >= distance * distance;
  };
  // Scans every sixth row and column and stops once count points are found.
  for (int y = 0; y < kScene.h && points.size() < count; y += kGrid) {
    for (int x = 0; x < kScene.w && points.size() < count; x += kGrid) {
      if (static_cast<unsigned char>(mask[static_cast<size_t>(y) * kScene.w + x]) < 128) continue;
      const Point at = {kScene.x + x, kScene.y + y};
      if (!apart(at, kCentrePlanet, kCentreClearance)) continue;
      bool far = true;
      // A candidate is kept only if it lies at least spacing from every point already chosen.
      for (const Point& chosen : points) far = far && apart(at, chosen, spacing);
      if (far) points.push_back(at);
    }
  }
  return points;
}

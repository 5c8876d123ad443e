#pragma once
// Where the planets are, read from a screenshot of the main scene: the places
// a test clicks to pick a stock.
#include <cstddef>
#include <filesystem>
#include <vector>

#include "tests/road/screen_pixels.h"

// The scene area with every panel open.
constexpr Area kScene = {226, 141, 574, 549};

// The share of the scene's pixels in strong colours: the planets, since the
// orbit picture behind them is nearly grey.
double PlanetCover(const std::filesystem::path& shot);

// Window points well inside planets of a screenshot of the start view, at
// least `spacing` pixels apart and clear of the centre planet. Clicks that far
// apart cannot pick the same planet.
constexpr int kPlanetSpacing = 100;
std::vector<Point> PointsOnPlanets(const std::filesystem::path& shot, size_t count, int spacing);

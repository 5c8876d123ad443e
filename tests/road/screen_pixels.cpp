/*
 * Works out figures from screenshots by running ImageMagick commands and parsing the number they
 * print. Geometry builds the WxH+X+Y crop string that each command uses.
 */
#include "tests/road/screen_pixels.h"

#include <cstdlib>

#include "tests/support/child_process.h"

namespace fs = std::filesystem;

std::string Geometry(const Area& area) {
  return std::to_string(area.w) + "x" + std::to_string(area.h) + "+" + std::to_string(area.x) + "+" +
         std::to_string(area.y);
}

double Measure(const fs::path& file, int x, int y, int w, int h, const std::string& fx,
               const std::string& colour_step) {
  const std::string out = RunCommand("convert '" + file.string() + "' -crop " + Geometry({x, y, w, h}) + " +repage " +
                                     colour_step + " -format '%[fx:" + fx + "]' info: 2>/dev/null");
  // Empty output, for example a failed command, gives -1.
  return out.empty() ? -1.0 : std::atof(out.c_str());
}

double DifferingPixels(const fs::path& a, const fs::path& b, const Area& area) {
  const std::string crop = "[" + Geometry(area) + "]";
  // compare prints its metric on stderr, hence 2>&1; the AE metric counts the differing pixels,
  // within a 2% fuzz.
  const std::string out = RunCommand("compare -metric AE -fuzz 2% '" + a.string() + crop + "' '" + b.string() + crop +
                                     "' null: 2>&1");
  return out.empty() ? -1.0 : std::atof(out.c_str());
}

int PixelsOfOtherBrightness(const fs::path& a, const fs::path& b, const Area& area) {
  // The difference image is made gray and thresholded at 10%, so the mean times w × h counts the
  // white pixels. Empty output gives 0 here, not -1.
  return std::atoi(RunCommand("convert '" + a.string() + "' '" + b.string() + "' -crop " + Geometry(area) +
                              " +repage -compose difference -composite -colorspace gray -threshold 10% "
                              "-format '%[fx:round(mean*w*h)]' info: 2>/dev/null")
                       .c_str());
}

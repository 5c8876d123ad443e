#pragma once
// An OpenGL window for the drawing tests (on the test's Xvfb display) and
// read-back of what was drawn.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The program's window with its render state is opened once per test
// program (gl_window_environment.cpp), before the first test.

namespace drawing_test {

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb& other) const { return r == other.r && g == other.g && b == other.b; }
};

inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
  return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kYellow{255, 255, 0};

// The back buffer as drawn so far; y counts from the window's bottom row.
class Frame {
 public:
  Frame() : m_Pixels(1024 * 768 * 4) {
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 1024, 768, GL_RGBA, GL_UNSIGNED_BYTE, m_Pixels.data());
  }
  Rgb At(int x, int y) const {
    const uint8_t* p = &m_Pixels[(static_cast<size_t>(y) * 1024 + x) * 4];
    return Rgb{p[0], p[1], p[2]};
  }
  // The pixel under a point of a view of half-height 10 centred on the window.
  const std::vector<uint8_t>& Pixels() const { return m_Pixels; }
  Rgb AtWorld(float x, float y) const { return At(512 + static_cast<int>(x * 38.4f), 384 + static_cast<int>(y * 38.4f)); }

 private:
  std::vector<uint8_t> m_Pixels;
};

inline void ClearFrame() {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

inline std::string ReadFixture(const std::string& name) {
  const char* source = std::getenv("KAVLEN_SOURCE_DIR");
  std::ifstream in(std::string(source != nullptr ? source : ".") + "/tests/engine_drawing/fixtures/" + name,
                   std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace drawing_test

#pragma once
#include <array>
#include <memory>

// A fixed-function material. Lighting is never enabled, so no drawing path
// applies one; geometry components carry MaterialSilver.
struct CMaterial {
  std::array<float, 4> m_Ambient{};
  std::array<float, 4> m_Diffuse{};
  std::array<float, 4> m_Specular{};
  std::array<float, 4> m_Emission{0, 0, 0, 1};
  float m_Shininess = 0;  // 0 to 128
};

using MaterialPtr = std::shared_ptr<const CMaterial>;

// The shared presets of the classic OpenGL material table.
extern const MaterialPtr MaterialBrass;
extern const MaterialPtr MaterialBronze;
extern const MaterialPtr MaterialChrome;
extern const MaterialPtr MaterialCopper;
extern const MaterialPtr MaterialGold;
extern const MaterialPtr MaterialPewter;
extern const MaterialPtr MaterialSilver;
extern const MaterialPtr MaterialPolishedSilver;
extern const MaterialPtr MaterialEmerald;
extern const MaterialPtr MaterialCyanPlastic;
extern const MaterialPtr MaterialRuby;

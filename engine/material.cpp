/*
 * Builds the named material presets once, at static initialisation. Each preset is a shared
 * CMaterial made from one table row of ambient, diffuse and specular colours and a shininess
 * fraction.
 */
#include "engine/material.h"

namespace {

// A row of the table: ambient, diffuse and specular RGB (alpha 1) and the
// shininess as a fraction of 1, stored on the 0-128 scale.
MaterialPtr Preset(std::array<float, 3> ambient, std::array<float, 3> diffuse, std::array<float, 3> specular,
                   float shininess_fraction) {
  auto material = std::make_shared<CMaterial>();
  // Each of the three colours gets an alpha of 1.
  material->m_Ambient = {ambient[0], ambient[1], ambient[2], 1.0f};
  material->m_Diffuse = {diffuse[0], diffuse[1], diffuse[2], 1.0f};
  material->m_Specular = {specular[0], specular[1], specular[2], 1.0f};
  // For example, a fraction of 0.4 gives 51.2, and 0.21794872 gives about 27.9, both within
  // OpenGL's 0 to 128 shininess range.
  material->m_Shininess = shininess_fraction * 128.0f;
  return material;
}

}  // namespace

// Every preset is a separate object built by Preset, so the twelve share no state.
const MaterialPtr MaterialBrass = Preset({0.329412f, 0.223529f, 0.027451f}, {0.780392f, 0.568627f, 0.113725f},
                                         {0.992157f, 0.941176f, 0.807843f}, 0.21794872f);
const MaterialPtr MaterialBronze =
    Preset({0.2125f, 0.1275f, 0.054f}, {0.714f, 0.4284f, 0.18144f}, {0.393548f, 0.271906f, 0.166721f}, 0.2f);
const MaterialPtr MaterialChrome =
    Preset({0.25f, 0.25f, 0.25f}, {0.4f, 0.4f, 0.4f}, {0.774597f, 0.774597f, 0.774597f}, 0.6f);
const MaterialPtr MaterialCopper =
    Preset({0.19125f, 0.0735f, 0.0225f}, {0.7038f, 0.27048f, 0.0828f}, {0.256777f, 0.137622f, 0.086014f}, 0.1f);
const MaterialPtr MaterialGold =
    Preset({0.24725f, 0.1995f, 0.0745f}, {0.75164f, 0.60648f, 0.22648f}, {0.628281f, 0.555802f, 0.366065f}, 0.4f);
const MaterialPtr MaterialPewter = Preset({0.105882f, 0.058824f, 0.113725f}, {0.427451f, 0.470588f, 0.541176f},
                                          {0.333333f, 0.333333f, 0.521569f}, 0.0769231f);
const MaterialPtr MaterialSilver =
    Preset({0.19225f, 0.19225f, 0.19225f}, {0.50754f, 0.50754f, 0.50754f}, {0.508273f, 0.508273f, 0.508273f}, 0.4f);
const MaterialPtr MaterialPolishedSilver =
    Preset({0.23125f, 0.23125f, 0.23125f}, {0.2775f, 0.2775f, 0.2775f}, {0.773911f, 0.773911f, 0.773911f}, 0.7f);
const MaterialPtr MaterialEmerald =
    Preset({0.0215f, 0.1745f, 0.0215f}, {0.07568f, 0.61424f, 0.07568f}, {0.633f, 0.727811f, 0.633f}, 0.6f);
const MaterialPtr MaterialCyanPlastic =
    Preset({0.0f, 0.1f, 0.06f}, {0.0f, 0.50980392f, 0.50980392f}, {0.50196078f, 0.50196078f, 0.50196078f}, 0.25f);
const MaterialPtr MaterialRuby =
    Preset({0.1745f, 0.01175f, 0.01175f}, {0.61424f, 0.04136f, 0.04136f}, {0.727811f, 0.626959f, 0.626959f}, 0.6f);

/*
 * Checks the compiled-in pictures and material presets. Every name in the table must get its edge
 * length from PictureEdgeLength and have an embedded file that decodes to a square of that edge.
 * Lookups by name match only exactly. The presets hold their table values, and silver is a new
 * geometry component's material.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/embedded_files.h"
#include "engine/geometry_component.h"
#include "engine/material.h"
#include "engine/texture_manager.h"
#include "platform/image_texture.h"

namespace {

TEST(Pictures, EveryPictureOfTheTableIsCompiledInAtItsSize) {
  struct Picture {
    const char* name;
    int edge;
  };
  const Picture pictures[] = {
      {"Sheet.png", 2048},      {"Sheet2.png", 2048},  {"Sheet3.png", 2048},      {"Core16.png", 16},
      {"Core32.png", 32},       {"Core64.png", 64},    {"Core128.png", 128},      {"Core256.png", 256},
      {"Core512.png", 512},     {"DirectionOff.png", 32}, {"DirectionOn.png", 32}, {"Orbit2x.png", 1024},
      {"Orbit.png", 512},       {"4.png", 1024},       {"1.png", 1024},           {"2.png", 1024},
      {"3.png", 1024},
  };
  for (const Picture& picture : pictures) {
    EXPECT_EQ(PictureEdgeLength(picture.name), picture.edge) << picture.name;
    const CEmbeddedFile* file = FindEmbeddedFile(picture.name);
    ASSERT_NE(file, nullptr) << picture.name << " is not compiled in";
    // The embedded bytes are wrapped in a string of file->size bytes, so zero bytes inside the
    // image are kept.
    const auto size = platform::DecodeImageSize(std::string(reinterpret_cast<const char*>(file->data), file->size));
    ASSERT_TRUE(size.has_value()) << picture.name << " does not decode";
    EXPECT_EQ(size->width, picture.edge) << picture.name;
    EXPECT_EQ(size->height, picture.edge) << picture.name;
  }
}

TEST(Pictures, NamesCompareExactly) {
  // Wrong case, a directory prefix, an upper-case extension and a missing extension all miss: edge
  // 0 and no file.
  for (const char* name : {"sheet.png", "resources/Sheet.png", "Sheet.PNG", "Sheet"}) {
    EXPECT_EQ(PictureEdgeLength(name), 0) << name;
    EXPECT_EQ(FindEmbeddedFile(name), nullptr) << name;
  }
}

TEST(Materials, PresetsFollowTheTableAndGeometryCarriesSilver) {
  EXPECT_NEAR(MaterialBrass->m_Shininess, 27.8974f, 1e-3);
  EXPECT_EQ(MaterialRuby->m_Diffuse[3], 1.0f);
  EXPECT_EQ(MaterialEmerald->m_Emission, (std::array<float, 4>{0, 0, 0, 1}));
  EXPECT_NEAR(MaterialPolishedSilver->m_Shininess, 89.6f, 1e-3);
  EXPECT_EQ(CGeometryComponent().m_Material, MaterialSilver);
}

}  // namespace

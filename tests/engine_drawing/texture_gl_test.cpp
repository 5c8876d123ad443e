/*
 * Drives CTextureManager against a live GL context by loading embedded pictures by name and filter
 * method. Each test reads back the bound texture's parameters or texels, and checks that UnloadAll
 * empties the cache and deletes the GL names. Some tests put other bytes under a picture's name
 * with RegisterEmbeddedFile and then restore them, so the first test decodes ahead before any such
 * swap. A wrong method, an unknown name or undecodable bytes end the process, and death tests
 * check each case.
 */
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/embedded_files.h"
#include "engine/render_queue.h"
#include "engine/texture_manager.h"
#include "platform/image_texture.h"
#include "tests/engine_drawing/drawing_support.h"
#include "tests/engine_drawing/gl_support.h"

using namespace drawing_test;

namespace {

class Textures : public ::testing::Test {
 protected:
  // Unloading after every test keeps a texture loaded by one test from answering another test's
  // LoadTexture.
  void TearDown() override { Manager().UnloadAll(); }
  static CTextureManager& Manager() { return CTextureManager::GetInstance(); }
};

// Reads from whatever texture is bound to GL_TEXTURE_2D, so callers bind the texture first.
GLint BoundParameter(GLenum name) {
  GLint value = 0;
  glGetTexParameteriv(GL_TEXTURE_2D, name, &value);
  return value;
}

// First in this program, so that the tests after it run with the pictures
// decoded ahead, among them those that put other bytes under a picture's name.
TEST_F(Textures, PicturesDecodedAheadGiveTheTexturesOfTheirOwnBytes) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // the decoder's worker may still run
  CTextureManager::DecodeAhead();
  for (const char* name : {"Sheet2.png", "Core512.png", "Orbit.png", "1.png", "DirectionOn.png"}) {
    const CEmbeddedFile* file = FindEmbeddedFile(name);
    const auto picture = platform::DecodeImage({reinterpret_cast<const char*>(file->data), file->size});
    ASSERT_TRUE(picture.has_value()) << name;
    const int side = picture->size.width;
    for (int round = 0; round < 2; ++round) {  // the second after an unload decodes the bytes anew
      glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(Manager().LoadTexture(name, 2)));
      // Takes the width as the side, so this assumes a square picture with four bytes per texel
      // for GL_RGBA.
      std::vector<unsigned char> texels(static_cast<size_t>(side) * side * 4);
      // Rows are read back tightly packed, the same layout as the decoder's pixels they are
      // compared with.
      glPixelStorei(GL_PACK_ALIGNMENT, 1);
      glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
      EXPECT_TRUE(std::equal(texels.begin(), texels.end(), picture->pixels.get())) << name << " round " << round;
      // Unloading inside the loop makes the second round's LoadTexture build the texture again.
      Manager().UnloadAll();
    }
  }
}

TEST_F(Textures, EachPictureBecomesOneTextureFilteredByItsMethod) {
  struct Case {
    const char* name;
    int method;
    GLint minify, magnify;
  };
  const Case cases[] = {
      {"Core64.png", 1, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR},
      {"1.png", 5, GL_NEAREST, GL_LINEAR},
      {"DirectionOn.png", 2, GL_NEAREST, GL_NEAREST},
      {"Core16.png", 3, GL_NEAREST, GL_NEAREST},
  };
  for (const Case& c : cases) {
    const int id = Manager().LoadTexture(c.name, c.method);
    EXPECT_NE(id, 0) << c.name;
    // Loading the same name with the same method again must give back the cached id, not a new
    // texture.
    EXPECT_EQ(Manager().LoadTexture(c.name, c.method), id) << c.name << ": loaded once";
    EXPECT_EQ(Manager().GetTexture(c.name, c.method)->m_TextureId, id) << c.name;
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(id));
    EXPECT_EQ(BoundParameter(GL_TEXTURE_MIN_FILTER), c.minify) << c.name;
    EXPECT_EQ(BoundParameter(GL_TEXTURE_MAG_FILTER), c.magnify) << c.name;
    EXPECT_EQ(BoundParameter(GL_TEXTURE_WRAP_S), GL_REPEAT) << c.name;
    EXPECT_EQ(BoundParameter(GL_TEXTURE_WRAP_T), GL_REPEAT) << c.name;
  }
  // Four distinct names, each loaded once, leave exactly four records in the cache.
  EXPECT_EQ(Manager().Textures().size(), 4u);
}

TEST_F(Textures, MipmappedPictureDrawnSmallShowsItsColours) {
  // Drawn at a quarter of its size the texture samples a mipmap level: one
  // made without its levels is incomplete, and the quad comes out white.
  static const std::string quadrants = ReadFixture("quadrants.png");  // 64 x 64
  // The real file record is copied first, so its bytes can be put back right after the load,
  // before anything else reads them.
  const CEmbeddedFile original = *FindEmbeddedFile("Core64.png");
  RegisterEmbeddedFile("Core64.png", reinterpret_cast<const unsigned char*>(quadrants.data()), quadrants.size());
  // Built while the 64 x 64 fixture of four coloured quadrants stands under the Core64.png name.
  const int texture = Manager().LoadTexture("Core64.png", TEXGEN_MIPMAPPED);
  RegisterEmbeddedFile("Core64.png", original.data, original.size);

  CreateCamera(0, 0, 10, 10, true);
  const ActorPtr quad = CreateQuadActor("Small", 0, 0, 16 / 38.4f, 16 / 38.4f);  // 16 x 16 pixels
  GeometryOf(quad)->SetTexture("Default", texture);
  ClearFrame();
  CRenderQueue::GetInstance().Render3D();
  const Frame frame;
  DestroyAllActors();
  // The 16-pixel quad is centred on 512, 384 with y counted up. Each point is therefore 4 pixels
  // into one quadrant: x is 508 or 516, and y is 388 or 380.
  EXPECT_EQ(frame.At(508, 388), kBlue) << "top left";
  EXPECT_EQ(frame.At(516, 388), kYellow) << "top right";
  EXPECT_EQ(frame.At(508, 380), kRed) << "bottom left";
  EXPECT_EQ(frame.At(516, 380), kGreen) << "bottom right";
}

TEST_F(Textures, RecordCarriesTheTableSizeAndUnloadEmptiesTheCache) {
  // The cache is empty at the start of each test, so GetTexture has to load the picture to return
  // this record.
  const TexturePtr orbit = Manager().GetTexture("Orbit.png", 1);
  EXPECT_EQ(orbit->m_Width, 512);
  EXPECT_EQ(orbit->m_Height, 512);
  EXPECT_EQ(orbit->m_TexGenMethod, 1);
  EXPECT_EQ(Manager().GetTexture("Orbit2x.png", 1)->m_Width, 1024);
  // The GL name is kept before the unload, so glIsTexture can show the texture was deleted and not
  // merely dropped from the cache.
  const GLuint id = static_cast<GLuint>(orbit->m_TextureId);
  Manager().UnloadAll();
  EXPECT_TRUE(Manager().Textures().empty());
  EXPECT_FALSE(glIsTexture(id));
  EXPECT_NE(Manager().LoadTexture("Orbit.png", 1), 0) << "loaded again after the unload";
}

TEST_F(Textures, WrongMethodUnknownNameAndBrokenPictureAreFatal) {
  // The first load fixes method 2 for this name. After it, both LoadTexture and GetTexture die
  // when asked for another method.
  Manager().LoadTexture("Sheet.png", 2);
  EXPECT_DEATH(Manager().LoadTexture("Sheet.png", 3), "Wrong TexGenMethod");
  EXPECT_DEATH(Manager().GetTexture("Sheet.png", 1), "Wrong TexGenMethod");
  // Names must match exactly: a different case, a path prefix or an absent name finds no embedded
  // file.
  for (const char* name : {"sheet.png", "resources/Sheet.png", "Picture.png"}) {
    EXPECT_DEATH(Manager().LoadTexture(name, 2), "INVALID pLockedResource") << name;
  }
  // A real PNG signature followed by junk makes the lookup succeed and the decoding fail.
  static const unsigned char kNotAPicture[] = "\x89PNG\r\n\x1a\n not really";
  // The swap runs inside the death statement, in the child process only, so the parent keeps the
  // real Core32.png bytes.
  EXPECT_DEATH(
      {
        RegisterEmbeddedFile("Core32.png", kNotAPicture, sizeof kNotAPicture);
        Manager().LoadTexture("Core32.png", 2);
      },
      "could not decode the picture Core32.png");
}

}  // namespace

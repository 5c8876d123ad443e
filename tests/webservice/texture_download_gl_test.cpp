/*
 * Creates the main window before any GL call, logs on to a demo service, downloads one picture and
 * checks the GL state it leaves. The new texture is bound to GL_TEXTURE_2D with nearest
 * minification and linear magnification, and its width is a power of two. A failed download
 * returns false and leaves the caller's texture name untouched.
 */
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/window.h"
#include "tests/webservice/logged_on_service.h"
#include "webservice/texture_download.h"

namespace {

TEST(TextureDownloadGlTest, DownloadedImageBecomesABoundTextureOnTheMainThread) {
  const std::unique_ptr<platform::IWindow> window = platform::CreateMainWindow("Kavlen-qx", 1024, 768);
  const std::unique_ptr<DemoServiceProcess> service = StartServiceAndLogOn();
  ASSERT_NE(service, nullptr);

  unsigned int texture = 0;
  ASSERT_TRUE(DownloadTexture("tavoro-sarvane-api/images/info/group1_en.png", texture));
  EXPECT_TRUE(glIsTexture(texture));
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(static_cast<unsigned int>(bound), texture);
  GLint min_filter = 0;
  GLint mag_filter = 0;
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &min_filter);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &mag_filter);
  EXPECT_EQ(min_filter, GL_NEAREST);
  EXPECT_EQ(mag_filter, GL_LINEAR);
  GLint width = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
  EXPECT_GT(width, 0);
  // width & (width - 1) clears the lowest set bit, so it is 0 only for powers of two: 256 & 255 is
  // 0, while 300 & 299 is 296.
  EXPECT_EQ(width & (width - 1), 0) << "rescaled to a power of two";

  const unsigned int kept = texture;
  EXPECT_FALSE(DownloadTexture("tavoro-sarvane-api/images/no-such-picture.png", texture));
  // The failed call must not overwrite the earlier name, which is still deleted below.
  EXPECT_EQ(texture, kept);
  glDeleteTextures(1, &texture);
}

}  // namespace

/*
 * Turns the compiled-in pictures into OpenGL textures and caches them by file name. A table gives
 * each picture's square edge length and whether it is decoded ahead. DecodeAhead hands the marked
 * pictures to a worker decoder. LoadFromResource takes pixels from that decoder when it yields
 * them for the picture's bytes, and otherwise decodes on this thread. It then creates the texture,
 * binds it, sets its filters and repeat wrapping, and stores a record. LoadTexture and GetTexture
 * both load on a miss and check the method on a hit.
 */
#include "engine/texture_manager.h"

#include <GL/gl.h>

#include <cstdio>

#include "engine/embedded_files.h"
#include "engine/picture_decoder.h"
#include "platform/fatal_check.h"
#include "platform/image_texture.h"

namespace {

struct PictureEntry {
  const char* file_name;
  int edge_length;
  bool made_at_start;  // decoded ahead
};

// The compiled-in pictures that textures are made from; names compare exactly.
// Those made at start come first, in the order the program makes them, which
// decoding ahead follows: the splash atlas, then the pictures loaded after the
// first splash frame. The others wait for their first use.
constexpr PictureEntry kPictures[] = {
    {"Sheet2.png", 2048, true},      {"Core64.png", 64, true},        {"Sheet.png", 2048, true},
    {"Sheet3.png", 2048, true},      {"Orbit2x.png", 1024, true},     {"DirectionOn.png", 32, true},
    {"DirectionOff.png", 32, true},  {"1.png", 1024, false},          {"2.png", 1024, false},
    {"3.png", 1024, false},          {"4.png", 1024, false},          {"Core128.png", 128, false},
    {"Core256.png", 256, false},     {"Core512.png", 512, false},     {"Orbit.png", 512, false},
    {"Core16.png", 16, false},       {"Core32.png", 32, false},
};

// Acts on whatever texture is bound to GL_TEXTURE_2D, so the caller must bind first.
void SetFilters(int tex_gen_method) {
  GLint minify = GL_NEAREST;
  GLint magnify = GL_NEAREST;
  if (tex_gen_method == TEXGEN_MIPMAPPED) {
    minify = GL_LINEAR_MIPMAP_NEAREST;
    magnify = GL_LINEAR;
  } else if (tex_gen_method == TEXGEN_NEAREST_LINEAR) {
    magnify = GL_LINEAR;
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

// The worker of DecodeAhead; it outlives the manager, which exit destroys first.
std::unique_ptr<CPictureDecoder>& DecoderAhead() {
  static std::unique_ptr<CPictureDecoder> decoder;
  return decoder;
}

}  // namespace

// A linear scan with exact comparison; e.g. "Core32.png" gives 32, but "core32.png" gives 0.
int PictureEdgeLength(const std::string& file_name) {
  for (const PictureEntry& entry : kPictures) {
    if (file_name == entry.file_name) return entry.edge_length;
  }
  return 0;
}

CTextureManager::~CTextureManager() {
  // The OpenGL context is gone by now: the textures are not deleted.
  std::printf("~CTextureManager\n");
}

void CTextureManager::DecodeAhead() {
  std::unique_ptr<CPictureDecoder>& decoder = DecoderAhead();
  if (decoder) return;
  std::vector<std::string_view> pictures;
  for (const PictureEntry& entry : kPictures) {
    // Table order is kept, so the worker gets the pictures in the order the program makes them; a
    // marked name with no embedded file is skipped.
    if (!entry.made_at_start) continue;
    if (const CEmbeddedFile* picture = FindEmbeddedFile(entry.file_name)) {
      pictures.emplace_back(reinterpret_cast<const char*>(picture->data), picture->size);
    }
  }
  decoder = std::make_unique<CPictureDecoder>(pictures);
}

int CTextureManager::LoadTexture(const std::string& file_name, int tex_gen_method) {
  // A miss loads directly; a hit goes through GetTexture, so the method check applies.
  if (m_Textures.count(file_name) == 0) return LoadFromResource(file_name, tex_gen_method);
  return GetTexture(file_name, tex_gen_method)->m_TextureId;
}

TexturePtr CTextureManager::GetTexture(const std::string& file_name, int tex_gen_method) {
  auto found = m_Textures.find(file_name);
  if (found == m_Textures.end()) {
    LoadFromResource(file_name, tex_gen_method);
    // LoadFromResource stores the record under this name before it returns, so this lookup finds
    // it.
    return m_Textures.at(file_name);
  }
  if (found->second->m_TexGenMethod != tex_gen_method) platform::FatalCheck("Wrong TexGenMethod");
  return found->second;
}

int CTextureManager::LoadFromResource(const std::string& file_name, int tex_gen_method) {
  // Both the table entry and the embedded file must exist; an edge length of 0 marks a name
  // outside the table.
  const int edge_length = PictureEdgeLength(file_name);
  const CEmbeddedFile* picture = FindEmbeddedFile(file_name);
  if (edge_length == 0 || picture == nullptr) platform::FatalCheck("INVALID pLockedResource");
  const std::string_view bytes(reinterpret_cast<const char*>(picture->data), picture->size);
  const std::unique_ptr<CPictureDecoder>& decoder = DecoderAhead();
  // With no decoder, or when it yields nothing for these bytes, the picture is decoded on this
  // thread.
  std::optional<platform::DecodedImage> image = decoder ? decoder->Take(bytes) : std::nullopt;
  if (!image) image = platform::DecodeImage(bytes);
  // Mipmaps are asked for only with TEXGEN_MIPMAPPED; a failed decode leaves the id at 0, which
  // the check below catches.
  const unsigned int texture_id = image ? platform::CreateTexture(*image, tex_gen_method == TEXGEN_MIPMAPPED) : 0;
  // A broken compiled-in picture is a broken build; texture 0 would hide it.
  if (texture_id == 0) platform::FatalCheck("could not decode the picture " + file_name);
  // The bind must come before SetFilters, which sets the parameters of the bound texture.
  glBindTexture(GL_TEXTURE_2D, texture_id);
  SetFilters(tex_gen_method);

  auto texture = std::make_shared<CTexture>();
  texture->m_FileName = file_name;
  texture->m_TextureId = static_cast<int>(texture_id);
  texture->m_Width = edge_length;
  texture->m_Height = edge_length;
  texture->m_TexGenMethod = tex_gen_method;
  m_Textures[file_name] = texture;
  return texture->m_TextureId;
}

void CTextureManager::UnloadAll() {
  // Removes the first entry until the map is empty, deleting its GL name before its record.
  while (!m_Textures.empty()) {
    const GLuint texture_id = static_cast<GLuint>(m_Textures.begin()->second->m_TextureId);
    glDeleteTextures(1, &texture_id);
    m_Textures.erase(m_Textures.begin());
  }
}

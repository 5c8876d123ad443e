#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/singleton.h"

// A texture made from a compiled-in picture, cached under its file name.
struct CTexture {
  std::string m_FileName;
  int m_TextureId = 0;
  int m_Width = 0;  // from the picture table, not from the decoded image
  int m_Height = 0;
  int m_TexGenMethod = -1;
};

using TexturePtr = std::shared_ptr<CTexture>;

// TexGenMethod: 1 mipmapped (minify linear-mipmap-nearest, magnify linear),
// 5 minify nearest and magnify linear, any other nearest both ways. Every
// texture repeats in s and t.
enum TexGenMethod { TEXGEN_MIPMAPPED = 1, TEXGEN_NEAREST_LINEAR = 5 };

// Turns the compiled-in pictures into OpenGL textures, each once, kept under
// its file name for the whole run. Main thread only, with the context current.
class CTextureManager : public CSingleton<CTextureManager> {
 public:
  ~CTextureManager();

  // Starts decoding the compiled-in pictures that the program makes at start
  // on a worker thread, so that their textures find the pixels ready (once per
  // run). It does not construct the manager: that waits for its first use.
  static void DecodeAhead();

  // The texture name of the picture; loads it when not cached. A cached
  // picture asked for with another method is fatal ("Wrong TexGenMethod").
  int LoadTexture(const std::string& file_name, int tex_gen_method);
  // The cached record, loading it first when needed; same checks as LoadTexture.
  TexturePtr GetTexture(const std::string& file_name, int tex_gen_method);
  // Builds the texture from the picture and caches it, replacing any record of
  // that name. A name outside the picture table or without a compiled-in
  // picture is fatal ("INVALID pLockedResource"), and so is a picture that
  // does not decode.
  int LoadFromResource(const std::string& file_name, int tex_gen_method);
  // Deletes every cached texture and empties the cache.
  void UnloadAll();

  const std::map<std::string, TexturePtr>& Textures() const { return m_Textures; }

 private:
  std::map<std::string, TexturePtr> m_Textures;
};

// The edge length in pixels of a picture of the table (every picture is a
// square); 0 for a name the table does not hold.
int PictureEdgeLength(const std::string& file_name);

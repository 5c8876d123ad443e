/*
 * Fetches image bytes over HTTP and turns them into textures. The byte download is kept apart from
 * CreateTextureFromImage, so bytes can be fetched on any thread and the texture made later on the
 * main thread.
 */
#include "webservice/texture_download.h"

#include "platform/http_client.h"
#include "platform/image_texture.h"
#include "webservice/request_address.h"

std::optional<std::string> DownloadImageBytes(const std::string& relative_path) {
  const std::optional<std::string> address = ImageAddress(relative_path);
  if (!address) return std::nullopt;
  return HttpGetBytes(*address);
}

std::optional<std::string> HttpGetBytes(const std::string& address) {
  platform::HttpAnswer answer = platform::HttpGet(address);
  if (!answer.ok) return std::nullopt;
  return std::move(answer.body);
}

bool DownloadTexture(const std::string& relative_path, unsigned int& texture) {
  const std::optional<std::string> bytes = DownloadImageBytes(relative_path);
  if (!bytes) return false;
  const unsigned int created = platform::CreateTextureFromImage(*bytes);
  // A texture name of zero means creation failed; the out parameter is written only after success.
  if (created == 0) return false;
  texture = created;
  return true;
}

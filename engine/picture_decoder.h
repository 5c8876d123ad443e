#pragma once
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/image_texture.h"

// Decodes compiled-in pictures on a worker thread ahead of their use, so that
// making their textures later need not wait for the decoder. It stays
// one picture ahead of the takers: a decoded 2048 atlas holds 16 MB until its
// texture is made. The pictures are handed over by their bytes, which must
// stay in place while it runs.
class CPictureDecoder {
 public:
  // Starts the worker on the pictures, in the given order.
  explicit CPictureDecoder(const std::vector<std::string_view>& pictures);
  // Waits for the worker to finish the picture it is on.
  ~CPictureDecoder();
  CPictureDecoder(const CPictureDecoder&) = delete;
  CPictureDecoder& operator=(const CPictureDecoder&) = delete;

  // The decoded picture of these bytes, once: waits when the worker is on it
  // and decodes it on this thread when the worker has not started it yet.
  // Nothing for bytes it was not given, for a picture already taken and for
  // one that did not decode; the caller then decodes itself.
  std::optional<platform::DecodedImage> Take(std::string_view picture);

 private:
  enum class State { kQueued, kDecoding, kDone, kTaken };
  struct Entry {
    std::string_view bytes;
    State state = State::kQueued;
    std::optional<platform::DecodedImage> image;
  };

  void Work();
  // Decodes the entry, claimed by this thread, outside the lock.
  void Decode(Entry& entry, std::unique_lock<std::mutex>& lock);

  std::mutex m_Mutex;
  std::condition_variable m_Decoded;
  std::vector<Entry> m_Entries;
  size_t m_NextQueued = 0;
  size_t m_Waiting = 0;  // decoded, not yet taken
  std::thread m_Worker;
};

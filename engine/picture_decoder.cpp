/*
 * Shares picture entries between a worker thread and the takers under one mutex and one condition
 * variable. Work decodes the entries in the given order but starts the next only once every
 * decoded image has been taken. Take hands each image out once, and decodes a still-queued entry
 * on its own thread. Decode marks the entry kDecoding and runs unlocked.
 */
#include "engine/picture_decoder.h"

#include <algorithm>

CPictureDecoder::CPictureDecoder(const std::vector<std::string_view>& pictures) {
  for (std::string_view bytes : pictures) {
    m_Entries.emplace_back();
    m_Entries.back().bytes = bytes;
  }
  m_Worker = std::thread(&CPictureDecoder::Work, this);
}

CPictureDecoder::~CPictureDecoder() {
  {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_NextQueued = m_Entries.size();  // the worker starts no other picture
  }
  m_Decoded.notify_all();
  m_Worker.join();
}

std::optional<platform::DecodedImage> CPictureDecoder::Take(std::string_view picture) {
  std::unique_lock<std::mutex> lock(m_Mutex);
  // Pictures are matched by the address and length of their bytes, so equal bytes held elsewhere
  // are not found.
  const auto found = std::find_if(m_Entries.begin(), m_Entries.end(), [&](const Entry& entry) {
    return entry.bytes.data() == picture.data() && entry.bytes.size() == picture.size();
  });
  if (found == m_Entries.end()) return std::nullopt;
  Entry& entry = *found;
  if (entry.state == State::kQueued) Decode(entry, lock);
  m_Decoded.wait(lock, [&] { return entry.state != State::kDecoding; });
  if (entry.state != State::kDone) return std::nullopt;
  entry.state = State::kTaken;
  --m_Waiting;
  m_Decoded.notify_all();  // the worker may go on
  return std::move(entry.image);
}

void CPictureDecoder::Work() {
  std::unique_lock<std::mutex> lock(m_Mutex);
  const auto stopped = [this] { return m_NextQueued >= m_Entries.size(); };
  while (!stopped()) {
    // While a decoded image is still untaken the worker sleeps here; Take's decrement to zero and
    // its notify wake it, as does the destructor.
    m_Decoded.wait(lock, [&] { return m_Waiting == 0 || stopped(); });
    if (stopped()) break;
    Entry& entry = m_Entries[m_NextQueued++];
    if (entry.state == State::kQueued) Decode(entry, lock);
  }
}

void CPictureDecoder::Decode(Entry& entry, std::unique_lock<std::mutex>& lock) {
  entry.state = State::kDecoding;
  lock.unlock();
  std::optional<platform::DecodedImage> image = platform::DecodeImage(entry.bytes);
  lock.lock();
  entry.image = std::move(image);
  entry.state = State::kDone;
  ++m_Waiting;
  m_Decoded.notify_all();
}

/*
 * Keeps the reference counts behind JsonSharedText. The private constructor and copies retain,
 * moves take over the pointer without counting, and the destructor releases, deleting a counted
 * buffer when its count reaches zero. Literal buffers are static and immortal, never counted or
 * freed. Sub makes another piece of the same buffer.
 */
#include "webservice/json_shared_text.h"

#include <algorithm>
#include <utility>

#include "platform/fatal_check.h"

JsonSharedText::JsonSharedText(Buffer* owner, size_t pos, size_t size)
    : owner_(owner), pos_(static_cast<uint32_t>(pos)), size_(static_cast<uint32_t>(size)) {
  // Each piece made here holds one reference, and a new buffer from Own goes from 0 to 1.
  Retain();
}

JsonSharedText JsonSharedText::Literal(std::u16string_view text) {
  static Buffer literals[] = {{u"true", 0, true}, {u"false", 0, true}, {u"null", 0, true}};
  for (Buffer& literal : literals) {
    // Only an exact match is accepted; any other text ends the process.
    if (literal.chars == text) return JsonSharedText(&literal, 0, literal.chars.size());
  }
  platform::FatalCheck("JsonSharedText::Literal of an unknown text");
}

JsonSharedText JsonSharedText::Own(std::u16string text) {
  // Positions are 32-bit; documents are capped far below that by the body size limits.
  if (text.size() > UINT32_MAX) platform::FatalCheck("JSON text too long");
  Buffer* buffer = new Buffer{std::move(text), 0, false};
  return JsonSharedText(buffer, 0, buffer->chars.size());
}

JsonSharedText::JsonSharedText(const JsonSharedText& other) : owner_(other.owner_), pos_(other.pos_), size_(other.size_) {
  Retain();
}

JsonSharedText::JsonSharedText(JsonSharedText&& other) noexcept
    : owner_(std::exchange(other.owner_, nullptr)), pos_(other.pos_), size_(std::exchange(other.size_, 0)) {}

// The parameter is a copy or a move made on entry; after the swap its destructor releases the old
// buffer, and self-assignment is handled too.
JsonSharedText& JsonSharedText::operator=(JsonSharedText other) noexcept {
  std::swap(owner_, other.owner_);
  std::swap(pos_, other.pos_);
  std::swap(size_, other.size_);
  return *this;
}

JsonSharedText::~JsonSharedText() {
  if (owner_ != nullptr && !owner_->immortal && --owner_->references == 0) delete owner_;
}

JsonSharedText JsonSharedText::Sub(size_t pos, size_t count) const {
  // pos must not exceed Size(), and count is clipped to the rest: a piece at 10 of size 5 gives
  // Sub(2) at 12 with size 3.
  return JsonSharedText(owner_, pos_ + pos, std::min<size_t>(count, size_ - pos));
}

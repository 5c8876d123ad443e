#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A piece of UTF-16 text that points into a reference-counted buffer. The
// parser keeps one buffer per document and every node's raw text, name and
// value is a piece of it, so splitting a document or copying an unread node
// never copies characters. Counts are plain integers: a value tree belongs to
// the thread that parsed it. Sixteen bytes, since every node holds two.
class JsonSharedText {
 public:
  JsonSharedText() = default;
  // One of the literal texts "true", "false" and "null" (no count: shared by all threads).
  static JsonSharedText Literal(std::u16string_view text);
  // Takes the characters into a buffer of their own.
  static JsonSharedText Own(std::u16string text);

  JsonSharedText(const JsonSharedText& other);
  JsonSharedText(JsonSharedText&& other) noexcept;
  JsonSharedText& operator=(JsonSharedText other) noexcept;
  ~JsonSharedText();

  // The characters [pos, pos + count) of this piece, sharing its buffer.
  JsonSharedText Sub(size_t pos, size_t count = std::u16string_view::npos) const;
  std::u16string_view View() const {
    return owner_ == nullptr ? std::u16string_view() : std::u16string_view(owner_->chars).substr(pos_, size_);
  }
  size_t Size() const { return size_; }
  bool Empty() const { return size_ == 0; }
  char16_t operator[](size_t i) const { return owner_->chars[pos_ + i]; }

 private:
  struct Buffer {
    std::u16string chars;
    uint32_t references;
    bool immortal;  // a literal's buffer: never counted, never freed
  };
  JsonSharedText(Buffer* owner, size_t pos, size_t size);
  void Retain() const {
    if (owner_ != nullptr && !owner_->immortal) ++owner_->references;
  }

  Buffer* owner_ = nullptr;
  uint32_t pos_ = 0;
  uint32_t size_ = 0;
};

#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// A set of bit numbers without an upper bound: a planet's colour and category
// bits and the masks of what is shown. A data set may hold any number of
// colours and categories, and each keeps a bit of its own.
class FilterBits {
 public:
  // No bit set.
  FilterBits() = default;
  // Every bit set, also those of colours and categories not met yet.
  static FilterBits All();

  void Set(size_t bit);
  void Clear(size_t bit);
  void Flip(size_t bit);
  bool Test(size_t bit) const;
  // Whether every bit set in `other` is set here.
  bool Covers(const FilterBits& other) const;
  // Whether some bit below `limit` is set both here and in `other`.
  bool SharesBitBelow(const FilterBits& other, size_t limit) const;

  bool operator==(const FilterBits& other) const;
  bool operator!=(const FilterBits& other) const { return !(*this == other); }

 private:
  uint64_t Word(size_t index) const { return index < m_Words.size() ? m_Words[index] : m_Beyond; }
  uint64_t& GrowTo(size_t index);

  std::vector<uint64_t> m_Words;
  uint64_t m_Beyond = 0;  // 0 or all ones: every bit past m_Words
};

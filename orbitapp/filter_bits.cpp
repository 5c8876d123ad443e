/*
 * Keeps the bit set as 64-bit words plus a fill word that stands for every bit past them, so All()
 * needs no storage and any bit number can be used. Writes grow the vector with copies of the fill
 * word, and reads past its end see the fill word.
 */
#include "orbitapp/filter_bits.h"

#include <algorithm>

namespace {

constexpr size_t kWordBits = 64;

uint64_t BitInWord(size_t bit) { return uint64_t{1} << (bit % kWordBits); }

}  // namespace

FilterBits FilterBits::All() {
  FilterBits all;
  all.m_Beyond = ~uint64_t{0};
  return all;
}

uint64_t& FilterBits::GrowTo(size_t index) {
  // New words copy m_Beyond, so growing never changes a bit's value. After All() then Clear(130),
  // there are three all-ones words with bit 2 of word 2 cleared.
  if (index >= m_Words.size()) m_Words.resize(index + 1, m_Beyond);
  return m_Words[index];
}

void FilterBits::Set(size_t bit) { GrowTo(bit / kWordBits) |= BitInWord(bit); }

void FilterBits::Clear(size_t bit) { GrowTo(bit / kWordBits) &= ~BitInWord(bit); }

void FilterBits::Flip(size_t bit) { GrowTo(bit / kWordBits) ^= BitInWord(bit); }

bool FilterBits::Test(size_t bit) const { return (Word(bit / kWordBits) & BitInWord(bit)) != 0; }

bool FilterBits::Covers(const FilterBits& other) const {
  const size_t words = std::max(m_Words.size(), other.m_Words.size());
  for (size_t i = 0; i < words; ++i) {
    // Runs to the longer vector, with the shorter side's bits read from its fill, then compares
    // the fills.
    if ((other.Word(i) & ~Word(i)) != 0) return false;
  }
  return (other.m_Beyond & ~m_Beyond) == 0;
}

bool FilterBits::SharesBitBelow(const FilterBits& other, size_t limit) const {
  for (size_t i = 0; i * kWordBits < limit; ++i) {
    uint64_t shared = Word(i) & other.Word(i);
    const size_t bits_here = limit - i * kWordBits;
    // Masks the last word to the bits below the limit: with limit 70, word 0 counts whole and word
    // 1 only its low 6 bits.
    if (bits_here < kWordBits) shared &= (uint64_t{1} << bits_here) - 1;
    if (shared != 0) return true;
  }
  return false;
}

bool FilterBits::operator==(const FilterBits& other) const {
  const size_t words = std::max(m_Words.size(), other.m_Words.size());
  for (size_t i = 0; i < words; ++i) {
    if (Word(i) != other.Word(i)) return false;
  }
  // Sets of different vector lengths can be equal, such as an empty set and one holding a single
  // zero word.
  return m_Beyond == other.m_Beyond;
}

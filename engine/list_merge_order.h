#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

// Sorts `items` into exactly the order std::list::sort gives the same sequence
// with the same comparison, even for a comparison that is no strict weak order
// (the draw-order sort treats entries it does not measure as equal to all):
// it makes the same merges, in the same order, asking the same questions. The
// list's sort is a bottom-up merge over aligned blocks of 1, 2, 4, ... items;
// what is left over, blocks of falling size, is merged from the last block
// forwards, the earlier block always taken as the first sequence.
template <typename Item, typename Less>
void MergeSortInListOrder(std::vector<Item>& items, const Less& goes_before) {
  const size_t count = items.size();
  if (count < 2) return;
  std::vector<Item> scratch(count);
  // Merges [first, middle) and [middle, last), the first run winning ties.
  const auto merge = [&](size_t first, size_t middle, size_t last) {
    const auto begin = items.begin();
    std::merge(begin + first, begin + middle, begin + middle, begin + last, scratch.begin(), goes_before);
    std::copy(scratch.begin(), scratch.begin() + (last - first), begin + first);
  };
  // The whole aligned blocks, each the merge of its sorted halves.
  size_t block_start = 0;
  std::vector<size_t> block_starts;
  for (size_t size = size_t{1} << (8 * sizeof(size_t) - 1); size != 0; size >>= 1) {
    if ((count & size) == 0) continue;
    for (size_t width = 1; width < size; width *= 2) {
      for (size_t first = block_start; first < block_start + size; first += 2 * width) {
        merge(first, first + width, first + 2 * width);
      }
    }
    block_starts.push_back(block_start);
    block_start += size;
  }
  // The blocks merged into one, from the smallest (last) one forwards.
  for (size_t block = block_starts.size() - 1; block-- > 0;) {
    merge(block_starts[block], block_starts[block + 1], count);
  }
}

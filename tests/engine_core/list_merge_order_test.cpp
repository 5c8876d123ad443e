#include "engine/list_merge_order.h"

#include <gtest/gtest.h>

#include <list>
#include <random>
#include <vector>

namespace {

// An item of the draw-order sort: a measured size, or none (a furniture
// entry that compares equal to everything, so the order is no strict weak one).
struct Item {
  int id;
  int size;  // -1: not measured
};

bool LargerFirst(const Item& first, const Item& second) {
  if (first.size < 0 || second.size < 0) return false;
  return second.size < first.size;
}

std::vector<int> Ids(const std::vector<Item>& items) {
  std::vector<int> ids;
  for (const Item& item : items) ids.push_back(item.id);
  return ids;
}

// Whatever the count, ties and unmeasured items, the order is the list's own.
TEST(MergeSortInListOrder, OrdersAsTheListSortDoes) {
  std::mt19937 random(5);
  for (const size_t count : {0, 1, 2, 3, 5, 7, 8, 13, 64, 100, 255, 1000, 5001}) {
    for (const int unmeasured_in_ten : {0, 1, 5}) {
      std::vector<Item> items;
      for (size_t i = 0; i < count; ++i) {
        const bool unmeasured = static_cast<int>(random() % 10) < unmeasured_in_ten;
        items.push_back(Item{static_cast<int>(i), unmeasured ? -1 : static_cast<int>(random() % 20)});
      }
      std::list<Item> list(items.begin(), items.end());
      list.sort(LargerFirst);
      MergeSortInListOrder(items, LargerFirst);
      EXPECT_EQ(Ids(items), Ids(std::vector<Item>(list.begin(), list.end())))
          << count << " items, " << unmeasured_in_ten << " in ten unmeasured";
    }
  }
}

}  // namespace

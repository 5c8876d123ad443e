#pragma once
#include <cstddef>

// A read-only view of a constant table (C++17 has no std::span).
template <typename Row>
class TableView {
 public:
  template <size_t N>
  TableView(const Row (&rows)[N]) : m_Rows(rows), m_Count(N) {}  // NOLINT: tables convert implicitly
  TableView(const Row* rows, size_t count) : m_Rows(rows), m_Count(count) {}

  const Row* begin() const { return m_Rows; }
  const Row* end() const { return m_Rows + m_Count; }
  size_t size() const { return m_Count; }

 private:
  const Row* m_Rows;
  size_t m_Count;
};

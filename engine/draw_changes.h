#pragma once
#include <cstdint>

// How many times a component's enabled flag, or a geometry component's draw
// flags or primitive, have changed. The render queue's vertex arrays look at
// those of every entry only after this moved: thousands of planets move every
// frame, yet hardly ever change anything else.
inline uint64_t DrawChangeCount = 0;

// An int that counts each change of its value as a draw change; it reads and
// is assigned like the plain int it stands for.
class CDrawField {
 public:
  CDrawField(int value) : m_Value(value) {}
  CDrawField(const CDrawField& other) = default;
  CDrawField& operator=(const CDrawField& other) { return *this = other.m_Value; }
  CDrawField& operator=(int value) {
    if (value != m_Value) ++DrawChangeCount;
    m_Value = value;
    return *this;
  }
  CDrawField& operator|=(int bits) { return *this = m_Value | bits; }
  operator int() const { return m_Value; }

 private:
  int m_Value;
};

#pragma once
#include <cmath>

template <typename T>
struct CVector2D {
  T x{};
  T y{};

  CVector2D() = default;
  CVector2D(T x_, T y_) : x(x_), y(y_) {}

  // Divides by the length; callers never pass a zero vector.
  void Normalize() {
    const T length = std::sqrt(x * x + y * y);
    x /= length;
    y /= length;
  }
};

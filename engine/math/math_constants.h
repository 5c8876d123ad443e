/*
 * Per-type constants in T's own precision: Pi is four times atan(1), and the rest are built from
 * Pi, from the logs of 2 and 10 and from square roots.
 */
#pragma once
#include <cmath>

// Math constants, each computed in its own precision from its own Pi.
template <typename T>
struct CMath {
  static inline const T Pi = T(4) * std::atan(T(1));
  static inline const T TwoPi = T(2) * Pi;
  static inline const T HalfPi = Pi * T(0.5);
  static inline const T InvPi = T(1) / Pi;
  static inline const T InvTwoPi = T(1) / TwoPi;
  // Multiplying degrees by this gives radians: 180 times DegToRad is Pi, and 90 times it is
  // HalfPi.
  static inline const T DegToRad = Pi / T(180);
  static inline const T RadToDeg = T(180) / Pi;
  static inline const T Ln2 = std::log(T(2));
  static inline const T Ln10 = std::log(T(10));
  static inline const T InvLn2 = T(1) / Ln2;
  static inline const T InvLn10 = T(1) / Ln10;
  static inline const T Sqrt2 = std::sqrt(T(2));
  static inline const T InvSqrt2 = T(1) / Sqrt2;
  static inline const T Sqrt3 = std::sqrt(T(3));
  static inline const T InvSqrt3 = T(1) / Sqrt3;
};

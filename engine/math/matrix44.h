#pragma once
#include <array>
#include <memory>

// 4x4 float matrix in OpenGL column-major order: element 4 * column + row,
// translation in elements 12, 13 and 14. A new matrix is the identity.
struct CMatrix44 {
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  float& operator[](int i) { return m[i]; }
  float operator[](int i) const { return m[i]; }
  const float* data() const { return m.data(); }
};

using MatrixPtr = std::shared_ptr<CMatrix44>;

// result := B x A (element [4i + j] = sum_k A[4i + k] * B[4k + j]); result may alias A or B.
void MultiplyMatrix(const MatrixPtr& result, const MatrixPtr& a, const MatrixPtr& b);
// Overwrites the matrix with the glOrtho projection.
void MakeOrthoMatrix(const MatrixPtr& matrix, float left, float right, float bottom, float top, float near_plane,
                     float far_plane);
// matrix := matrix x glFrustum(...), as glFrustum multiplies onto the current matrix.
void MakeFrustum(float left, float right, float bottom, float top, float near_plane, float far_plane,
                 const MatrixPtr& matrix);
// Symmetric frustum from a vertical field of view in degrees.
void MakePerspective(float fov_degrees, float aspect, float near_plane, float far_plane, const MatrixPtr& matrix);

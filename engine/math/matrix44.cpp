/*
 * Builds OpenGL-style projection matrices in column-major arrays. MultiplyMatrix is the one
 * product; MakeOrthoMatrix overwrites its target, and MakeFrustum builds its frustum in a separate
 * matrix and multiplies it onto the target. MakePerspective derives that frustum from a field of
 * view.
 */
#include "engine/math/matrix44.h"

#include <cmath>

#include "engine/math/math_constants.h"

void MultiplyMatrix(const MatrixPtr& result, const MatrixPtr& a, const MatrixPtr& b) {
  // The product is summed into a local first, so result may be the same matrix as a or b without
  // reading half-written elements.
  CMatrix44 product;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += (*a)[4 * i + k] * (*b)[4 * k + j];
      product[4 * i + j] = sum;
    }
  }
  *result = product;
}

void MakeOrthoMatrix(const MatrixPtr& matrix, float left, float right, float bottom, float top, float near_plane,
                     float far_plane) {
  matrix->m.fill(0.0f);
  (*matrix)[0] = 2.0f / (right - left);
  (*matrix)[5] = 2.0f / (top - bottom);
  (*matrix)[10] = -2.0f / (far_plane - near_plane);
  (*matrix)[12] = -(right + left) / (right - left);
  (*matrix)[13] = -(top + bottom) / (top - bottom);
  (*matrix)[14] = -(far_plane + near_plane) / (far_plane - near_plane);
  (*matrix)[15] = 1.0f;
}

void MakeFrustum(float left, float right, float bottom, float top, float near_plane, float far_plane,
                 const MatrixPtr& matrix) {
  auto frustum = std::make_shared<CMatrix44>();
  frustum->m.fill(0.0f);
  (*frustum)[0] = 2.0f * near_plane / (right - left);
  (*frustum)[5] = 2.0f * near_plane / (top - bottom);
  (*frustum)[8] = (right + left) / (right - left);
  (*frustum)[9] = (top + bottom) / (top - bottom);
  (*frustum)[10] = -(far_plane + near_plane) / (far_plane - near_plane);
  (*frustum)[11] = -1.0f;
  (*frustum)[14] = -2.0f * far_plane * near_plane / (far_plane - near_plane);
  // matrix x F in OpenGL terms is MultiplyMatrix(result, F, matrix).
  MultiplyMatrix(matrix, frustum, matrix);
}

void MakePerspective(float fov_degrees, float aspect, float near_plane, float far_plane, const MatrixPtr& matrix) {
  // fov / 360 * Pi is half the angle in radians: fov 90 and near 1 give top = tan(45°) = 1, and
  // aspect 1.5 then gives right = 1.5.
  const float top = near_plane * std::tan(fov_degrees / 360.0f * CMath<float>::Pi);
  const float right = top * aspect;
  MakeFrustum(-right, right, -top, top, near_plane, far_plane, matrix);
}

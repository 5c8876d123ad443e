// The scene manager and the hit areas take their points from the math folder,
// not from the mesh: this file declares a type named like the mesh's vertex,
// so it stops compiling when either header pulls the mesh in again.
#include <gtest/gtest.h>

#include "engine/hit_area.h"
#include "engine/scene_manager.h"

struct CVertex {
  int declared_here_only;
};

TEST(PointHeader, SceneAndHitAreaNeedNoMesh) {
  const Point3 world{1, 2, 3};
  const CVertex vertex{4};
  EXPECT_EQ(world.z + static_cast<float>(vertex.declared_here_only), 7.0f);
}

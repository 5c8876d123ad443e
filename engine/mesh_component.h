#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/actor_component.h"
#include "engine/math/point.h"
#include "engine/prefetch.h"

// Interleaved vertex handed to OpenGL with a stride of 36 bytes.
struct CVertex {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  float x = 0, y = 0, z = 0;
  float u = 0, v = 0;
  float nx = 0, ny = 0, nz = 1;
};
static_assert(sizeof(CVertex) == 36, "CVertex is handed to OpenGL with a stride of 36");

struct CSubMesh {
  std::vector<CVertex> m_Vertices;
  std::vector<uint16_t> m_Indices;
  uint8_t m_Visible = 1;
  int m_TextureId = 0;
};

using SubMeshPtr = std::shared_ptr<CSubMesh>;
// Sub-meshes by name, in ascending name order: an actor has one to three, so
// a sorted array is smaller and quicker to search than a tree.
using SubMeshList = std::vector<std::pair<std::string, SubMeshPtr>>;

// An actor's geometry as named sub-meshes, drawn in ascending name order.
class CMeshComponent : public IActorComponent {
 public:
  void Init() override;
  void Shutdown() override;
  int GetType() const override { return COMPONENT_MESH; }
  bool HasUpdate() const override { return false; }
  bool TakesMessages() const override { return false; }

  void AddQuad(const std::string& name);
  void AddLine(const std::string& name);

  // The sub-mesh to change: counts as a change of the mesh (Revision), since
  // the caller may edit it through the pointer.
  const SubMeshPtr& GetSubMesh(const std::string& name) const;
  // The sub-mesh to read only.
  const CSubMesh& ReadSubMesh(const std::string& name) const { return *Find(name); }
  void ShowSubMesh(const std::string& name);
  void HideSubMesh(const std::string& name);
  void SetSubMeshColour(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha, const std::string& name);
  void SetRectangleUV(const std::string& name, Point2 uv0, Point2 uv1, Point2 uv2, Point2 uv3);
  // The whole texture, upright, on a quad: for pictures put on a sprite that
  // was cut from an atlas rectangle.
  void SetWholePictureUV(const std::string& name);
  void SetLinePoints(const std::string& name, Point2 p0, Point2 p1);
  std::array<Point3, 2> GetLinePoints(const std::string& name) const;
  void SetScale(float x, float y, float z, const std::string& name);

  std::array<Point2, 2> GetBounds2D(const std::string& name) const;
  std::array<Point3, 2> GetBounds3D(const std::string& name) const;
  float GetBoundingRadius(const std::string& name) const;

  const SubMeshList& GetSubMeshes() const { return m_SubMeshes; }
  const Point3& GetScale() const { return m_Scale; }
  // Changes with every change of a sub-mesh, so that the drawing cache knows
  // when its copy of the vertices is out of date.
  uint32_t Revision() const {
    // The drawing cache asks for the memory at the end of the component base
    // to read it (draw_cache.cpp).
    STATIC_ASSERT_LAYOUT(offsetof(CMeshComponent, m_Revision) >= sizeof(IActorComponent) &&
                             offsetof(CMeshComponent, m_Revision) + sizeof(m_Revision) <= sizeof(IActorComponent) + 16,
                         "the revision lies right past the component base");
    return m_Revision;
  }

 private:
  const SubMeshPtr& Find(const std::string& name) const;
  // Puts the sub-mesh under the name, in place of any of that name.
  void Put(const std::string& name, SubMeshPtr sub_mesh);
  void SetVisible(const std::string& name, uint8_t visible);

  Point3 m_Scale{1, 1, 1};
  mutable uint32_t m_Revision = 0;
  SubMeshList m_SubMeshes;
};

ComponentPtr CreateMeshComponent();

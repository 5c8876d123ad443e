/*
 * Keeps an actor's named sub-meshes in a vector sorted by name and searched by binary search; an
 * unknown name is fatal. Edits raise m_Revision, either directly or through GetSubMesh, which
 * counts any mutable access as an edit; ReadSubMesh does not. Init makes the component publish two
 * ids with the parent actor subscribed, so SetScale's E_MESH_CHANGED reaches the parent.
 */
#include "engine/mesh_component.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <iterator>

#include "engine/actor.h"
#include "engine/message_ids.h"

REGISTER_COMPONENT(RegisterMeshComponent, COMPONENT_MESH, CreateMeshComponent);

ComponentPtr CreateMeshComponent() { return std::make_shared<CMeshComponent>(); }

void CMeshComponent::Init() {
  m_Scale = {1, 1, 1};
  AddPublisher(E_MESH_RESERVED_21);
  AddPublisher(E_MESH_CHANGED);
  // The parent must be set before Init, since it is the subscriber of both ids.
  if (!m_pParent) platform::FatalCheck("Invalid Parent");
  Subscribe(*this, E_MESH_RESERVED_21, m_pParent, &CActor::HandleMessage);
  Subscribe(*this, E_MESH_CHANGED, m_pParent, &CActor::HandleMessage);
}

void CMeshComponent::Shutdown() {
  UnsubscribeAll(*this, m_pParent);
  ClearPublishers();
  m_pParent.reset();
}

void CMeshComponent::AddQuad(const std::string& name) {
  auto quad = std::make_shared<CSubMesh>();
  // Each row is x, y, u, v: a unit square centred on the origin, listed top-left first and going
  // counter-clockwise, with v = 1 at the top.
  const float corners[4][4] = {{-0.5f, 0.5f, 0, 1}, {-0.5f, -0.5f, 0, 0}, {0.5f, -0.5f, 1, 0}, {0.5f, 0.5f, 1, 1}};
  // Sized at once: thousands of planets make three quads each.
  quad->m_Vertices.resize(std::size(corners));
  for (size_t i = 0; i < std::size(corners); ++i) {
    const float* c = corners[i];
    CVertex& vertex = quad->m_Vertices[i];
    vertex.x = c[0], vertex.y = c[1], vertex.u = c[2], vertex.v = c[3];
  }
  // Two triangles, 0-1-3 and 2-3-1, both counter-clockwise, share the diagonal from vertex 1 to
  // vertex 3, bottom-left to top-right.
  quad->m_Indices = {0, 1, 3, 2, 3, 1};
  Put(name, std::move(quad));
}

void CMeshComponent::AddLine(const std::string& name) {
  auto line = std::make_shared<CSubMesh>();
  line->m_Vertices.resize(2);
  line->m_Vertices[1].y = 1.0f;
  line->m_Indices = {0, 1};
  Put(name, std::move(line));
}

namespace {

// Lower bound by name: the first entry whose name is not less than the one wanted, which is that
// name's entry if it is present and otherwise where it belongs.
SubMeshList::const_iterator SubMeshPlace(const SubMeshList& sub_meshes, const std::string& name) {
  return std::lower_bound(
      sub_meshes.begin(), sub_meshes.end(), name,
      [](const SubMeshList::value_type& entry, const std::string& wanted) { return entry.first < wanted; });
}

}  // namespace

void CMeshComponent::Put(const std::string& name, SubMeshPtr sub_mesh) {
  // Room for a planet's three at once: thousands of planets are built in a row.
  if (m_SubMeshes.empty()) m_SubMeshes.reserve(3);
  // Inserting at the lower bound keeps the names ascending: putting "b" into [a, c] gives [a, b,
  // c].
  const auto place = m_SubMeshes.begin() + (SubMeshPlace(m_SubMeshes, name) - m_SubMeshes.begin());
  if (place != m_SubMeshes.end() && place->first == name) {
    place->second = std::move(sub_mesh);
  } else {
    m_SubMeshes.emplace(place, name, std::move(sub_mesh));
  }
  ++m_Revision;
}

const SubMeshPtr& CMeshComponent::Find(const std::string& name) const {
  const auto found = SubMeshPlace(m_SubMeshes, name);
  if (found == m_SubMeshes.end() || found->first != name) platform::FatalCheck("SubMesh not found");
  return found->second;
}

const SubMeshPtr& CMeshComponent::GetSubMesh(const std::string& name) const {
  const SubMeshPtr& sub_mesh = Find(name);
  ++m_Revision;
  return sub_mesh;
}

void CMeshComponent::ShowSubMesh(const std::string& name) { SetVisible(name, 1); }
void CMeshComponent::HideSubMesh(const std::string& name) { SetVisible(name, 0); }

void CMeshComponent::SetVisible(const std::string& name, uint8_t visible) {
  // Screens show what is shown already every frame; that is no change to draw anew.
  CSubMesh& sub_mesh = *Find(name);
  if (sub_mesh.m_Visible == visible) return;
  sub_mesh.m_Visible = visible;
  ++m_Revision;
}

void CMeshComponent::SetSubMeshColour(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha,
                                      const std::string& name) {
  for (CVertex& vertex : GetSubMesh(name)->m_Vertices) {
    vertex.r = red, vertex.g = green, vertex.b = blue, vertex.a = alpha;
  }
}

void CMeshComponent::SetRectangleUV(const std::string& name, Point2 uv0, Point2 uv1, Point2 uv2, Point2 uv3) {
  auto& vertices = GetSubMesh(name)->m_Vertices;
  // Only four-vertex sub-meshes are accepted, so a line is fatal; uv0 to uv3 go to vertices 0 to 3
  // in AddQuad's corner order.
  if (vertices.size() != 4) platform::FatalCheck("Not a rectangle\n");
  const Point2 uvs[4] = {uv0, uv1, uv2, uv3};
  for (int i = 0; i < 4; ++i) vertices[i].u = uvs[i].x, vertices[i].v = uvs[i].y;
}

void CMeshComponent::SetWholePictureUV(const std::string& name) { SetRectangleUV(name, {0, 1}, {0, 0}, {1, 0}, {1, 1}); }

// Lines always have two vertices; anything shorter is a broken mesh.
static void RequireLine(const CSubMesh& sub_mesh) {
  if (sub_mesh.m_Vertices.size() < 2) platform::FatalCheck("Not a line");
}

void CMeshComponent::SetLinePoints(const std::string& name, Point2 p0, Point2 p1) {
  auto& sub_mesh = *GetSubMesh(name);
  RequireLine(sub_mesh);
  sub_mesh.m_Vertices[0].x = p0.x, sub_mesh.m_Vertices[0].y = p0.y, sub_mesh.m_Vertices[0].z = 0;
  sub_mesh.m_Vertices[1].x = p1.x, sub_mesh.m_Vertices[1].y = p1.y, sub_mesh.m_Vertices[1].z = 0;
}

std::array<Point3, 2> CMeshComponent::GetLinePoints(const std::string& name) const {
  const auto& sub_mesh = ReadSubMesh(name);
  RequireLine(sub_mesh);
  const auto& v = sub_mesh.m_Vertices;
  return {Point3{v[0].x, v[0].y, v[0].z}, Point3{v[1].x, v[1].y, v[1].z}};
}

void CMeshComponent::SetScale(float x, float y, float z, const std::string& name) {
  m_Scale = {x, y, z};
  // Scales the stored positions in place, so a second call multiplies onto the first: scaling by 2
  // twice leaves them four times as large, while m_Scale keeps only the last factors.
  for (CVertex& vertex : GetSubMesh(name)->m_Vertices) {
    vertex.x *= x, vertex.y *= y, vertex.z *= z;
  }
  Publish(MakeMessage(E_MESH_CHANGED, m_pParent));
}

std::array<Point3, 2> CMeshComponent::GetBounds3D(const std::string& name) const {
  // Starts inverted so that the first vertex sets both corners; a sub-mesh with no vertices
  // returns lo above hi.
  Point3 lo{FLT_MAX, FLT_MAX, FLT_MAX};
  Point3 hi{-FLT_MAX, -FLT_MAX, -FLT_MAX};
  for (const CVertex& v : ReadSubMesh(name).m_Vertices) {
    lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
    hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
  }
  return {lo, hi};
}

std::array<Point2, 2> CMeshComponent::GetBounds2D(const std::string& name) const {
  const auto bounds = GetBounds3D(name);
  return {Point2{bounds[0].x, bounds[0].y}, Point2{bounds[1].x, bounds[1].y}};
}

float CMeshComponent::GetBoundingRadius(const std::string& name) const {
  const auto bounds = GetBounds3D(name);
  const auto length = [](const Point3& p) { return std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z); };
  // Half the sum of the two corners' distances from the origin: AddQuad's quad has corners
  // (-0.5,-0.5,0) and (0.5,0.5,0), each about 0.707 away, giving about 0.707.
  return (length(bounds[0]) + length(bounds[1])) * 0.5f;
}

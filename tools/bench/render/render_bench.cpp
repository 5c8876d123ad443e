// Frame time of the render queue drawing N planets against the floor: the
// same visible quads drawn as one vertex array with one draw call. Every
// measured frame follows an update step that moves each planet through
// E_TRANSFORM_CHANGED. For reference it also times one draw call per visible
// sub-mesh with its own matrix push (the queue without batching), and the
// queue's CPU share alone: walking the list and moving its kept vertex array.
// Run under Xvfb at 1024x768: tools/bench/render/run.sh.
#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/actor.h"
#include "engine/application_manager.h"
#include "engine/camera_component.h"
#include "engine/draw_cache.h"
#include "engine/geometry_component.h"
#include "engine/mesh_component.h"
#include "engine/render_queue.h"
#include "engine/scene_manager.h"
#include "engine/transform_component.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Planet {
  ActorPtr actor;
  float radius;
  float angle;
  float speed;
};

// A planet as the application builds one: core, crust and ring quads on
// "Core64.png" with vertex colours and a selection component; the ring is
// hidden, as on every planet but a selected one.
Planet CreatePlanet(int index, std::mt19937& random) {
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  auto actor = std::make_shared<CActor>("Planet" + std::to_string(index));
  actor->Initialize();
  const auto& mesh = actor->GetMesh();
  for (const char* sub_mesh : {"ZInner", "Default", "ARing"}) mesh->AddQuad(sub_mesh);
  mesh->HideSubMesh("ARing");
  mesh->SetSubMeshColour(0, 0, 255, 255, "ARing");
  const float size = 0.1f + 0.4f * unit(random);
  mesh->SetScale(0.8f * size, 0.8f * size, 1, "ZInner");
  mesh->SetScale(size, size, 1, "Default");
  mesh->SetScale(1.2f * size, 1.2f * size, 1, "ARing");
  mesh->SetSubMeshColour(static_cast<uint8_t>(random()), static_cast<uint8_t>(random()), 60, 255, "ZInner");
  mesh->SetSubMeshColour(200, static_cast<uint8_t>(random()), static_cast<uint8_t>(random()), 255, "Default");
  auto geometry = std::static_pointer_cast<CGeometryComponent>(actor->CreateComponent(COMPONENT_GEOMETRY));
  for (const char* sub_mesh : {"ZInner", "Default", "ARing"}) geometry->SetTexture("Core64.png", 1, sub_mesh);
  geometry->m_Flags |= GEOMETRY_VERTEX_COLOURS;
  actor->CreateComponent(COMPONENT_SELECTION);
  Planet planet{actor, 2.0f + 8.0f * unit(random), 6.2831853f * unit(random), 0.002f + 0.01f * unit(random)};
  actor->GetTransform()->SetPosition(planet.radius * std::cos(planet.angle), planet.radius * std::sin(planet.angle), 0);
  return planet;
}

// One orbit step for every planet, published as the planets' own update does.
void StepPlanets(std::vector<Planet>& planets) {
  for (Planet& planet : planets) {
    planet.angle += planet.speed;
    planet.actor->GetTransform()->SetPosition(planet.radius * std::cos(planet.angle),
                                              planet.radius * std::sin(planet.angle), 0);
  }
}

void DiscardRange(const CDrawState&, const CBatchVertex*, const uint32_t*, size_t) {}

// One draw call per visible sub-mesh, each under its actor's world matrix.
void DrawPerSubMesh() {
  CSceneManager::GetInstance().ApplyCameraProjection();
  for (const GeometryPtr& entry : CRenderQueue::GetInstance().List3D()) {
    if (!entry->IsEnabled()) continue;
    glPushMatrix();
    glMultMatrixf(entry->GetOwner()->GetTransform()->GetWorldMatrix()->data());
    for (const auto& [name, sub_mesh] : entry->m_Mesh->GetSubMeshes()) {
      if (!sub_mesh->m_Visible) continue;
      const CVertex* first = sub_mesh->m_Vertices.data();
      glEnableClientState(GL_TEXTURE_COORD_ARRAY);
      glEnable(GL_TEXTURE_2D);
      glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(sub_mesh->m_TextureId));
      glTexCoordPointer(2, GL_FLOAT, sizeof(CVertex), &first->u);
      glVertexPointer(3, GL_FLOAT, sizeof(CVertex), &first->x);
      glEnableClientState(GL_COLOR_ARRAY);
      glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(CVertex), &first->r);
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(sub_mesh->m_Indices.size()), GL_UNSIGNED_SHORT,
                     sub_mesh->m_Indices.data());
      glDisableClientState(GL_TEXTURE_COORD_ARRAY);
      glDisable(GL_TEXTURE_2D);
      glDisableClientState(GL_COLOR_ARRAY);
    }
    glPopMatrix();
    glColor3ub(255, 255, 255);
  }
}

// Median of per-frame times in milliseconds.
double Median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// Milliseconds that `work` and the drawing it issued take.
template <typename Work>
double TimeFrame(Work work) {
  const auto start = Clock::now();
  work();
  glFinish();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void Clear() {
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

std::vector<uint8_t> ReadFrame() {
  std::vector<uint8_t> pixels(1024 * 768 * 4);
  glFinish();
  glReadPixels(0, 0, 1024, 768, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

size_t DifferingPixels(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  size_t count = 0;
  for (size_t i = 0; i < a.size(); i += 4) count += !std::equal(&a[i], &a[i] + 3, &b[i]);
  return count;
}

void Measure(int planet_count, int frames) {
  std::mt19937 random(42);
  std::vector<Planet> planets;
  for (int i = 0; i < planet_count; ++i) planets.push_back(CreatePlanet(i, random));
  CRenderQueue& queue = CRenderQueue::GetInstance();
  const auto draw_queue = [&] {
    Clear();
    queue.Render3D();
  };

  // Queue and floor frames alternate, each after the same update step, so
  // that other load on the machine weighs on both alike. The floor's array is
  // taken once: where the quads stand does not change what drawing them costs.
  for (int round = 0; round < 10; ++round) {
    StepPlanets(planets);
    draw_queue();
  }
  const std::vector<CDrawRun> runs = CRenderQueue::GetInstance().CollectScene();
  // The CPU part of a queue frame: a kept array like the queue's, brought up
  // to date (every planet moved, so all of its vertices move) but not drawn.
  CDrawCache kept_array(DiscardRange);
  kept_array.Draw(queue.List3D());
  const auto draw_floor = [&] {
    Clear();
    SubmitToOpenGL(runs.front());
  };
  std::vector<double> update, queue_frame, floor_frame, keeping;
  for (int round = 0; round < frames; ++round) {
    update.push_back(TimeFrame([&] { StepPlanets(planets); }));
    if (round % 2 == 0) queue_frame.push_back(TimeFrame(draw_queue));
    floor_frame.push_back(TimeFrame(draw_floor));
    if (round % 2 != 0) queue_frame.push_back(TimeFrame(draw_queue));
    keeping.push_back(TimeFrame([&] { kept_array.Draw(queue.List3D()); }));
  }
  if (runs.size() != 1) std::printf("warning: the visible quads make %zu runs, not one\n", runs.size());
  if (kept_array.Rebuilds() != 1) std::printf("warning: the kept array was built %zu times\n", kept_array.Rebuilds());
  const std::vector<CDrawRun> final_runs = CRenderQueue::GetInstance().CollectScene();
  draw_queue();
  const std::vector<uint8_t> queue_image = ReadFrame();
  Clear();
  SubmitToOpenGL(final_runs.front());
  const std::vector<uint8_t> floor_image = ReadFrame();
  std::vector<double> per_sub_mesh;
  for (int round = 0; round < std::max(frames / 10, 5); ++round) {
    per_sub_mesh.push_back(TimeFrame([] {
      Clear();
      DrawPerSubMesh();
    }));
  }

  const double queue_ms = Median(queue_frame);
  const double floor_ms = Median(floor_frame);
  const double update_ms = Median(update);
  std::printf("N = %d planets (%zu visible quads), medians of %d frames:\n", planet_count,
              runs.front().vertices.size() / 4, frames);
  std::printf("  render queue   %7.3f ms/frame (%.3f us/planet); walking the queue and moving its kept array %.3f ms\n",
              queue_ms, 1000.0 * queue_ms / planet_count, Median(keeping));
  std::printf("  floor          %7.3f ms/frame (one vertex array, one draw call) -> ratio %.3f\n", floor_ms,
              queue_ms / floor_ms);
  std::printf("  update step    %7.3f ms (every planet moved); update + queue frame %.3f ms\n", update_ms,
              update_ms + queue_ms);
  std::printf("  reference: one draw call per sub-mesh %.3f ms/frame\n", Median(per_sub_mesh));
  std::printf("  queue and floor images differ in %zu pixels\n", DifferingPixels(queue_image, floor_image));
  for (const Planet& planet : planets) DestroyActor(planet.actor->GetName());
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const int frames = argc > 1 ? std::atoi(argv[1]) : 200;
  CApplicationManager::GetInstance().Initialize();
  auto camera_actor = std::make_shared<CActor>("Camera");
  camera_actor->Initialize();
  auto camera = std::static_pointer_cast<CCameraComponent>(camera_actor->CreateComponent(COMPONENT_CAMERA));
  camera_actor->GetTransform()->SetPosition(0, 1.5f, 10);
  camera->SetOrthoSize(10);
  CameraOrthoSize = 14.5f;
  camera->SetOrtho(14.5f, 14.5f, 14.5f, 14.5f, 1000);

  const char* lp_threads = std::getenv("LP_NUM_THREADS");
  std::printf("renderer: %s; %u cores (LP_NUM_THREADS %s)\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
              std::thread::hardware_concurrency(), lp_threads != nullptr ? lp_threads : "unset");
  for (const int planet_count : {500, 5000}) Measure(planet_count, frames);
  DestroyAllActors();
  return 0;
}

// Cost of building and tearing down the orbit scene of N planets: create
// every planet actor as the data-set reader does, lay them out, run the first
// frame (one update step and the scene's draw), then destroy the planets by
// name as a data-set switch does. Both must grow linearly with N; the figure
// to watch is the 10,000 / 5,000 ratio (about 2 when linear).
// Between build and destroy it times single update steps (the orbit step of
// every planet), each after a sweep through more memory than the caches hold,
// as the frame drawn between two steps of the program leaves them: best and
// median of the steps.
// Times are the process's CPU time (the renderer's threads included), so
// that other work on the machine does not count. Run under Xvfb:
// tools/bench/planets/run.sh.
#include <GL/gl.h>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "engine/application_manager.h"
#include "engine/mesh_component.h"
#include "engine/render_queue.h"
#include "engine/transform_component.h"
#include "orbitapp/planet_component.h"
#include "orbitapp/sarvane.h"
#include "tools/bench/cpu_time.h"
#include "platform/allocator_settings.h"

namespace {

struct Timing {
  double build = 0;    // create + layout + first frame
  double destroy = 0;  // destroy by name
  double step_best = 0, step_median = 0;  // one update step after the caches were swept
};

constexpr int kTimedSteps = 60;

// Reads and writes more memory than the processor's caches hold.
void SweepCaches() {
  static std::vector<char> buffer(64 << 20);
  for (size_t i = 0; i < buffer.size(); i += 64) buffer[i] = static_cast<char>(buffer[i] + 1);
}

void TimeUpdateSteps(Timing& timing) {
  std::vector<double> steps;
  for (int i = 0; i < kTimedSteps; ++i) {
    SweepCaches();
    const double start = CpuSeconds();
    UpdateAllActors(1.0f / 60);
    steps.push_back(CpuSeconds() - start);
  }
  std::sort(steps.begin(), steps.end());
  timing.step_best = steps.front();
  timing.step_median = steps[steps.size() / 2];
}

Timing BuildAndDestroy(CSarvane& app, int planet_count, std::mt19937& random) {
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  Timing timing;
  const double start = CpuSeconds();
  PlanetNameCounter = 0;
  for (int i = 0; i < planet_count; ++i) {
    const ActorPtr actor = app.CreatePlanetActor();
    const auto planet = actor->GetComponentAs<CPlanetComponent>(COMPONENT_PLANET);
    planet->m_fSize = 0.05f + 0.5f * unit(random);
    planet->m_fAngularSpeed = 0.01f * (unit(random) - 0.5f);
    planet->m_StockCode = std::to_string(i);
    const auto& mesh = actor->GetMesh();
    mesh->SetScale(0.8f * planet->m_fSize, 0.8f * planet->m_fSize, 1, "ZInner");
    mesh->SetScale(planet->m_fSize, planet->m_fSize, 1, "Default");
    mesh->SetScale(1.2f * planet->m_fSize, 1.2f * planet->m_fSize, 1, "ARing");
    actor->GetTransform()->SetPosition(i == 0 ? 0.0f : 100.0f * unit(random), 0, 0);
  }
  app.LayoutPlanets();
  UpdateAllActors(1.0f / 60);
  CRenderQueue::GetInstance().Render3D();
  glFinish();
  timing.build = CpuSeconds() - start;
  TimeUpdateSteps(timing);

  const double destroy_start = CpuSeconds();
  for (const ActorPtr& planet : app.m_PlanetList) DestroyActor(planet->GetName());
  app.m_PlanetList.clear();
  timing.destroy = CpuSeconds() - destroy_start;
  return timing;
}

// The best of a few runs, so one slow run of the software renderer does not count.
Timing Best(CSarvane& app, int planet_count, int runs, std::mt19937& random) {
  Timing best{1e9, 1e9, 1e9, 1e9};
  for (int run = 0; run < runs; ++run) {
    const Timing timing = BuildAndDestroy(app, planet_count, random);
    best.build = std::min(best.build, timing.build);
    best.destroy = std::min(best.destroy, timing.destroy);
    best.step_best = std::min(best.step_best, timing.step_best);
    best.step_median = std::min(best.step_median, timing.step_median);
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  // The program's own allocator settings: the rebuilds measured depend on them.
  platform::ChooseAllocatorSettings();
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const int runs = argc > 1 ? std::atoi(argv[1]) : 5;
  CApplicationManager::GetInstance().Initialize();
  auto app = std::make_shared<CSarvane>();
  app->LoadStartResources();
  app->CreateCamera();
  app->CreateOrbitRing();
  std::mt19937 random(7);
  std::printf("%8s %14s %12s %18s %20s  (CPU time)\n", "planets", "build (ms)", "destroy (ms)", "update step (ms)",
              "median step (ms)");
  Timing at5000{}, at10000{};
  for (const int planet_count : {50, 500, 5000, 10000}) {
    const Timing timing = Best(*app, planet_count, runs, random);
    std::printf("%8d %14.1f %12.1f %18.3f %20.3f\n", planet_count, 1000 * timing.build, 1000 * timing.destroy,
                1000 * timing.step_best, 1000 * timing.step_median);
    if (planet_count == 5000) at5000 = timing;
    if (planet_count == 10000) at10000 = timing;
  }
  std::printf("10000/5000: build %.2fx, destroy %.2fx, together %.2fx (goal <= 2.2x)\n", at10000.build / at5000.build,
              at10000.destroy / at5000.destroy,
              (at10000.build + at10000.destroy) / (at5000.build + at5000.destroy));
  DestroyAllActors();
  return 0;
}

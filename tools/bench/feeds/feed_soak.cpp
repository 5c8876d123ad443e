// Soak run of the content feeds: the play screen's feed refresh, drawing and
// the ad-box screen's full picture, frame after frame against the demo
// service, with the resident memory and the live textures printed at every
// sample. Both should stay flat. Run with run.sh (Xvfb, demo service).
#include <GL/gl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "engine/actor.h"
#include "engine/application_manager.h"
#include "engine/camera_component.h"
#include "engine/font_table.h"
#include "engine/geometry_component.h"
#include "engine/math/math_utils.h"
#include "engine/mesh_component.h"
#include "engine/render_engine.h"
#include "engine/render_queue.h"
#include "engine/scene_manager.h"
#include "engine/transform_component.h"
#include "platform/window.h"
#include "tests/webservice/logged_on_service.h"
#include "webservice/feeds/feed_refresh.h"
#include "webservice/feeds/feed_workers.h"

namespace {

using Clock = std::chrono::steady_clock;

// Resident size in MiB from the second field of /proc/self/statm, which counts pages: 25,600
// resident pages of 4,096 bytes give 100.0. If the file cannot be read, both counts stay 0 and so
// does the result.
double ResidentMiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Live texture names among the first `names` (the driver hands out small names).
int LiveTextures(GLuint names) {
  // Probes every name from 1 to `names` with glIsTexture, so the work grows with `names`, and it
  // needs the window's GL context to be current.
  int live = 0;
  for (GLuint name = 1; name <= names; ++name) live += glIsTexture(name) ? 1 : 0;
  return live;
}

// A quad scaled to width by height, drawn as 2D and textured, placed at (x, y).
ActorPtr CreateSprite(const std::string& name, float x, float y, float width, float height) {
  auto actor = std::make_shared<CActor>(name);
  actor->Initialize();
  actor->GetMesh()->AddQuad("Default");
  actor->GetMesh()->SetScale(width, height, 1, "Default");
  auto geometry = std::static_pointer_cast<CGeometryComponent>(actor->CreateComponent(COMPONENT_GEOMETRY));
  geometry->Set2D();
  geometry->m_Flags |= GEOMETRY_TEXTURED;
  actor->GetTransform()->SetPosition(x, y, 0);
  return actor;
}

}  // namespace

int main(int argc, char** argv) {
  // atoi gives 0 for a non-numeric argument, and max lifts 0 or a negative value to 1. Without
  // arguments the run lasts 600 s and samples every 10 s.
  const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 600;
  const int sample_seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;

  // The window whose buffers are swapped each frame comes from the application manager, so it is
  // set up first.
  CApplicationManager::GetInstance().Initialize();
  const std::unique_ptr<DemoServiceProcess> service = StartServiceAndLogOn();
  if (!service) {
    std::fprintf(stderr, "feed_soak: the demo service did not start or refused the logon\n");
    return 1;
  }
  auto camera_actor = std::make_shared<CActor>("Camera");
  camera_actor->Initialize();
  auto camera = std::static_pointer_cast<CCameraComponent>(camera_actor->CreateComponent(COMPONENT_CAMERA));
  camera_actor->GetTransform()->SetPosition(0, 0, 10);
  camera->SetOrthoSize(10.0f);
  camera->SetOrtho(14.5f, 14.5f, 14.5f, 14.5f, 1000.0f);
  CreateSprite("AdBoxItem", 10.8f, -1.45f, 5, 3.1f);
  CreateSprite("CommentLogo", -11, 9.5f, 2, 1);
  CreateSprite("TopBar3", 0, 9.5f, 26, 1);
  LoadFont(12, FontId(1, 0), u"ARIALBD.TTF", FONT_PIXMAP);
  LoadFont(16, FontId(5, 0), u"ARIALBD.TTF", FONT_PIXMAP);

  // What the load screen does.
  auto ad_box = std::make_shared<AdBoxInfo>();
  // DownloadImages runs only after a successful Fetch; Show(0) runs either way.
  if (ad_box->Fetch()) ad_box->DownloadImages();
  ad_box->Show(0);
  auto banner = std::make_shared<CommentaryBanner>();
  banner->FetchCompanyInfo();
  banner->Update();
  banner->DownloadLogos();
  banner->ShowLogo();

  FeedRefresh refresh;
  int commentary_refreshes = 0, ad_box_refreshes = 0, full_ads_shown = 0;
  // The probe covers at least names 1 to 64. It only rises, to 64 above the highest ad texture
  // name seen, so names of freed textures are still probed: an ad texture named 130 widens the
  // probe to 1 through 194.
  GLuint highest_name = 64;
  const auto start = Clock::now();
  auto next_sample = start;
  auto next_full_ad = start;
  std::printf("seconds  resident_MiB  live_textures  commentary_refreshes  ad_box_refreshes  full_ads_shown\n");
  while (true) {
    const auto now = Clock::now();
    // Runs every frame. Each feed's FINISHED event is counted, and a finished commentary refresh
    // shows the logo again.
    const auto events = refresh.Update(banner, ad_box, 0, true);
    commentary_refreshes += events.commentary == FeedHandshake::FINISHED;
    ad_box_refreshes += events.ad_box == FeedHandshake::FINISHED;
    if (events.commentary == FeedHandshake::FINISHED) banner->ShowLogo();
    // Fires every 7 s, cycling the language index 0, 1, 2. The deadline advances from the start
    // and not from now, so a late frame does not shift later visits.
    if (now >= next_full_ad) {  // a visit of the ad-box screen, in turn in each language
      ad_box->EnsureFullAd(full_ads_shown % 3);
      ++full_ads_shown;
      next_full_ad += std::chrono::seconds(7);
    }
    for (const auto& item : ad_box->m_SmallAds) highest_name = std::max<GLuint>(highest_name, item.second->m_Texture + 64);
    for (const auto& item : ad_box->m_FullAds) highest_name = std::max<GLuint>(highest_name, item.second->m_Texture + 64);

    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    CSceneManager::GetInstance().ApplyOrthoProjection();
    CRenderQueue::GetInstance().Render2D();
    {
      // While this scope is open, the banner is drawn over the scene in window-pixel coordinates.
      const CScopedOrtho2D window_pixels;
      glMatrixMode(GL_MODELVIEW);
      glLoadIdentity();
      banner->Draw(0);
    }
    CApplicationManager::GetInstance().GetWindow()->SwapBuffers();

    // The first sample is taken at 0 s. The end is checked only here, so the run stops at the
    // first sample at or after `seconds`: with 600 and 10, the last row printed is at 600.
    if (now >= next_sample) {
      std::printf("%7d  %12.1f  %13d  %20d  %16d  %14d\n",
                  static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(now - start).count()),
                  ResidentMiB(), LiveTextures(highest_name), commentary_refreshes, ad_box_refreshes, full_ads_shown);
      std::fflush(stdout);
      next_sample += std::chrono::seconds(sample_seconds);
      if (now - start >= std::chrono::seconds(seconds)) break;
    }
    // Paces the loop to at most one frame per 16 ms. A frame that already took longer does not
    // sleep.
    std::this_thread::sleep_until(now + std::chrono::milliseconds(16));
  }
  // The exit status is 1 when ShutdownWebAccess reports that the workers did not end.
  const bool ended = ShutdownWebAccess();
  std::printf("workers ended at shutdown: %s\n", ended ? "yes" : "no");
  DestroyAllActors();
  UnloadFonts();
  return ended ? 0 : 1;
}

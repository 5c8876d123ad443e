#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/webservice/demo_service_process.h"

// The real program in a folder of its own (where it keeps Config.txt),
// against a demo web service of its own, on the test's Xvfb display.
class RoadProgram {
 public:
  // Starts the demo service; started() is false when it could not be.
  RoadProgram();
  ~RoadProgram();

  bool started() const { return m_Service.started(); }
  DemoServiceProcess& Service() { return m_Service; }
  const std::filesystem::path& Folder() const { return m_Folder; }

  void Start();
  ChildProcess& Process() { return *m_Program; }
  bool WaitForWindow();
  // Waits until the service has answered a request whose path holds `path`.
  bool WaitForRequest(const std::string& path, double seconds = 90);
  // Starts the program and waits until the play screen runs: the load ends
  // with the first commentary request, then a few frames are drawn.
  bool StartAndWaitForPlay();
  // Closes the window as the window manager would; true when the program then
  // ended with code 0.
  bool CloseAndWait();

  // A left click at a window pixel: press, two frames, release.
  static void Click(int x, int y);
  // Saves the window's client area as PNG.
  static void Screenshot(const std::filesystem::path& file);

 private:
  static bool SetAccount();

  bool m_AccountSet = SetAccount();  // before the service starts
  DemoServiceProcess m_Service;
  std::filesystem::path m_Folder;
  std::unique_ptr<ChildProcess> m_Program;
};

// A figure of a rectangle of a screenshot, as ImageMagick's fx computes it
// over the crop (e.g. "mean", "maxima"), after an optional colour-space step
// ("-colorspace HSL -channel G -separate" gives saturation).
double Measure(const std::filesystem::path& file, int x, int y, int w, int h, const std::string& fx,
               const std::string& colour_step = "");

// Lets the program run its frames for a while.
void Pause(double seconds);

std::string ReadBytes(const std::filesystem::path& path);
// The UTF-16LE bytes of an ASCII text.
std::string WideBytes(const std::string& ascii);
// Config.txt with a watch list of up to three codes for the first data set,
// each named "Watched" (UTF-16LE, two marks).
std::string ConfigWithWatchList(const std::vector<std::u16string>& codes);

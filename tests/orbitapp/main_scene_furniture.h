#pragma once
// The actors of the main scene that the orbit operations look up, for tests
// and benchmarks that run them without the load screen.
#include <memory>

class CSarvane;

namespace orbit_test {

// Every actor of the panels, the message box, the logo and the bottom bar, as
// untextured sprites (buttons with a selection component), and the three
// panel arrows.
void BuildMainSceneFurniture(const std::shared_ptr<CSarvane>& app);

}  // namespace orbit_test

/*
 * Builds the left panel's sprites from one table and then turns the three knob pictures into
 * sliders. The sprites must exist first, since each knob is found by name to attach a slider
 * component to it. Each slider reports E_SLIDER_MOVED to the application's HandleMessage and is
 * limited to a horizontal drag range given as multiples of the window's X extent, so the range
 * follows the window width measured when the panel is built.
 */
#include "engine/message_ids.h"
#include "engine/slider_component.h"
#include "screens/base/sprite_table.h"
#include "screens/logon/main_scene_builders.h"

namespace {

// Shared by the six caption bars.
constexpr AtlasRect kCaptionBar = {530, 1468, 765, 1503};
// Shared by the three slider tracks.
constexpr AtlasRect kTrack = {431, 1786, 647, 1799};
// Shared by the three slider knobs.
constexpr AtlasRect kKnob = {679, 1782, 706, 1809};

// Caption bars "Header0" (lowest) to "Header5", 0.24 Y apart.
#define CAPTION_BAR(i) \
  {"Header" #i, OfX(-0.78f), OfY(-0.6f + 0.24f * i), 5.9345f, 0.70709f, "Sheet.png", kCaptionBar, 2, SPRITE_PICTURE}

// Sprites are created in this order; the three knobs follow their tracks so they are created after
// them.
const SpriteRow kLeftPanel[] = {
    {"LeftMainWindow", OfX(-0.785f), OfY(-0.025f), 5.984f, 15.912f, "Sheet.png", {1120, 1183, 1340, 1768}, 2,
     SPRITE_PICTURE},
    CAPTION_BAR(0), CAPTION_BAR(1), CAPTION_BAR(2), CAPTION_BAR(3), CAPTION_BAR(4), CAPTION_BAR(5),
    {"RedCore", OfX(-0.95f), OfY(0.515f), 0.717f, 0.717f, "Sheet.png", {117, 1944, 145, 1972}, 2, SPRITE_BUTTON},
    {"YellowCore", OfX(-0.7875f), OfY(0.515f), 0.7163f, 0.7163f, "Sheet.png", {279, 1944, 307, 1972}, 2,
     SPRITE_BUTTON},
    {"GreenCore", OfX(-0.625f), OfY(0.515f), 0.704548f, 0.730642f, "Sheet.png", {399, 1944, 426, 1972}, 2,
     SPRITE_BUTTON},
    {"RedCrust", OfX(-0.9f), OfY(0.265f), 1.15f, 1.15f, "Sheet.png", {116, 1821, 160, 1865}, 2, SPRITE_BUTTON},
    {"GreenCrust", OfX(-0.675f), OfY(0.265f), 1.19f, 1.19f, "Sheet.png", {28, 1821, 72, 1865}, 2, SPRITE_BUTTON},
    {"SizeSliderBg", OfX(-0.8f), OfY(0.0225f), 2.9946f, 0.36046f, "Sheet.png", kTrack, 2, SPRITE_PICTURE},
    {"SizeSlider", OfX(-0.9f), OfY(0.0225f), 0.70711f, 0.70711f, "Sheet.png", kKnob, 2, SPRITE_PICTURE},
    {"SmallestPlanet", OfX(-0.95f), OfY(0.0225f), 0.517573f, 0.517573f, "Sheet.png", {459, 1854, 479, 1874}, 2,
     SPRITE_PICTURE},
    {"LargestPlanet", OfX(-0.625f), OfY(0.0225f), 1.048451f, 0.997307f, "Sheet.png", {524, 1844, 565, 1883}, 2,
     SPRITE_PICTURE},
    {"DistanceSliderBg", OfX(-0.775f), OfY(-0.195f), 4.991f, 0.37548f, "Sheet.png", kTrack, 2, SPRITE_PICTURE},
    {"DistanceSlider", OfX(-0.95f), OfY(-0.195f), 0.70711f, 0.70711f, "Sheet.png", kKnob, 2, SPRITE_PICTURE},
    {"AntiClockWise", OfX(-0.65f), OfY(-0.45f), 0.8569f, 0.8569f, "DirectionOn.png", {0, 0, 32, 32}, 2,
     SPRITE_BUTTON},
    // The same arrow mirrored left to right.
    {"ClockWise", OfX(-0.9f), OfY(-0.45f), 0.8569f, 0.8569f, "DirectionOn.png", {32, 0, 0, 32}, 2, SPRITE_BUTTON},
    {"SpeedSliderBg", OfX(-0.775f), OfY(-0.7f), 4.991f, 0.37548f, "Sheet.png", kTrack, 2, SPRITE_PICTURE},
    {"SpeedSlider", OfX(-0.775f), OfY(-0.7f), 0.70711f, 0.70711f, "Sheet.png", kKnob, 2, SPRITE_PICTURE},
    {"LeftPanelArrow", OfX(-0.577f), OfY(-0.1f), 0.36538f, 0.9386f, "Sheet.png", {618, 1916, 632, 1952}, 2,
     SPRITE_BUTTON},
};

#undef CAPTION_BAR

// The knobs' horizontal ranges, as multiples of X.
struct SliderRange {
  // Actor name of the knob; it must match a row of kLeftPanel or FindActor finds nothing to attach
  // to.
  const char* knob;
  float min_x;
  float max_x;
};
// For example, with extent.X = 10 the size knob drags from -9 to -7; it starts at OfX(-0.9), its
// leftmost point, as the distance knob starts at -0.95.
const SliderRange kSliderRanges[] = {
    {"SizeSlider", -0.9f, -0.7f},
    {"DistanceSlider", -0.95f, -0.6f},
    {"SpeedSlider", -0.95f, -0.6f},
};

}  // namespace

void BuildLeftPanel(CSarvane& app) {
  CreateSpritesFromTable(app, kLeftPanel);
  const WindowExtent extent = MeasureWindowExtent();
  for (const SliderRange& range : kSliderRanges) {
    // The knob is dereferenced at once, so a name missing from the table would fail here.
    const ActorPtr knob = FindActor(range.knob);
    // The cast relies on CreateComponent(COMPONENT_SLIDER) returning a CSliderComponent.
    auto slider = std::static_pointer_cast<CSliderComponent>(knob->CreateComponent(COMPONENT_SLIDER));
    // Moves are delivered to the application, not to any screen.
    Subscribe(*slider, E_SLIDER_MOVED, app.shared_from_this(), &IApplication::HandleMessage);
    // Both limits are fixed at build time from the extent measured above; a later window resize
    // does not change them.
    slider->m_DragMax.x = range.max_x * extent.X;
    slider->m_DragMin.x = range.min_x * extent.X;
  }
}

/*
 * Decides which stock planets are drawn. BuildColourBits and BuildCategoryBits give each planet
 * bits indexed by the application's colour and category lists. ApplyFilters enables a planet's
 * geometry only when its categories meet the category mask, both its colour bits are in the colour
 * mask, its direction is on, and it passes the size and distance minimums. Filter buttons flip
 * mask bits, redraw their sprites from m_CheckStates, and reapply the filters; Planet0 is skipped
 * throughout.
 */
#include <cmath>
#include <cstdio>

#include "engine/geometry_component.h"
#include "engine/mesh_component.h"
#include "engine/transform_component.h"
#include "orbitapp/planet_component.h"
#include "orbitapp/sarvane.h"
#include "platform/fatal_check.h"
#include "webservice/constants.h"

namespace {

enum class ColourClass { Red, Yellow, Green };

// A colour button stands for the first colour of its class in its list.
struct ColourButton {
  const char* name;
  AtlasRect on;
  AtlasRect off;
  // Chooses m_CrustColours over m_CoreColours.
  bool crust;
  ColourClass colour_class;
};

const ColourButton kColourButtons[] = {
    {"RedCrust", {116, 1821, 160, 1865}, {292, 1821, 336, 1865}, true, ColourClass::Red},
    {"GreenCrust", {28, 1821, 72, 1865}, {210, 1821, 253, 1865}, true, ColourClass::Green},
    {"RedCore", {117, 1944, 145, 1972}, {33, 1944, 61, 1972}, false, ColourClass::Red},
    {"YellowCore", {279, 1944, 307, 1972}, {195, 1944, 223, 1972}, false, ColourClass::Yellow},
    {"GreenCore", {399, 1944, 426, 1972}, {340, 1944, 368, 1972}, false, ColourClass::Green},
};

struct DirectionButton {
  const char* name;
  int32_t direction_bit;
};

// ApplyFilters gives a planet with positive angular speed bit 1 and any other planet bit 2.
const DirectionButton kDirectionButtons[] = {{"ClockWise", 2}, {"AntiClockWise", 1}};

// Lets a value equal to the minimum, or a hair below it, still pass.
constexpr float kFilterTolerance = 0.000001f;

const ColourButton* FindColourButton(const std::string& name) {
  for (const ColourButton& button : kColourButtons) {
    if (name == button.name) return &button;
  }
  return nullptr;
}

const DirectionButton* FindDirectionButton(const std::string& name) {
  for (const DirectionButton& button : kDirectionButtons) {
    if (name == button.name) return &button;
  }
  return nullptr;
}

bool IsOfClass(uint32_t colour, ColourClass colour_class) {
  // Byte 0 is red, 1 green and 2 blue. Red 255, green 30, blue 20 falls in Red.
  const uint8_t red = ColourByte(colour, 0), green = ColourByte(colour, 1), blue = ColourByte(colour, 2);
  switch (colour_class) {
    case ColourClass::Red:
      return red > 200 && green < 50 && blue < 50;
    case ColourClass::Yellow:
      return red > 200 && green > 200 && blue < 50;
    case ColourClass::Green:
      return red < 100 && green > 200 && blue < 100;
  }
  return false;
}

// Core and crust colours take alternate bits, so neither list can run into
// the other however many colours a data set has.
size_t CoreColourBit(size_t index) { return 2 * index; }
// Core index 2 takes bit 4, and crust index 2 takes bit 5.
size_t CrustColourBit(size_t index) { return 2 * index + 1; }

// The index of the colour in the list, appended when absent.
size_t IndexOrAppend(std::vector<uint32_t>& colours, uint32_t colour) {
  for (size_t i = 0; i < colours.size(); ++i) {
    if (colours[i] == colour) return i;
  }
  colours.push_back(colour);
  return colours.size() - 1;
}

size_t IndexOf(const std::vector<uint32_t>& colours, uint32_t colour) {
  for (size_t i = 0; i < colours.size(); ++i) {
    if (colours[i] == colour) return i;
  }
  // The colour must already be in the list; an unknown colour stops the program.
  platform::FatalCheck("Colour Values not found\n");
}

PlanetPtr PlanetOf(const ActorPtr& actor) { return actor->GetComponentAs<CPlanetComponent>(COMPONENT_PLANET); }

// Calls `visit` with every planet but the centre, which is never filtered.
template <typename Visit>
void ForEachStockPlanet(const std::list<ActorPtr>& planets, Visit visit) {
  for (const ActorPtr& actor : planets) {
    if (actor->GetName() != "Planet0") visit(actor, *PlanetOf(actor));
  }
}

void SetDirectionTexture(const std::string& name, bool on) {
  FindActor(name)->GetComponentAs<CGeometryComponent>(COMPONENT_GEOMETRY)
      ->SetTexture(on ? "DirectionOn.png" : "DirectionOff.png", 2, std::string(Constants::SUBMESH_DEFAULT));
}

}  // namespace

void CSarvane::BuildColourBits() {
  const std::string core(Constants::SUBMESH_ZINNER), crust(Constants::SUBMESH_DEFAULT);
  // Clears each planet's colour bits and sets exactly two, one core and one crust. The lists only
  // grow here.
  ForEachStockPlanet(m_PlanetList, [&](const ActorPtr& actor, CPlanetComponent& planet) {
    const CMeshComponent& mesh = *actor->GetMesh();
    planet.m_ColourBits = FilterBits();
    planet.m_ColourBits.Set(CoreColourBit(IndexOrAppend(m_CoreColours, PackedColour(mesh, core))));
    planet.m_ColourBits.Set(CrustColourBit(IndexOrAppend(m_CrustColours, PackedColour(mesh, crust))));
  });
}

void CSarvane::BuildCategoryBits() {
  ForEachStockPlanet(m_PlanetList, [&](const ActorPtr&, CPlanetComponent& planet) {
    planet.m_CategoryBits = FilterBits();
    // A category's bit is its place in m_CategoryNames, and a repeated category sets the same bit
    // again.
    for (const std::string& category : planet.m_Categories) {
      size_t index = 0;
      while (index < m_CategoryNames.size() && m_CategoryNames[index] != category) ++index;
      if (index == m_CategoryNames.size()) m_CategoryNames.push_back(category);
      planet.m_CategoryBits.Set(index);
    }
  });
}

bool CSarvane::IsInCategories(const FilterBits& category_bits) const {
  // Only bits below the number of known categories count, so bits of an All() mask past them never
  // match. A planet with no categories is therefore always hidden.
  return m_CategoryMask.SharesBitBelow(category_bits, m_CategoryNames.size());
}

void CSarvane::ApplyFilters() {
  ForEachStockPlanet(m_PlanetList, [&](const ActorPtr& actor, CPlanetComponent& planet) {
    const auto& transform = actor->GetTransform();
    const float x = transform->GetX(), y = transform->GetY(), z = transform->GetZ();
    // The distance is measured from the origin in three dimensions.
    const float radius = std::sqrt(x * x + y * y + z * z);
    const int32_t direction_bit = planet.m_fAngularSpeed > 0.0f ? 1 : 2;
    // Each minimum passes when the value is no more than the tolerance below it: minimum 5 passes
    // size 4.9999995, since 5 minus it is below 0.000001.
    const bool visible = IsInCategories(planet.m_CategoryBits) && m_ColourMask.Covers(planet.m_ColourBits) &&
                         (m_DirectionMask & direction_bit) != 0 && m_MinSizeFilter - planet.m_fSize < kFilterTolerance &&
                         m_MinDistanceFilter - radius < kFilterTolerance;
    if (visible) {
      actor->EnableComponent(COMPONENT_GEOMETRY);
    } else {
      actor->DisableComponent(COMPONENT_GEOMETRY);
    }
  });
}

void CSarvane::ToggleCoreColour(uint32_t colour) {
  m_ColourMask.Flip(CoreColourBit(IndexOf(m_CoreColours, colour)));
  ApplyFilters();
}

void CSarvane::ToggleCrustColour(uint32_t colour) {
  m_ColourMask.Flip(CrustColourBit(IndexOf(m_CrustColours, colour)));
  ApplyFilters();
}

void CSarvane::ToggleDirection(int32_t direction_bit) {
  m_DirectionMask ^= direction_bit;
  ApplyFilters();
}

void CSarvane::ToggleFilterButton(const std::string& name) {
  if (const ColourButton* button = FindColourButton(name)) {
    FlipToggleButton(name, button->on, button->off);
    // Only the first colour of the button's class in its list is toggled. When the list has none,
    // just the sprite state flips.
    const std::vector<uint32_t>& colours = button->crust ? m_CrustColours : m_CoreColours;
    for (uint32_t colour : colours) {
      if (!IsOfClass(colour, button->colour_class)) continue;
      if (button->crust) {
        ToggleCrustColour(colour);
      } else {
        ToggleCoreColour(colour);
      }
      break;
    }
  } else if (const DirectionButton* direction = FindDirectionButton(name)) {
    // operator[] starts an unknown key at 0, so the first press turns the button on.
    int32_t& state = m_CheckStates[name];
    state = state == 1 ? 0 : 1;
    SetDirectionTexture(name, state == 1);
    ToggleDirection(direction->direction_bit);
  }
}

void CSarvane::FlipToggleButton(const std::string& name, const AtlasRect& on, const AtlasRect& off) {
  FlipToggleButton(name, FindActor(name), on, off);
}

void CSarvane::FlipToggleButton(const std::string& key, const ActorPtr& actor, const AtlasRect& on,
                                const AtlasRect& off) {
  int32_t& state = m_CheckStates[key];
  state = state == 1 ? 0 : 1;
  SetAtlasRect(state == 1 ? on : off, "Sheet.png", 2, actor);
}

void CSarvane::SetToggleButtonSprite(const std::string& name, const AtlasRect& on, const AtlasRect& off) {
  const ActorPtr actor = FindActor(name);
  // Any nonzero state draws the button as on, while direction buttons count as on only at exactly
  // 1.
  SetAtlasRect(m_CheckStates[name] != 0 ? on : off, "Sheet.png", 2, actor);
}

void CSarvane::RefreshToggleButton(const std::string& name) {
  if (const ColourButton* button = FindColourButton(name)) {
    SetToggleButtonSprite(name, button->on, button->off);
  } else if (FindDirectionButton(name)) {
    SetDirectionTexture(name, m_CheckStates[name] == 1);
  }
}

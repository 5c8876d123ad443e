#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/actor_component.h"
#include "orbitapp/filter_bits.h"
#include "webservice/document_records.h"

class CMeshComponent;

// Multiplies every planet's angular speed.
extern float OrbitSpeedFactor;
// The number in the name of the next planet actor ("Planet" + number).
extern int PlanetNameCounter;

// A stock as a planet: its data and one orbit step per update. The orbit
// radius is the owner's distance from the origin.
class CPlanetComponent : public IActorComponent, public std::enable_shared_from_this<CPlanetComponent> {
 public:
  void Update(float dt) override;
  int GetType() const override { return COMPONENT_PLANET; }
  bool TakesMessages() const override { return false; }
  LocalizedText GetNames() const;

  float m_fAngle = 0.0f;         // radians
  float m_fAngularSpeed = 0.0f;  // per step before OrbitSpeedFactor; above 0 is anticlockwise
  float m_fSize = 0.0f;          // width of the crust in world units
  std::u16string m_EnglishName;
  std::u16string m_SimplifiedName;
  std::u16string m_TraditionalName;
  std::string m_StockCode;  // empty for the centre
  std::vector<std::string> m_Categories;
  FilterBits m_ColourBits;    // core colour i: bit 2i; crust colour j: bit 2j + 1
  FilterBits m_CategoryBits;  // category i: bit i
  int32_t m_PickPriority = -1;
  std::map<std::u16string, std::u16string> m_Attributes;
};

using PlanetPtr = std::shared_ptr<CPlanetComponent>;

ComponentPtr CreatePlanetComponent();

// The colour of a sub-mesh's first vertex (the readers colour every vertex
// alike) as red | green << 8 | blue << 16 | alpha << 24; two colours are equal
// when all four bytes are.
uint32_t PackedColour(const CMeshComponent& mesh, const std::string& sub_mesh);
inline uint8_t ColourByte(uint32_t colour, int byte) { return static_cast<uint8_t>(colour >> (8 * byte)); }

// Sorts the scene list's planets by descending crust size, stably; anything
// else keeps its place. Small planets are then drawn last, on top.
void SortByPlanetSize();

// Whether the planet's selection ring ("ARing") is shown.
uint8_t IsRingVisible(const CMeshComponent& mesh);

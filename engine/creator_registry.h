#pragma once
#include <functional>
#include <map>
#include <memory>

#include "platform/fatal_check.h"

// A map from an integer id to a creator of objects of Base. Source files fill
// it from static initialisers, so each registry is a function-local static
// that exists before the first registration reaches it.
template <typename Base>
class CCreatorRegistry {
 public:
  using Creator = std::function<std::shared_ptr<Base>()>;

  // Stores the creator under the id, replacing an earlier one.
  void Register(int id, Creator creator) { m_Creators[id] = std::move(creator); }

  std::shared_ptr<Base> Create(int id) const {
    auto found = m_Creators.find(id);
    if (found == m_Creators.end()) platform::FatalCheck("Invalid RegEntry");
    return found->second();
  }

 private:
  std::map<int, Creator> m_Creators;
};

template <typename Base>
std::shared_ptr<Base> CreateFromRegistry(const CCreatorRegistry<Base>& registry, int id) {
  return registry.Create(id);
}

// Registers a creator from a static initialiser: `static CRegistrar r(Registry(), id, creator);`
template <typename Base>
struct CRegistrar {
  CRegistrar(CCreatorRegistry<Base>& registry, int id, typename CCreatorRegistry<Base>::Creator creator) {
    registry.Register(id, std::move(creator));
  }
};

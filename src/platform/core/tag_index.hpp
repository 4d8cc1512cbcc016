#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sitework::core {

class Engine;
class GameObject;

// The objects active in the scene, by tag, kept as they come and go (activation, deactivation,
// destruction, a new tag), so that finding the objects of a tag does not walk the scenes. A lookup
// gives them in the order a walk of the loaded scenes would: the active scene before the one kept
// across loads, each tree parent first, children in their order.
class TagIndex {
 public:
  explicit TagIndex(Engine& engine) : engine_(engine) {}

  void add(GameObject& object);
  void remove(GameObject& object);
  // Objects have changed places in the hierarchy (a new parent, a new sibling index, a move to the
  // objects kept across loads).
  void order_changed() { ++order_epoch_; }

  const std::vector<GameObject*>& active_with(std::string_view tag);

 private:
  struct Tagged {
    std::vector<GameObject*> members;  // in no order; each knows its own place
    std::vector<GameObject*> ordered;  // members in walk order, as of `ordered_at`
    std::uint64_t ordered_at = 0;
    bool dirty = true;
  };
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
  };
  bool precedes(const GameObject& a, const GameObject& b) const;

  Engine& engine_;
  std::unordered_map<std::string, Tagged, Hash, std::equal_to<>> by_tag_;
  std::uint64_t order_epoch_ = 1;
  static inline const std::vector<GameObject*> kNone{};
};

}  // namespace sitework::core

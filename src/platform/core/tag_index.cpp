/*
 * Keeps an unordered list of objects for each tag and sorts a copy of it only when a lookup needs
 * it. `add` and `remove` mark the tag dirty, while hierarchy changes raise a shared epoch that
 * makes every sorted copy stale at once. Each object stores its own slot in the list, which makes
 * removal constant-time.
 */
#include "platform/core/tag_index.hpp"

#include <algorithm>

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"

namespace sitework::core {

void TagIndex::add(GameObject& object) {
  if (object.tag_slot_ != GameObject::kNotTagIndexed) return;
  Tagged& tagged = by_tag_.try_emplace(object.tag_).first->second;
  object.tag_slot_ = tagged.members.size();
  tagged.members.push_back(&object);
  tagged.dirty = true;
}

// Must run while the object still has the tag it was added under, since that tag finds the list.
// The last member fills the gap: removing B from [A, B, C, D] gives [A, D, C], and D's slot
// becomes 1.
void TagIndex::remove(GameObject& object) {
  if (object.tag_slot_ == GameObject::kNotTagIndexed) return;
  auto it = by_tag_.find(std::string_view(object.tag_));
  if (it != by_tag_.end()) {
    std::vector<GameObject*>& members = it->second.members;
    GameObject* last = members.back();
    members[object.tag_slot_] = last;
    last->tag_slot_ = object.tag_slot_;
    members.pop_back();
    it->second.dirty = true;
  }
  // Comes after the swap, because the object may itself be the last member, whose slot was just
  // written.
  object.tag_slot_ = GameObject::kNotTagIndexed;
}

// The returned list is the stored one, so a later lookup of the same tag may reorder or replace
// its contents.
const std::vector<GameObject*>& TagIndex::active_with(std::string_view tag) {
  auto it = by_tag_.find(tag);
  if (it == by_tag_.end()) return kNone;
  Tagged& tagged = it->second;
  if (tagged.dirty || tagged.ordered_at != order_epoch_) {
    tagged.ordered = tagged.members;
    std::sort(tagged.ordered.begin(), tagged.ordered.end(),
              [this](const GameObject* a, const GameObject* b) { return precedes(*a, *b); });
    tagged.ordered_at = order_epoch_;
    tagged.dirty = false;
  }
  return tagged.ordered;
}

bool TagIndex::precedes(const GameObject& a, const GameObject& b) const {
  if (&a == &b) return false;
  const auto rank = [this](const GameObject& o) { return o.scene_ == &engine_.active_scene() ? 0 : 1; };
  if (rank(a) != rank(b)) return rank(a) < rank(b);
  // The two paths from the roots down, compared where they part.
  std::vector<const GameObject*> pa;
  std::vector<const GameObject*> pb;
  for (const GameObject* o = &a; o; o = o->parent_) pa.push_back(o);
  for (const GameObject* o = &b; o; o = o->parent_) pb.push_back(o);
  std::reverse(pa.begin(), pa.end());
  std::reverse(pb.begin(), pb.end());
  std::size_t d = 0;
  while (d < pa.size() && d < pb.size() && pa[d] == pb[d]) ++d;
  if (d == pa.size()) return true;  // a is above b
  if (d == pb.size()) return false;
  // At depth 0 the paths part among the scene's roots, otherwise among the children of the last
  // shared ancestor; whichever object comes first there decides.
  const std::vector<std::unique_ptr<GameObject>>& siblings =
      d == 0 ? pa[0]->scene_->roots() : pa[d - 1]->children_;
  for (const auto& sibling : siblings) {
    if (sibling.get() == pa[d]) return true;
    if (sibling.get() == pb[d]) return false;
  }
  return false;
}

}  // namespace sitework::core

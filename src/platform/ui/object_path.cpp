/*
 * Climbs the parent links to the root, then joins the collected names backwards, so a root object
 * yields its bare name.
 */
#include "platform/ui/object_path.hpp"

#include <vector>

namespace sitework::ui {

std::string path_of(const core::GameObject& object) {
  std::vector<const core::GameObject*> chain;
  for (const core::GameObject* o = &object; o; o = o->parent()) chain.push_back(o);
  std::string out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!out.empty()) out.push_back('/');
    out += (*it)->name();
  }
  return out;
}

}  // namespace sitework::ui

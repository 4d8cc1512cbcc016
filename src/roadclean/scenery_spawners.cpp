/*
 * Places random scenery when its objects are enabled, either at a list of points or at the
 * object's own position. The copies become children of the placing object, and enabling it again
 * adds new ones beside the old.
 */
#include "roadclean/scenery_spawners.hpp"

#include <string>

#include "platform/scene/content_checks.hpp"
#include "platform/scene/copy.hpp"
#include "roadclean/random_pick.hpp"

namespace sitework::roadclean {

namespace {
// The w part comes first, so this is the identity: a point's own rotation is not used.
const core::Quat kUpright(1.0f, 0.0f, 0.0f, 0.0f);
}  // namespace

void EvirmentBlock::bind(core::ClassBuilder<EvirmentBlock>& c) {
  c.field("points", &EvirmentBlock::points).field("templates", &EvirmentBlock::templates);
}

void EvirmentBlock::on_enable() {
  if (points.empty()) return;
  if (templates.empty()) {
    scene::report_field(*this, "templates", "the list is empty: nothing is placed");
    return;
  }
  for (std::size_t i = 0; i < points.size(); ++i) {
    // Drawn before the point is checked, so an unset point still uses up a random number.
    core::GameObject* piece = pick_random(templates, *this, "templates");
    core::Transform* point = scene::require_element(points, i, *this, "points");
    if (!point) continue;
    if (piece) scene::instantiate(*piece, point->position(), kUpright, &transform());
  }
}

void SpawnRandom::bind(core::ClassBuilder<SpawnRandom>& c) { c.field("templates", &SpawnRandom::templates); }

void SpawnRandom::on_enable() {
  if (core::GameObject* piece = pick_random(templates, *this, "templates"))
    scene::instantiate(*piece, transform().position(), kUpright, &transform());
}

}  // namespace sitework::roadclean

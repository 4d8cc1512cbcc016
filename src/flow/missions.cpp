#include "flow/missions.hpp"

#include "platform/core/field_types.hpp"
#include "platform/storage/prefs.hpp"

namespace sitework::game {

void missions::bind(core::ClassBuilder<missions>& c) {
  c.field("level", &missions::level)
      .field("n", &missions::n)
      .field("missionbottom", &missions::missionbottom)
      .field("bottomstatements", &missions::bottomstatements)
      .field("typingsound", &missions::typingsound);
}

// "selectedlevel" has no writer any more; it is still read as the panel always did.
void missions::on_start() {
  level = storage::Prefs::get_int("selectedlevel", 0);
  n = level - 1;
  start_routine(missionbottomread());
}

}  // namespace sitework::game

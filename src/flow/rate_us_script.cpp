#include "flow/rate_us_script.hpp"

#include "flow/screen_parts.hpp"
#include "platform/scene/content_checks.hpp"
#include "platform/storage/prefs.hpp"

namespace sitework::game {

using storage::Prefs;

namespace {
// The stars at which the panel stops thanking and offers the store: the fourth and the fifth.
constexpr int kMostThankedStar = 2;
// The star the panel opens on: all five lit.
constexpr int kOpeningStar = 4;
}  // namespace

void RateUsScript::bind(core::ClassBuilder<RateUsScript>& c) {
  c.field("rateusimages", &RateUsScript::rateusimages)
      .field("thankyoubutton", &RateUsScript::thankyoubutton)
      .field("rateusbutton", &RateUsScript::rateusbutton);
  c.method("rateuspanel", &RateUsScript::rateuspanel);
}

void RateUsScript::on_start() {
  rateuspanel(kOpeningStar);
  if (Prefs::get_int(RatedKey, 0) != 0) return;
  for (std::size_t i = 0; i < rateusimages.size(); ++i)
    if (core::GameObject* star = scene::require_element(rateusimages, i, *this, "rateusimages"))
      star->set_active(true);
  show_part(thankyoubutton, false, *this, "thankyoubutton");
  show_part(rateusbutton, true, *this, "rateusbutton");
}

// A star index beyond the images lights them all; one below the first lights none.
void RateUsScript::rateuspanel(int val) {
  Prefs::set_int(StarsKey, val);
  if (Prefs::get_int(RatedKey, 0) != 0) return;
  for (std::size_t i = 0; i < rateusimages.size(); ++i)
    if (core::GameObject* star = scene::require_element(rateusimages, i, *this, "rateusimages"))
      star->set_active(static_cast<long long>(i) <= val);
  const bool thanked = Prefs::get_int(StarsKey) <= kMostThankedStar;
  show_part(thankyoubutton, thanked, *this, "thankyoubutton");
  show_part(rateusbutton, !thanked, *this, "rateusbutton");
}

}  // namespace sitework::game

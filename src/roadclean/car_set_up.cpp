/*
 * Registers the fields of a car and of its model's parts, and checks each car once loaded.
 * on_loaded returns the first problem it finds as text, or an empty string if there is none.
 */
#include "roadclean/car_set_up.hpp"

#include <fmt/format.h>

namespace sitework::roadclean {

void CarParts::bind(core::ClassBuilder<CarParts>& c) {
  c.field("anim", &CarParts::anim).field("snowCleanerSpawnPoint", &CarParts::snowCleanerSpawnPoint);
}

void CarSetUp::bind(core::ClassBuilder<CarSetUp>& c) {
  c.field("carName", &CarSetUp::carName)
      .field("cost", &CarSetUp::cost)
      .field("icon", &CarSetUp::icon)
      .field("model", &CarSetUp::model);
}

std::string CarSetUp::on_loaded() {
  if (carName.empty()) return "carName is empty: the car's state could not be stored";
  // A cost of 0 passes, which allows a free car.
  if (cost < 0) return fmt::format("cost is {}: a car cannot pay the buyer", cost);
  if (!icon) return "icon is not set";
  if (!model) return "model is not set";
  // The model was checked above, so it can be searched for its parts here.
  const CarParts* parts = model->get_component<CarParts>();
  if (!parts) return fmt::format("the model \"{}\" has no CarParts", model->name());
  if (!parts->anim) return fmt::format("the model \"{}\": CarParts.anim is not set", model->name());
  if (!parts->snowCleanerSpawnPoint)
    return fmt::format("the model \"{}\": CarParts.snowCleanerSpawnPoint is not set", model->name());
  return {};
}

}  // namespace sitework::roadclean

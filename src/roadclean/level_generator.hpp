#pragma once

#include <vector>

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/math.hpp"

namespace sitework::roadclean {

// Builds a road-clean level from templates under a new "Level" object: the road with its finish,
// corners, side pieces (some holding a stuck car), snow strips and traps. One road step is 8 units
// along +z; the length grows with the level number.
class LevelGenerator : public core::Component {
 public:
  bool generateOnStart = false;
  int minLenght = 8;
  int maxLength = 40;
  float lengthPerLevel = 1.0f;
  int length = 0;
  int carProbability = 0;
  core::Ref<core::GameObject> road;
  core::Ref<core::GameObject> finish;
  core::Ref<core::GameObject> corner;
  core::Ref<core::GameObject> middle;
  core::Ref<core::GameObject> carPlace;
  core::Ref<core::GameObject> snowMiddle;
  core::Ref<core::GameObject> snowTrans;
  std::vector<core::Ref<core::GameObject>> traps;

  void on_start() override;

  void GenerateLevel();

  // The length for a level number: trunc(lengthPerLevel x level) + minLenght, at most maxLength.
  int length_for(int level) const;

  static void bind(core::ClassBuilder<LevelGenerator>& c);

 private:
  core::GameObject* place(const core::Ref<core::GameObject>& piece, const char* field, core::Transform& level,
                          const core::Vec3& position, float yaw_degrees);
};

}  // namespace sitework::roadclean

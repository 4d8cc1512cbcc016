#pragma once

#include <string>
#include <vector>

namespace sitework::scene {

// One fault in the content: the file, the object (a path of names inside that file), the field
// ("Class.field[2]") and what is wrong. Printed as "file:object:field: message".
struct ContentError {
  std::string file;
  std::string object;
  std::string field;
  std::string message;

  std::string text() const;
};

using ContentErrors = std::vector<ContentError>;

}  // namespace sitework::scene

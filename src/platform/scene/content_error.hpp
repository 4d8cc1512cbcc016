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

// The place in the content that names another file (an include, a prefab, an asset reference): a
// file that cannot be opened is reported there, since that is where it has to be mended.
struct ContentPlace {
  std::string file;
  std::string object;
  std::string field;
};

}  // namespace sitework::scene

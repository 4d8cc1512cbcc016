// Feeds arbitrary bodies to the remote-configuration document parser, as a server or a damaged
// cache file could. A body is either refused with a reason or read into settings that survive a
// trip through the parser's own output unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/sdk/remote_config/config_document.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using sitework::sdk::ConfigDocument;
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  const ConfigDocument::Parsed parsed = ConfigDocument::parse(body);
  if (!parsed.document) {
    if (parsed.error.empty()) {
      std::fputs("refused without a reason\n", stderr);
      std::abort();
    }
    return 0;
  }
  const ConfigDocument::Parsed again = ConfigDocument::parse(parsed.document->to_json());
  if (!again.document || !(*again.document == *parsed.document)) {
    std::fprintf(stderr, "round trip changed the document: %s\n", again.error.c_str());
    std::abort();
  }
  for (const auto& [key, value] : parsed.document->settings()) {
    if (parsed.document->find(key) != &value) {
      std::fputs("a setting is not found under its own key\n", stderr);
      std::abort();
    }
  }
  return 0;
}

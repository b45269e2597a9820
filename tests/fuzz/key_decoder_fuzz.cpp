// libFuzzer target: any bytes from a terminal decode without a crash, an
// endless hold or an event outside the screen's cells. The test build makes
// it with clang++ and fuzzes it for a few seconds; for a long run by hand:
//   build/test/tests/fuzz_key_decoder/key_decoder_fuzz -max_total_time=600 \
//     -dict=tests/fuzz/key_decoder.dict build/test/tests/fuzz_key_decoder/corpus
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/key_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zav::platform::KeyDecoder decoder;
  decoder.SetLatin1Fallback(size > 0 && data[0] & 1);
  // Feed in two pieces, as reads split input, then let the delay pass.
  std::size_t half = size / 2;
  decoder.Feed(std::string_view(reinterpret_cast<const char*>(data), half));
  decoder.Feed(std::string_view(reinterpret_cast<const char*>(data) + half, size - half));
  decoder.Expire();
  if (decoder.Pending()) std::abort();
  zav::platform::DecodedEvent e;
  while (decoder.Take(e))
    if (e.kind == zav::platform::DecodedEvent::Kind::kMouse && (e.column < 0 || e.row < 0)) std::abort();
  return 0;
}

// Error reporting from core: core knows nothing of screens, so an operation
// that must show an error code calls this hook; start-up connects it to the
// ErrorBox, tests connect a recorder. With no reporter connected the code is
// dropped.
#pragma once
#include <cstdint>

namespace zav::core {

// Memory exhausted ("Place mémoire insuffisante.").
inline constexpr std::uint16_t kOutOfMemory = 1001;

using ErrorReporter = void (*)(std::uint16_t code);

void SetErrorReporter(ErrorReporter reporter);
void ReportError(std::uint16_t code);

}  // namespace zav::core

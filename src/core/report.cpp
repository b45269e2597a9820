/*
 * Holds one program-wide reporter and forwards error codes to it; setting null disconnects it.
 */
#include "core/report.h"

namespace zav::core {

namespace {
ErrorReporter currentReporter = nullptr;
}

void SetErrorReporter(ErrorReporter reporter) { currentReporter = reporter; }

void ReportError(std::uint16_t code) {
  if (currentReporter != nullptr) currentReporter(code);
}

}  // namespace zav::core

/*
 * Holds the pointer to the backend in use, without owning it; null until one is installed.
 */
#include "platform/console.h"

namespace zav::platform {

namespace {
Console* gConsole = nullptr;
}

void InstallConsole(Console* console) { gConsole = console; }
Console* CurrentConsole() { return gConsole; }

}  // namespace zav::platform

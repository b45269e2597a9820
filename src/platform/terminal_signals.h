// The terminal console's signal handling: every signal that would end or
// stop the program first gives the terminal back (cooked mode, cursor
// shown, alternate screen and mouse reporting off); SIGWINCH and SIGCONT
// wake the console's poll through a self-pipe.
#pragma once
#include <termios.h>

#include <cstddef>
#include <string_view>

namespace zav::platform {

// Writes all of `bytes` to `fd` (retrying short writes); safe in a handler.
void WriteAll(int fd, const char* bytes, std::size_t length);

// Installs the handlers. `wakeFd` is the write end of the self-pipe: 'W' is
// written on SIGWINCH, 'C' when the program continues after a stop, 'E'
// when an end was asked for (see SetEndHook). `found` is the terminal mode
// to put back.
void InstallTerminalSignals(int wakeFd, const termios& found);
// Puts back the handlers found at installation.
void RestoreTerminalSignals();
// The bytes written to the terminal when it is given back; set once the
// terminal is taken. Until then a signal only puts back the mode.
void SetGiveBackBytes(std::string_view bytes);
// Gives the terminal back now (the bytes and the mode), as a signal does.
void GiveTerminalBack();

// SIGPIPE and SIGXFSZ never end the program: a write to a closed pipe or
// past the file size limit fails with EPIPE or EFBIG, which the caller
// reports like any other failed write.
void IgnoreSignalsOfFailedWrites();

// With a hook set, SIGHUP and SIGTERM no longer end the program inside the
// handler: they wake the console ('E' on the self-pipe) and the console's
// next poll calls the hook in the program's own flow (where it may save),
// then gives the terminal back and ends the program by that signal. A
// SIGTERM after that before the hook runs ends the program at once; a
// second SIGHUP (a closed terminal sends two) changes nothing; either,
// while the hook runs, waits until it is done.
using EndHook = void (*)(int signal);
void SetEndHook(EndHook hook);
// The signal that asked for an end and has not been answered, or 0.
int PendingEndSignal();
// Calls the hook for the pending end, gives the terminal back and ends
// the program by that signal. Returns only when no end is pending.
void AnswerPendingEnd();

}  // namespace zav::platform

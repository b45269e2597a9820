#include "publish/watch.h"

#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <time.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace zav::publish {

namespace {

// The renames of a save follow one another within milliseconds; the export
// waits for this much quiet, and never longer than kLongest after the
// first event.
constexpr int kQuietMs = 150, kLongestMs = 600;

// True when an event of the save's kind was read; false at nothing left.
bool DrainEvents(int fd, bool& relevant) {
  alignas(inotify_event) char buffer[8192];
  bool any = false;
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0) return any;
    any = true;
    for (ssize_t at = 0; at < n;) {
      const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
      if ((e->mask & IN_Q_OVERFLOW) != 0 || (e->len > 0 && TellsOfASave(e->name))) relevant = true;
      at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
    }
  }
}

long long NowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

}  // namespace

bool TellsOfASave(const char* name) {
  const std::string_view n(name);
  if (n == "CATEGORI.ZAV" || n == "JOUEURS.ZAV" || n == "MATCHES.ZAV") return true;
  return n.size() == 11 && n.substr(0, 3) == "CAT" && n.substr(5) == ".JSONL";
}

int WatchFolder(const std::function<bool()>& changed) {
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGINT);
  sigaddset(&stop, SIGTERM);
  if (sigprocmask(SIG_BLOCK, &stop, nullptr) != 0) return 1;
  const int signals = signalfd(-1, &stop, SFD_CLOEXEC);
  const int events = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  if (signals < 0 || events < 0 || inotify_add_watch(events, ".", IN_MOVED_TO | IN_CLOSE_WRITE) < 0) {
    std::fprintf(stderr, "zav: le dossier du tournoi ne peut être surveillé (%s).\n", std::strerror(errno));
    return 1;
  }
  std::fputs("zav: publication à chaque sauvegarde ; Ctrl-C pour arrêter.\n", stderr);
  int status = 0;
  bool pending = false;
  long long deadline = 0;  // the latest export time of a pending change
  for (;;) {
    int timeout = -1;
    if (pending) timeout = static_cast<int>(std::max(0LL, std::min<long long>(kQuietMs, deadline - NowMs())));
    pollfd fds[2] = {{signals, POLLIN, 0}, {events, POLLIN, 0}};
    const int ready = ::poll(fds, 2, timeout);
    if (ready < 0 && errno != EINTR) {
      status = 1;
      break;
    }
    if ((fds[0].revents & POLLIN) != 0) break;  // Ctrl-C or SIGTERM: done
    if (ready > 0 && (fds[1].revents & POLLIN) != 0) {
      bool relevant = false;
      DrainEvents(events, relevant);
      if (relevant && !pending) {
        pending = true;
        deadline = NowMs() + kLongestMs;
      }
      if (!pending || NowMs() < deadline) continue;  // not quiet yet
    }
    if (!pending) continue;
    pending = false;
    if (!changed()) {
      status = 1;
      break;
    }
  }
  ::close(events);
  ::close(signals);
  return status;
}

}  // namespace zav::publish

// A printer for tests: keeps every byte delivered, and makes chosen bytes
// fail with a fault a given number of times.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/printer.h"

namespace zav::testing {

class PrinterRecorder : public platform::Printer {
 public:
  PrinterRecorder() { platform::InstallPrinter(this); }
  ~PrinterRecorder() override { platform::InstallPrinter(nullptr); }

  // The byte that would be delivered as number `index` (from 0) fails
  // `times` times with `fault` before it goes through.
  void FailAt(std::size_t index, std::uint8_t fault, int times = 1) { faults_.push_back({index, fault, times}); }

  void Begin() override { ++begins; }
  std::uint8_t Send(std::uint8_t byte) override {
    ++attempts;
    for (Fault& f : faults_)
      if (f.index == bytes.size() && f.times > 0) {
        --f.times;
        return f.fault;
      }
    bytes.push_back(static_cast<char>(byte));
    if (afterByte) afterByte(bytes.size());
    return 0;
  }
  std::uint8_t End() override {
    ++ends;
    return endFault;
  }

  std::string bytes;
  int attempts = 0, begins = 0, ends = 0;
  std::uint8_t endFault = 0;                       // what End reports
  std::function<void(std::size_t count)> afterByte;  // after each delivered byte

 private:
  struct Fault {
    std::size_t index;
    std::uint8_t fault;
    int times;
  };
  std::vector<Fault> faults_;
};

}  // namespace zav::testing

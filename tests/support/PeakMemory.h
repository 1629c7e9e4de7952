// How much a piece of work raised the process's peak memory (resident set), in KiB: the peak
// is reset first, so earlier work does not hide it (Linux).
#pragma once

#include <fstream>
#include <functional>
#include <string>

namespace vixo::test {

inline long StatusKiB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(prefix, 0) == 0) return std::stol(line.substr(prefix.size()));
    }
    return -1;
}

inline long PeakGrowthKiB(const std::function<void()>& work) {
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from here
    const long before = StatusKiB("VmRSS");
    work();
    return StatusKiB("VmHWM") - before;
}

}  // namespace vixo::test

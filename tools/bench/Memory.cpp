#include "bench/Memory.h"

#include <fstream>
#include <string>

namespace {

/// A line of the process's status that counts kilobytes, such as "VmRSS:  123456 kB".
std::size_t StatusBytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':') {
            return std::stoull(line.substr(field.size() + 1)) * 1024;
        }
    }
    return 0;
}

} // namespace

std::size_t ResidentBytes() {
    return StatusBytes("VmRSS");
}

std::size_t PeakResidentBytes() {
    return StatusBytes("VmHWM");
}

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

/// The system keeps one peak, so whatever it was before a restart is kept here.
std::size_t peakBeforeRestart = 0;

} // namespace

std::size_t ResidentBytes() {
    return StatusBytes("VmRSS");
}

std::size_t PeakResidentBytes() {
    return std::max(peakBeforeRestart, PeakSinceRestart());
}

void RestartPeak() {
    peakBeforeRestart = PeakResidentBytes();
    // The system's code for setting its peak back to what is held now.
    std::ofstream("/proc/self/clear_refs") << "5";
}

std::size_t PeakSinceRestart() {
    return StatusBytes("VmHWM");
}

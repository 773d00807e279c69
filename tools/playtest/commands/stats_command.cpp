/*
 * Sums up the frames recorded since the previous `stats`, along with the memory in use now.
 */
#include <algorithm>
#include <fstream>

#include <unistd.h>

#include "playtest/command.h"

namespace kerfu::playtest {
namespace {

using Record = Session::FrameRecord;

double Percentile(std::vector<Record>& frames, double Record::*measure, double fraction) {
    if (frames.empty()) return 0;
    // The rank is rounded down, without interpolation: among 200 frames, 0.99 gives 197.01 and so
    // index 197, and 1 gives the last, the maximum.
    const auto rank = static_cast<ptrdiff_t>(fraction * static_cast<double>(frames.size() - 1));
    // Reorders the caller's frames, which does no harm as each measure is ranked afresh.
    std::ranges::nth_element(frames, frames.begin() + rank, {}, measure);
    return std::round(frames[rank].*measure * 1000) / 1000;
}

Json Spread(std::vector<Record>& frames, double Record::*measure) {
    return {{"median", Percentile(frames, measure, 0.5)},
            {"p99", Percentile(frames, measure, 0.99)},
            {"max", Percentile(frames, measure, 1)}};
}

double ResidentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    // Counts pages, so 51200 resident pages of 4096 bytes make 200 MB. Both stay 0 if the file
    // can't be read.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return std::round(residentPages * getpagesize() / (1 << 20) * 10) / 10;
}

const Command STATS("stats", [](Session& session, const Arguments&) {
    // Taking the records empties the session's list, which starts the next measurement.
    std::vector<Record> frames = std::exchange(session.frames, {});
    Print({{"frames", frames.size()},
           {"simMs", Spread(frames, &Record::simMs)},
           {"frameMs", Spread(frames, &Record::frameMs)},
           {"triangles", Percentile(frames, &Record::triangles, 0.5)},
           {"drawCalls", Percentile(frames, &Record::drawCalls, 0.5)},
           {"rssMb", ResidentMegabytes()}});
});

}  // namespace
}  // namespace kerfu::playtest

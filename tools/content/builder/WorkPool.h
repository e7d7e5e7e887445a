#pragma once

#include <cstddef>
#include <functional>
#include <semaphore>

/// Spreads loops over a fixed number of cores. Loops may nest: an inner one picks up the cores that the
/// outer one no longer needs.
class WorkPool {
public:
    explicit WorkPool(unsigned cores);

    /// Calls `work` with 0 to `count` - 1, and when all calls have ended rethrows the first failure.
    void ForEach(std::size_t count, const std::function<void(std::size_t)>& work);

private:
    std::counting_semaphore<> _idleCores;
};

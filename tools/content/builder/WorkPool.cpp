/*
 * Shares the indexes of a loop between the calling thread and as many helper threads as there are
 * idle cores.
 */
#include "content/builder/WorkPool.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

// The calling thread counts as one core, so 4 cores allow 3 helpers. An unknown count of 0 is
// taken as 1.
WorkPool::WorkPool(unsigned cores) : _idleCores(std::max(cores, 1U) - 1) {}

void WorkPool::ForEach(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::vector<std::exception_ptr> failures(count);
    std::atomic<std::size_t> next = 0;
    const auto workOnNext = [&] {
        const std::size_t index = next++;
        if (index >= count) {
            return false;
        }
        try {
            work(index);
        } catch (...) {
            // Each index has a slot of its own, so no lock is needed, and the remaining calls
            // still run.
            failures[index] = std::current_exception();
        }
        return true;
    };

    std::vector<std::jthread> threads;
    do {
        // Tried again before each item the caller takes, so cores freed in mid-loop are picked up.
        // The last item is left to the caller: a loop of one starts no thread.
        while (next + 1 < count && _idleCores.try_acquire()) {
            threads.emplace_back([&] {
                while (workOnNext()) {
                }
                _idleCores.release();
            });
        }
    } while (workOnNext());
    // Joins the helpers, which still use the locals above. The failure rethrown next is the one
    // with the lowest index, not the earliest.
    threads.clear();

    for (const std::exception_ptr& failure : failures) {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
}

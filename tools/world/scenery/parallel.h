#pragma once

#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace world {

/// Calls `work` with 0..count-1 on several threads. Of the calls that throw, the first one's exception gets
/// out.
template <typename Work>
void inParallel(size_t count, Work work) {
    std::vector<std::exception_ptr> errors(count);
    std::atomic<size_t> next = 0;
    const auto takeTurns = [&] {
        for (size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                errors[index] = std::current_exception();
            }
        }
    };
    {
        std::vector<std::jthread> threads;
        for (unsigned i = 1; i < std::thread::hardware_concurrency(); ++i) threads.emplace_back(takeTurns);
        takeTurns();
    }
    for (const std::exception_ptr& error : errors) {
        if (error) std::rethrow_exception(error);
    }
}

}  // namespace world

/*
 * Runs the writers together with one thread per writer. All threads block on one shared future
 * until the promise is set, and all are joined before the statuses are returned.
 */
#include "concurrent_writers.hpp"

#include <future>
#include <thread>

namespace tarvolin::settings::test {

std::vector<int> runTogether(const std::vector<std::function<int()>>& writers) {
    std::promise<void> start;
    const std::shared_future<void> started = start.get_future().share();
    // Each slot starts at 99, which stays for a writer that throws. Each thread writes only its
    // own index, so the threads share no slot.
    std::vector<int> statuses(writers.size(), 99);
    std::vector<std::thread> threads;
    for (std::size_t index = 0; index < writers.size(); ++index) {
        threads.emplace_back([&, index] {
            started.wait();
            try {
                statuses[index] = writers[index]();
            } catch (...) {
            }
        });
    }
    start.set_value();
    for (std::thread& thread : threads) {
        thread.join();
    }
    return statuses;
}

} // namespace tarvolin::settings::test

#pragma once

#include <memory>
#include <vector>

// A fixture the benchmarks of a file share: built on first use and
// destroyed by main (ReleaseSharedFixtures) while the application and the
// project connection still exist. A plain static would be destroyed after
// them, at exit, and crash there.
namespace bench_detail {
inline std::vector<std::shared_ptr<void>>& sharedFixtures()
{
    static std::vector<std::shared_ptr<void>> fixtures;
    return fixtures;
}
} // namespace bench_detail

template <typename T>
T& SharedFixture()
{
    static T* fixture = nullptr;
    if (!fixture) {
        auto made = std::make_shared<T>();
        fixture = made.get();
        bench_detail::sharedFixtures().push_back(std::move(made));
    }
    return *fixture;
}

// Destroys the fixtures, the latest first.
inline void ReleaseSharedFixtures()
{
    auto& fixtures = bench_detail::sharedFixtures();
    while (!fixtures.empty()) fixtures.pop_back();
}

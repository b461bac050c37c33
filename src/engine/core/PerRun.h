#pragma once

#include <functional>
#include <vector>

namespace engine {

class PerRunStatics {
public:
    static void ResetAll() {
        for (const auto& reset : Resets()) reset();
    }

protected:
    static std::vector<std::function<void()>>& Resets() {
        static std::vector<std::function<void()>> resets;
        return resets;
    }
};

/// A static variable that returns to `T{}` when the application object goes, so that one process can launch
/// twice: `static inline PerRun<bool> started;`. A static `Ref` needs none, as its target dies with the run.
template <class T>
class PerRun : PerRunStatics {
public:
    PerRun() {
        Resets().push_back([this] { value = T{}; });
    }
    PerRun(const PerRun&) = delete;
    PerRun& operator=(const PerRun&) = delete;

    T& operator*() { return value; }
    T* operator->() { return &value; }

private:
    T value{};
};

}  // namespace engine

// What a request costs, as a ratio to one plain copy of an image, and what loading costs. Log lines
// are formatted and dropped.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "pq_setting.h"
#include "support/graph.h"

namespace {

using Library = std::unique_ptr<void, int (*)(void*)>;

Library load() {
    Library library(dlopen(PQ_LIBRARY, RTLD_NOW), dlclose);
    if (!library) {
        throw std::runtime_error(dlerror());
    }
    return library;
}

template <typename Action>
double seconds(Action action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    benchmark::ClobberMemory();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

class Client {
public:
    void copy_image() { std::memcpy(image_.data(), source_.data(), PQ_IMAGE_SIZE); }

    void get_image(const std::string& use_case) {
        auto* params = reinterpret_cast<chromatix_params*>(image_.data());
        check(get_setting_(use_case.c_str(), name_, "k412", params, PQ_IMAGE_SIZE));
    }

    void get_awb(const std::string& use_case) {
        check(get_algo_(use_case.c_str(), name_, "k412", image_.data(), PQ_IMAGE_SIZE, "awbAlgo"));
    }

private:
    static void check(int result) {
        if (result != 0) {
            throw std::runtime_error("a request was refused");
        }
    }

    template <typename Function>
    Function* look_up(const char* symbol) {
        return reinterpret_cast<Function*>(dlsym(library_.get(), symbol));
    }

    Library library_ = load();
    decltype(&getPqSetting) get_setting_ = look_up<decltype(getPqSetting)>("getPqSetting");
    decltype(&getAlgoPqSetting) get_algo_ = look_up<decltype(getAlgoPqSetting)>("getAlgoPqSetting");
    std::vector<uint8_t> source_ = std::vector<uint8_t>(PQ_IMAGE_SIZE, 1);
    std::vector<uint8_t> image_ = source_;
    char name_[PQ_NAME_SIZE] = "";
};

using Request = void (Client::*)(const std::string&);

// The copy and the request take turns, so that both meet the same state of the machine. Each runs
// twice in a row and only the second, warm run counts.
double ratio_once(Client& client, Request request, const std::string& use_case) {
    client.copy_image();
    const double copy = seconds([&] { client.copy_image(); });
    (client.*request)(use_case);
    return seconds([&] { (client.*request)(use_case); }) / copy;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Times every use case, then the slower tenth ten times as often, and so on until one is left.
std::string find_slowest() {
    Client client;
    std::vector<std::pair<double, std::string>> field;
    for (const pq::test::Walk& walk : pq::test::all_walks()) {
        field.emplace_back(0, walk.use_case);
    }
    for (size_t rounds = 1; field.size() > 1; rounds = std::min<size_t>(rounds * 10, 300)) {
        for (auto& [ratio, use_case] : field) {
            std::vector<double> ratios(rounds);
            for (double& sample : ratios) {
                sample = ratio_once(client, &Client::get_image, use_case);
            }
            ratio = median(ratios);
        }
        std::sort(field.rbegin(), field.rend());
        field.resize((field.size() + 9) / 10);
    }
    return field.front().second;
}

// The time column covers a whole turn; the figure to read is `ratio_to_memcpy`.
void slowest_use_case(benchmark::State& state, Request request) {
    static const std::string use_case = find_slowest();
    Client client;
    std::vector<double> ratios;
    for ([[maybe_unused]] auto turn : state) {
        ratios.push_back(ratio_once(client, request, use_case));
    }
    state.counters["ratio_to_memcpy"] = median(ratios);
    state.SetLabel(use_case);
}

void plain_memcpy(benchmark::State& state) {
    Client client;
    for ([[maybe_unused]] auto turn : state) {
        client.copy_image();
        benchmark::ClobberMemory();
    }
}

void load_and_unload(benchmark::State& state) {
    for ([[maybe_unused]] auto turn : state) {
        load();
    }
}

BENCHMARK(plain_memcpy)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(slowest_use_case, getPqSetting, &Client::get_image)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(slowest_use_case, getAlgoPqSetting, &Client::get_awb)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(load_and_unload)->Unit(benchmark::kMicrosecond);

}

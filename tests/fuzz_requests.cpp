// libFuzzer target. An input is four lines: use case, module name, algorithm name, and a line whose
// bytes choose the entry point, the size and which pointer is null.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "support/image.h"

namespace {

using pq::test::kAwbBlock;

constexpr uint8_t kUnwritten = 0xA5;

// Aborts instead of returning an error, because libFuzzer records an input only when the process
// dies on it.
void require(bool holds, const char* promise) {
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", promise);
        std::abort();
    }
}

// Memory that ends where the caller says it does, at an odd address.
class Buffer {
public:
    // The spare byte in front puts a full-capacity block at offset 1 and also catches a write just
    // before it.
    explicit Buffer(size_t capacity) : bytes_(capacity + 1, kUnwritten) {}

    // A size above the capacity gets the whole capacity, so a request may claim more than there
    // is; size 0 gives the end pointer.
    template <typename T>
    T* last(size_t size) {
        return reinterpret_cast<T*>(bytes_.data() + bytes_.size() -
                                    std::min(size, bytes_.size() - 1));
    }

    // If the first byte has the fill value and every byte equals its successor, all of them have
    // it.
    bool unwritten() const {
        return bytes_[0] == kUnwritten &&
               std::memcmp(bytes_.data(), bytes_.data() + 1, bytes_.size() - 1) == 0;
    }

    void reset() { std::memset(bytes_.data(), kUnwritten, bytes_.size()); }

private:
    std::vector<uint8_t> bytes_;
};

struct Request {
    // Lines that the input lacks leave their fields empty.
    explicit Request(const std::string& input) {
        std::istringstream lines(input);
        std::string choices;
        for (std::string* field : {&use_case, &module_name, &algorithm, &choices}) {
            std::getline(lines, *field);
        }
        // Cut at the first zero byte, since the entry points take these two as C strings; the
        // algorithm is passed as a std::string and keeps its zeros.
        use_case.resize(std::strlen(use_case.c_str()));
        module_name.resize(std::strlen(module_name.c_str()));
        // Pads with zeros, so an input without a fourth line asks for the whole image with the
        // right size and no null pointer.
        choices.resize(2 + sizeof size_change);
        whole_image = choices[0] % 2 == 0;
        null_argument = static_cast<uint8_t>(choices[1]);
        std::memcpy(&size_change, &choices[2], sizeof size_change);
    }

    template <typename T>
    T* argument(int position, T* pointer) const {
        return position == null_argument ? nullptr : pointer;
    }

    std::string use_case;
    std::string module_name;
    std::string algorithm;
    bool whole_image;
    int null_argument;         // 1 to 4, else none
    // Unsigned, so that it wraps: 0xFFFFFFFF makes the size one too small.
    uint32_t size_change = 0;  // added to the right size
};

// The name is "_pq" and some leading keys of the request, whole and in order.
void check_name(const Request& request, const std::string& name) {
    // Without an underscore rfind gives npos, and npos + 1 is 0, which keeps the whole module
    // name.
    const std::string module_key = request.module_name.substr(request.module_name.rfind('_') + 1);
    const std::string keys = "_pq_" + module_key + "_" + request.use_case + "_";
    require(name.starts_with("_pq") && keys.starts_with(name + "_"),
            "the name holds only keys that were given");
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t length) {
    // The two outputs are kept between inputs to save allocating them again, so each run must
    // leave them filled with kUnwritten.
    static Buffer image(PQ_IMAGE_SIZE);
    static Buffer part(kAwbBlock.size());
    Buffer name(PQ_NAME_SIZE);

    const Request request({data, data + length});
    const char* use_case = request.argument(1, request.use_case.c_str());
    char* name_out = request.argument(2, name.last<char>(PQ_NAME_SIZE));
    const char* module_name = request.argument(3, request.module_name.c_str());
    bool acceptable = use_case != nullptr && name_out != nullptr && module_name != nullptr &&
                      request.use_case.size() <= 255 && request.module_name.size() <= 255;

    Buffer& output = request.whole_image ? image : part;
    if (request.whole_image) {
        const auto size = static_cast<int32_t>(PQ_IMAGE_SIZE + request.size_change);
        auto* params = request.argument(4, output.last<chromatix_params>(std::max(size, 0)));
        acceptable = acceptable && params != nullptr && size >= PQ_IMAGE_SIZE;
        const int result = getPqSetting(use_case, name_out, module_name, params, size);
        require(result == (acceptable ? 0 : -1), "getPqSetting's result");
    } else {
        const uint32_t size = kAwbBlock.size() + request.size_change;
        void* buffer = request.argument(4, output.last<void>(size));
        // An algorithm other than awbAlgo has nothing to deliver, so it succeeds even with a null
        // buffer or a wrong size.
        const bool delivers = request.algorithm != "awbAlgo" ||
                              (buffer != nullptr && size >= uint32_t{kAwbBlock.size()});
        const int result =
            getAlgoPqSetting(use_case, name_out, module_name, buffer, size, request.algorithm);
        require(result == (acceptable && delivers ? 0 : -1), "getAlgoPqSetting's result");
    }

    // Decided by acceptable and not by the result: a block that cannot be delivered gives -1, but
    // the name has been written by then.
    if (acceptable) {
        check_name(request, name_out);
        output.reset();
    } else {
        require(name.unwritten() && output.unwritten(), "a refused request writes nothing");
    }
    return 0;
}

// Writes the default image and every node's own image to standard output, so that two builds can
// be compared. Between them these images hold every block.
#include <cstdio>

#include "support/graph.h"
#include "support/image.h"

int main() try {
    using namespace pq::test;
    const auto dump = [](const Image& image) {
        std::fwrite(image.bytes.data(), 1, image.bytes.size(), stdout);
    };
    dump(default_image());
    for (const Node* node : all_nodes()) {
        dump(tuned(node->use_case));
    }
    return std::fflush(stdout) == 0 && std::ferror(stdout) == 0 ? 0 : 1;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}

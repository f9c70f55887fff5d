// The layout program: runs the modules' definitions on the build machine and writes the result as
// sources for the library.
#include <exception>
#include <iostream>

#include "layout/emit.h"

int main(int argc, char** argv) try {
    if (argc != 2) {
        std::cerr << "usage: pq_lay_out OUTPUT_FOLDER\n";
        return 2;
    }
    using namespace pq::tuning;
    emit(make_plan(definitions()), argv[1]);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return 1;
}

#include "layout/emit.h"

#include <fstream>
#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <string>

namespace pq::tuning {
namespace {

namespace fs = std::filesystem;

constexpr const char* kBanner = "// Generated from the definitions under tuning/. Do not edit.\n";

std::string read_file(const fs::path& path) {
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

void write_file(const fs::path& path, const std::string& content) {
    std::ofstream file(path, std::ios::binary);
    file << content;
    file.close();
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

std::string header(const Plan& plan) {
    std::ostringstream out;
    out << kBanner << R"(#pragma once

#include <cstdint>

namespace pq::tuning {

// `write` turns the default values of `module` into one of its variants.
struct module_block {
    int module;
    void (*write)(uint8_t* image);
};

extern "C" const uint8_t base_params[)"
        << plan.base_params.size() << "];\n\n";
    for (const Block& block : plan.blocks) {
        out << "namespace module" << block.module << " { extern const module_block " << block.name
            << "; }\n";
    }
    out << "\n}\n";
    return out.str();
}

// Saves `bytes` and returns code that defines `symbol` as their read-only copy. The assembler takes
// megabytes in an instant, where a compiler would need many seconds for an array's initialiser.
std::string embed(const std::string& symbol, const Bytes& bytes, const fs::path& folder) {
    const fs::path file = fs::absolute(folder / (symbol + ".bin"));
    write_file(file, std::string(bytes.begin(), bytes.end()));

    std::ostringstream out;
    out << "asm(R\"asm(\n"
        << "    .pushsection .rodata\n"
        << "    .balign 64\n"
        << "    .globl " << symbol << "\n"
        << "    .hidden " << symbol << "\n"
        << symbol << ":\n"
        << "    .incbin " << std::quoted(file.string()) << "\n"
        << "    .size " << symbol << ", " << bytes.size() << "\n"
        << "    .popsection\n"
        << ")asm\");\n\n";
    return out.str();
}

std::string blocks(const Plan& plan) {
    std::ostringstream out;
    out << "extern \"C\" [[gnu::visibility(\"hidden\")]] const uint8_t scene_tables[];\n\n"
        << "namespace pq::tuning {\n\n";
    for (const Block& block : plan.blocks) {
        out << "const module_block module" << block.module << "::" << block.name << "{"
            << block.module << ", []([[maybe_unused]] uint8_t* image) {\n";
        for (const Copy& copy : block.copies) {
            out << "    memcpy_s(image + " << copy.to << ", " << copy.size << ", scene_tables + "
                << copy.from << ", " << copy.size << ");\n";
        }
        out << "}};\n\n";
    }
    out << "}\n";
    return out.str();
}

}

void emit(const Plan& plan, const fs::path& folder) {
    fs::create_directories(folder);

    // Every node includes the header. Leaving it alone when only values changed spares them all.
    const std::string declarations = header(plan);
    if (read_file(folder / "tuning_data.h") != declarations) {
        write_file(folder / "tuning_data.h", declarations);
    }

    std::ostringstream source;
    source << kBanner << "#include \"tuning_data.h\"\n\n#include \"compat/bounded_copy.h\"\n\n"
           << embed("base_params", plan.base_params, folder)
           << embed("scene_tables", plan.tables, folder) << blocks(plan);
    write_file(folder / "tuning_data.cpp", source.str());
}

}

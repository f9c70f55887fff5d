// The library as a loader and a log reader see it. This program opens it by its path.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "pq_setting.h"
#include "support/log_spy.h"

namespace pq::test {
namespace {

using namespace std::string_literals;

template <typename T>
T read_at(const std::string& bytes, size_t offset) {
    T value{};
    bytes.copy(reinterpret_cast<char*>(&value), sizeof value, offset);
    return value;
}

std::string section(const std::string& name) {
    std::ostringstream content;
    content << std::ifstream(PQ_LIBRARY, std::ios::binary).rdbuf();
    const std::string file = content.str();
    const auto elf = read_at<ElfW(Ehdr)>(file, 0);
    const auto header = [&](size_t i) {
        return read_at<ElfW(Shdr)>(file, elf.e_shoff + i * elf.e_shentsize);
    };
    for (size_t i = 0; i < elf.e_shnum; ++i) {
        if (name == &file.at(header(elf.e_shstrndx).sh_offset + header(i).sh_name)) {
            return file.substr(header(i).sh_offset, header(i).sh_size);
        }
    }
    throw std::runtime_error("no section " + name);
}

class Library {
public:
    Library() {
        if (!handle_) {
            throw std::runtime_error(dlerror());
        }
    }

    int request(const char* use_case, const char* module_name) const {
        const auto get =
            reinterpret_cast<decltype(&getPqSetting)>(dlsym(handle_.get(), "getPqSetting"));
        char name[PQ_NAME_SIZE];
        return get(use_case, name, module_name, std::make_unique<chromatix_params>().get(),
                   PQ_IMAGE_SIZE);
    }

private:
    std::unique_ptr<void, int (*)(void*)> handle_{dlopen(PQ_LIBRARY, RTLD_NOW), dlclose};
};

TEST(Binary, ExportsElevenSymbolsAndImportsThePlatform) {
    const std::string symbols = section(".dynsym");
    const std::string names = section(".dynstr");
    std::multiset<std::string> exported;
    std::set<std::string> imported;
    for (size_t at = 0; at < symbols.size(); at += sizeof(ElfW(Sym))) {
        const auto symbol = read_at<ElfW(Sym)>(symbols, at);
        const std::string name = &names.at(symbol.st_name);
        if (symbol.st_shndx == SHN_UNDEF) {
            imported.insert(name);
        } else if (ELF64_ST_BIND(symbol.st_info) != STB_LOCAL) {
            // A mangled name is "_Z", a length, the plain name, and types that vary by toolchain.
            exported.insert(name.starts_with("_Z") ? name.substr(0, 4 + std::stoi(name.substr(2)))
                                                   : name);
        }
    }
    EXPECT_EQ(exported,
              (std::multiset<std::string>{
                  "getPqSetting", "getPqSettingSize", "getPqSettingString", "getAlgoPqSetting",
                  "getAlgoPqSize", "g_mapGetAlgoPQSetting", "g_mapGetAlgoPQSize", "_Z10checkParam",
                  "_Z16CutSettingString", "_Z12inner_update", "_Z19GetAlgoPQSettingAwb"}));
    for (const char* name : {"HiLogPrintDictNew", "memcpy_s", "strcpy_s", "strncpy_s"}) {
        EXPECT_TRUE(imported.contains(name)) << name;
    }
}

TEST(Binary, LogCallsPointIntoTheFormatSection) {
    const std::string formats = section("_hilog_");
    EXPECT_EQ(formats,
              "[%s]: %s:pqscene copy error!\0[%s]: %s:invalid param\0[%s]: %s:uc is too long\0"
              "[%s]: %s:moduleName is too long\0[%s]: %s:size is error\0"
              "[%s]: %s: moduleName0:%s, pqsetting %s\0[%s]: %s: moduleName1:%s, pqsetting %s\0"
              "[%s]: %s: function is nullptr\0"s);
    const auto build_id =
        read_at<uint32_t>(section(".note.gnu.build-id"), sizeof(ElfW(Nhdr)) + sizeof "GNU");

    LogSpy log;
    Library().request(nullptr, "k412");
    Library().request("video", "rear_k412");
    std::vector<int> levels;
    for (const LogCall& call : log.calls) {
        levels.push_back(call.level);
        EXPECT_EQ(call.type, 3);
        EXPECT_EQ(call.domain, 0xD002510U);
        EXPECT_EQ(call.tag, "HDF_LOG_TAG");
        EXPECT_EQ(call.build_id, build_id);
        EXPECT_EQ(call.format, &formats.at(call.format_offset));
    }
    EXPECT_EQ(levels, (std::vector{6, 4, 4}));
}

// LeakSanitizer, where it is on, adds that nothing is left behind.
TEST(Binary, ReallyUnloads) {
    for (int round = 0; round < 20; ++round) {
        ASSERT_EQ(Library().request("capture_standard_xothers_food_yuv", "k412"), 0);
        ASSERT_EQ(dlopen(PQ_LIBRARY, RTLD_NOW | RTLD_NOLOAD), nullptr);
    }
}

}
}

#include "platform/build_id.h"

#include <link.h>

#include <cstring>

// The linker's name for the library's own ELF header, which is loaded at the library's address 0.
extern "C" [[gnu::visibility("hidden")]] const unsigned char elf_start[] __asm__("__ehdr_start");

namespace pq {
namespace {

template <typename T>
T read_at(size_t address) {
    T value{};
    std::memcpy(&value, elf_start + address, sizeof value);
    return value;
}

// A note is a header, its owner's name and its content, the last two padded.
uint32_t search_notes(const ElfW(Phdr) & segment) {
    const size_t alignment = segment.p_align == 8 ? 8 : 4;
    const auto aligned = [=](size_t address) { return (address + alignment - 1) & -alignment; };

    const size_t end = segment.p_vaddr + segment.p_memsz;
    for (size_t at = segment.p_vaddr; at + sizeof(ElfW(Nhdr)) <= end;) {
        const auto note = read_at<ElfW(Nhdr)>(at);
        const size_t owner = at + sizeof note;
        const size_t content = aligned(owner + note.n_namesz);
        if (note.n_type == NT_GNU_BUILD_ID && note.n_namesz == sizeof "GNU" &&
            std::memcmp(elf_start + owner, "GNU", sizeof "GNU") == 0) {
            return read_at<uint32_t>(content);
        }
        at = aligned(content + note.n_descsz);
    }
    return 0;
}

}

uint32_t build_id_word() {
    const auto header = read_at<ElfW(Ehdr)>(0);
    uint32_t word = 0;
    for (size_t i = 0; i < header.e_phnum && word == 0; ++i) {
        const auto segment = read_at<ElfW(Phdr)>(header.e_phoff + i * header.e_phentsize);
        if (segment.p_type == PT_NOTE) {
            word = search_notes(segment);
        }
    }
    return word;
}

}

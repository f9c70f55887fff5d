/*
 * Runs bounded copies from a table, each on a fresh "12345" of which at most four bytes are
 * claimed. The result must be zero exactly where success is expected. All five characters are then
 * compared, so a write past the claimed capacity shows in the last one.
 */
#include "compat/bounded_copy.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

TEST(BoundedCopy, CopiesWhatFitsAndClearsOtherwise) {
    // Each copies into the first four bytes of "12345".
    const struct {
        int (*copy)(char*);
        bool succeeds;
        // The s suffix keeps what follows a zero; \0005 is an octal zero and then the digit 5.
        std::string result;
    } cases[] = {
        {[](char* to) { return memcpy_s(to, 4, "abcde", 4); }, true, "abcd5"},
        {[](char* to) { return memcpy_s(to, 4, "abcdef", 5); }, false, "\0\0\0\0005"s},
        {[](char* to) { return memcpy_s(to, 4, nullptr, 1); }, false, "\0\0\0\0005"s},
        {[](char* to) { return memcpy_s(to, 4, to + 1, 2); }, false, "\0\0\0\0005"s},
        {[](char* to) { return strcpy_s(to, 4, "abc"); }, true, "abc\0005"s},
        {[](char* to) { return strcpy_s(to, 4, "abcd"); }, false, "\0002345"s},
        {[](char* to) { return strcpy_s(to, 0, ""); }, false, "12345"},
        {[](char* to) { return strncpy_s(to, 4, "abcdef", 2); }, true, "ab\00045"s},
        {[](char* to) { return strncpy_s(to, 4, "abcdef", 4); }, false, "\0002345"s},
        {[](char* to) { return strncpy_s(to, 4, nullptr, 2); }, false, "\0002345"s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        std::string buffer = "12345";
        EXPECT_EQ(c.copy(buffer.data()) == 0, c.succeeds);
        EXPECT_EQ(buffer, c.result);
    }
}

}

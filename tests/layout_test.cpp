// The layout program: what it refuses, and the copies that it plans.
#include <gtest/gtest.h>

#include <cstring>

#include "layout/plan.h"

namespace pq::tuning {
namespace {

// Module 26's span runs from 497,624 to 504,132.
constexpr Range kExtent{497'600, 504'200};
// The records start at 497,624, 499,624 and 501,624; index 3 is the first that must be refused.
constexpr Records kRecords{.first = 497'624, .stride = 2'000, .count = 3};

// Fills the whole extent, 6,600 bytes or 1,650 words, with 7. The extent is wider than the span on
// both sides, and there a variant may write only what is already in place.
void defaults(Module& m) {
    m.set(i32{kExtent.first}, repeat(7, kExtent.size() / 4));
}

Plan plan_of(const std::vector<Variant>& variants) {
    return make_plan(
        {{.number = 26, .extent = kExtent, .defaults = defaults, .variants = variants}});
}

// Gives the message of the exception, or "none" if the action went through, so a missing refusal
// fails the comparison.
template <typename Action>
std::string complaint(Action action) try {
    action();
    return "none";
} catch (const std::exception& error) {
    return error.what();
}

TEST(Layout, NamesModuleVariantAndOffsetOfAFault) {
    const std::pair<Writer, std::string> cases[] = {
        {[](Module& m) {
             // 255 is the largest value that fits; the fault is in the second element, so its own
             // offset is named, one byte further on.
             m.set(u8{497'700}, {255, 256});
         },
         "offset 497701: 256 does not fit"},
        {[](Module& m) { m.set(u16{497'700}, -1); }, "offset 497700: -1 does not fit"},
        {[](Module& m) { m.set(f32{497'700}, 1e39); }, "offset 497700: "},
        {[](Module& m) {
             m.set(Field<int32_t, 3>{497'700}, {1, 2});
         },
         "offset 497700: the field"},
        {[](Module& m) {
             // Two values for three records.
             m.set_each(kRecords.all(), i32{0}, {1, 2});
         },
         "offset 497624: 2 values"},
        {[](Module& m) {
             // The first word is the last one inside the span, and the second starts exactly at
             // its end.
             m.set(i32{504'128}, {1, 2});
         },
         "offset 504132: a change outside"},
        {[](Module& m) { m.set(i32{497'620}, 1); }, "offset 497620: a change outside"},
        {[](Module& m) { m.set(i32{504'198}, 7); }, "offset 504198: 4 bytes reach outside"},
        {[](Module& m) { m.set(kRecords[3], i32{0}, 1); }, "no record 3"},
    };
    for (const auto& c : cases) {
        const std::string message = complaint([&] { plan_of({{"bad", c.first}}); });
        EXPECT_TRUE(message.starts_with("module 26, variant bad: " + c.second)) << message;
    }
    // Here the fault lies between two modules and not in a writer, so "default" stands in place of
    // a variant's name.
    EXPECT_EQ(complaint([] {
                  make_plan({{.number = 26, .extent = {497'624, 513'000}}, {.number = 27}});
              }),
              "module 27, default: the extent overlaps module 26");
}

TEST(Layout, CopiesReproduceTheVariantAndShareTables) {
    const Writer write = [](Module& m) {
        // 400 words take bytes 8 to 1,608 of each record, which is why offset 101 below falls
        // inside the table.
        m.set(kRecords.all(), i32{8}, ramp(1, 1, 400));
        m.set(kRecords[1], i16{101}, -2);  // inside a table, unaligned
        m.set_words(kRecords[2], {{1'700, 1}, {1'720, 2}, {1'990, 3}});  // two near, one far
        m.set(i32{504'128}, {-1, 7});  // restates a default beyond the span
    };
    const Plan plan = plan_of({{"one", write}, {"twin", write}});
    Module expected(kExtent);
    defaults(expected);
    write(expected);

    // Replays the plan: the copies of a block, laid over the base parameters, must give the same
    // extent as running the writer directly.
    for (const Block& block : plan.blocks) {
        Bytes image = plan.base_params;
        for (const Copy& copy : block.copies) {
            std::memcpy(&image.at(copy.to), &plan.tables.at(copy.from), copy.size);
        }
        EXPECT_EQ(
            std::memcmp(&image[kExtent.first], expected.bytes(kExtent).data(), kExtent.size()), 0);
        // Three tables, one copy for the two near words, one for the far word and one for the -1
        // at 504,128. The restated 7 needs none.
        EXPECT_EQ(block.copies.size(), 6U);
    }
    // Records 0 and 2 share the plain ramp, record 1 needs its patched form, and the twin variant
    // may add nothing: two tables of 1,600 bytes and at most a few words.
    EXPECT_LT(plan.tables.size(), 2U * 1'600 + 40);  // the ramp, plain and patched, and a few words
}

}
}

#include "layout/plan.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "module_table.h"

namespace pq::tuning {
namespace {

// A write of at least this many bytes is a table: it keeps a copy to itself, so that its bytes
// are stored once however many records and variants use it.
constexpr int kTableSize = 1000;

// Changes at most this far apart share a copy. Rewriting the default bytes between them costs
// less than another call.
constexpr int kLongestGap = 128;

bool differs(const Module& a, const Module& b, Range range) {
    const auto bytes = a.bytes(range);
    return !std::equal(bytes.begin(), bytes.end(), b.bytes(range).begin());
}

// The variant's tables in image order; of two that overlap, the one written last.
std::vector<Range> tables_of(const Module& variant) {
    std::vector<Range> tables;
    for (const Range write : variant.writes()) {
        if (write.size() >= kTableSize) {
            std::erase_if(tables, [&](Range earlier) { return earlier.overlaps(write); });
            tables.push_back(write);
        }
    }
    std::sort(tables.begin(), tables.end(), [](Range a, Range b) { return a.first < b.first; });
    return tables;
}

void add_scattered_changes(const Module& base, const Module& variant, Range stretch,
                           std::vector<Range>& changes) {
    bool open = false;
    for (int at = stretch.first; at < stretch.end; ++at) {
        if (!differs(base, variant, {at, at + 1})) {
            continue;
        }
        if (open && at - changes.back().end <= kLongestGap) {
            changes.back().end = at + 1;
        } else {
            changes.push_back({at, at + 1});
            open = true;
        }
    }
}

// Ranges that cover every byte in which the variant departs from the default.
std::vector<Range> changes_of(const Module& base, const Module& variant, Range span) {
    std::vector<Range> changes;
    int done = span.first;
    for (const Range written : tables_of(variant)) {
        const Range table{std::max(written.first, span.first), std::min(written.end, span.end)};
        if (table.size() > 0 && differs(base, variant, table)) {
            add_scattered_changes(base, variant, {done, table.first}, changes);
            changes.push_back(table);
            done = table.end;
        }
    }
    add_scattered_changes(base, variant, {done, span.end}, changes);
    return changes;
}

// A variant may restate default values beyond the span (the last entry of a curve, say), but it
// may not change them.
void check_confined(const Module& base, const Module& variant, Range span) {
    std::vector<Range> strays;
    add_scattered_changes(base, variant, {base.extent().first, span.first}, strays);
    add_scattered_changes(base, variant, {span.end, base.extent().end}, strays);
    if (!strays.empty()) {
        throw std::runtime_error("offset " + std::to_string(strays.front().first) +
                                 ": a change outside the module's span");
    }
}

class Planner {
public:
    void add(const Definition& definition) {
        std::string stage = "default";
        try {
            const Module base = add_default(definition);
            for (const Variant& variant : definition.variants) {
                stage = "variant " + variant.name;
                add_block(definition.number, base, variant);
            }
        } catch (const std::exception& error) {
            throw std::runtime_error("module " + std::to_string(definition.number) + ", " + stage +
                                     ": " + error.what());
        }
    }

    const Plan& plan() const { return plan_; }

private:
    Module add_default(const Definition& definition) {
        Module base(reserve_extent(definition));
        if (definition.defaults != nullptr) {
            definition.defaults(base);
        }
        const auto bytes = base.bytes(base.extent());
        std::copy(bytes.begin(), bytes.end(), plan_.base_params.begin() + base.extent().first);
        return base;
    }

    Range reserve_extent(const Definition& definition) {
        const Range span = span_of(definition.number);
        const Range extent = definition.extent.size() == 0 ? span : definition.extent;
        if (!extent.contains(span) || !Range{0, kImageSize}.contains(extent)) {
            throw std::runtime_error("the extent must cover the span and lie inside the image");
        }
        for (const auto& [other, taken] : extents_) {
            if (taken.overlaps(extent)) {
                throw std::runtime_error("the extent overlaps module " + std::to_string(other));
            }
        }
        return extents_[definition.number] = extent;
    }

    void add_block(int number, const Module& base, const Variant& variant) {
        const Range span = span_of(number);
        Module values = base.fresh_copy();
        variant.write(values);
        check_confined(base, values, span);

        Block block{number, variant.name, {}};
        for (const Range change : changes_of(base, values, span)) {
            block.copies.push_back({change.first, intern(values.bytes(change)), change.size()});
        }
        plan_.blocks.push_back(block);
    }

    // Where these bytes lie in the plan's tables, adding them if they are new.
    int intern(std::span<const uint8_t> bytes) {
        const auto [entry, is_new] = stored_.try_emplace(std::string(bytes.begin(), bytes.end()),
                                                         static_cast<int>(plan_.tables.size()));
        if (is_new) {
            plan_.tables.insert(plan_.tables.end(), bytes.begin(), bytes.end());
        }
        return entry->second;
    }

    Plan plan_{Bytes(kImageSize), {}, {}};
    std::map<int, Range> extents_;
    std::map<std::string, int> stored_;
};

}

Plan make_plan(const std::vector<Definition>& modules) {
    Planner planner;
    for (const Definition& definition : modules) {
        planner.add(definition);
    }
    return planner.plan();
}

}

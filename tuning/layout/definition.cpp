/*
 * Collects definitions in one list that is kept sorted by number as each registration arrives.
 */
#include "layout/definition.h"

#include <algorithm>
#include <utility>

namespace pq::tuning {
namespace {

std::vector<Definition>& registry() {
    // Created on first use, so registrations made during static initialisation work in any file
    // order.
    static std::vector<Definition> modules;
    return modules;
}

}

Registration::Registration(Definition definition) {
    auto& modules = registry();
    const auto later = std::find_if(modules.begin(), modules.end(), [&](const Definition& other) {
        return other.number > definition.number;
    });
    modules.insert(later, std::move(definition));
}

const std::vector<Definition>& definitions() {
    return registry();
}

}

// Writes a plan out as the sources that the library is built from.
#pragma once

#include <filesystem>

#include "layout/plan.h"

namespace pq::tuning {

// Creates tuning_data.h, tuning_data.cpp and the two binary files that the latter embeds.
void emit(const Plan& plan, const std::filesystem::path& folder);

}

// The walk and the root node.
#include "scenes/pq_setting_v415tqe.h"

#include <cstdlib>
#include <cstring>

#include "scenes/node.h"

namespace {

// An empty std::function would throw into the caller.
template <typename Function, typename... Arguments>
void call_or_abort(const Function& function, Arguments&... arguments) {
    if (!function) {
        std::abort();
    }
    function(arguments...);
}

}

// The child runs before this node's diff, so the deepest scene gets the first pick of the modules.
void inner_update(chromatix_params* params, scene_path& path, pq_setting_name& name,
                  module_flags& flags, const scene_map& children,
                  std::function<diff_step> diff) {  // NOLINT(performance-unnecessary-value-param)
    name += '_';
    name += path.front();
    path.erase(path.begin());

    const auto child = path.empty() ? children.end() : children.find(path.front());
    if (child != children.end()) {
        call_or_abort(child->second, params, path, name, flags);
    }
    call_or_abort(diff, params, flags);
}

namespace pq::wendimoor::zel::v415tqe {

static const ::scene_map scene_map{
    {"k412", k412::update},
};

void impl_diff(chromatix_params* /*params*/, module_flags& /*flags*/) {}

void update(chromatix_params* params, scene_path& path, pq_setting_name& name,
            module_flags& flags) {
    inner_update(params, path, name, flags, scene_map, impl_diff);
}

void update_entry(chromatix_params* params, scene_path& path, pq_setting_name& name,
                  module_flags& flags, bool keep) {
    if (params == nullptr) {
        return;
    }
    if (!keep) {
        static_assert(sizeof tuning::base_params == sizeof params->bytes);
        std::memcpy(params->bytes, tuning::base_params, sizeof params->bytes);
    }
    update(params, path, name, flags);
}

}

// Picture-quality tuning for the k412 camera module.
//
// A request names a use case, scene keys joined by "_" such as "capture_standard_xothers_food",
// and a camera module, "k412". The answer is a tuning image: the default values, overridden module
// by module by the scenes on the use case's path, the deepest scene winning.
//
// The library keeps no state between calls. Calls with distinct buffers may run at the same time.
// The first three functions can be called from C; the rest need C++ and the same standard library
// that the library was built with.
//
// Load it with RTLD_LOCAL if the process holds the tuning library of another camera module as well:
// they export the same names, and would otherwise share each other's functions and registries.
#ifndef PQ_SETTING_H
#define PQ_SETTING_H

#include <stdint.h>

#define PQ_EXPORT __attribute__((visibility("default")))

enum {
    PQ_IMAGE_SIZE = 3744760,  // bytes in a tuning image
    PQ_NAME_SIZE = 255        // bytes in a name buffer, the terminator included
};

// The tuning image: packed little-endian values. It needs no alignment.
typedef struct chromatix_params {
    uint8_t bytes[PQ_IMAGE_SIZE];
} chromatix_params;

#ifdef __cplusplus
extern "C" {
#endif

// Returns PQ_IMAGE_SIZE.
PQ_EXPORT int32_t getPqSettingSize(void);

// Fills `params` with the image for a use case.
//
//   uc          the use case, at most 255 characters
//   name        PQ_NAME_SIZE bytes; receives the name of the setting applied: "_pq", then "_" and
//               each key that was recognised, as in "_pq_k412_capture_standard"
//   moduleName  at most 255 characters; if it holds a "_", the part after the last one is tried
//               as well, so "rear_k412" gives the same result as "k412"
//   params      receives exactly PQ_IMAGE_SIZE bytes
//   size        the bytes available at `params`, at least PQ_IMAGE_SIZE
//
// Returns 0, or -1 with nothing written if a pointer is null, a string is too long, `size` is too
// small or memory runs out.
//
// An unknown key is no error: it and the keys after it are ignored. Nor is an unknown module name,
// which gives the default image and the name "_pq". Look at `name` to see how far the walk got.
PQ_EXPORT int32_t getPqSetting(const char* uc, char* name, const char* moduleName,
                               chromatix_params* params, int32_t size);

// Copies the string `src` into the PQ_NAME_SIZE bytes at `dst`; they must not overlap.
//
// Returns 0, or -1 if a pointer is null or `src` has more than 254 characters. A source of exactly
// 255 characters leaves `dst` empty; the other failures leave it untouched.
PQ_EXPORT int32_t getPqSettingString(const char* src, char* dst);

#ifdef __cplusplus
}

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

// ---- One algorithm's part of the image ----

// Copies an algorithm's part out of an image: (destination, its size, image). 0 means success.
using algo_extractor = std::function<uint32_t(void*, uint32_t, chromatix_params*)>;

extern "C" {

// The algorithms by name, filled while the library loads. "awbAlgo" is the only one.
PQ_EXPORT extern std::map<std::string, uint64_t> g_mapGetAlgoPQSize;
PQ_EXPORT extern std::map<std::string, algo_extractor> g_mapGetAlgoPQSetting;

// Returns the size of an algorithm's part in bytes: 419,776 for "awbAlgo", 0 for a name that is not
// registered. The first three arguments are not read.
PQ_EXPORT uint32_t getAlgoPqSize(const char* uc, const char* name, const char* moduleName,
                                 const std::string& algoName);

// Like getPqSetting, but delivers only one algorithm's part, into the `size` bytes at `buffer`.
//
// Returns 0, or -1 if getPqSetting refuses the request or memory runs out (nothing is written), or
// if the part cannot be extracted, as when `buffer` is null or smaller than getAlgoPqSize says
// (`name` is filled and `buffer` may be cleared).
//
// An algorithm that is not registered is no error: its part has size 0, so the result is 0, `name`
// is filled and `buffer` is untouched.
PQ_EXPORT int32_t getAlgoPqSetting(const char* uc, char* name, const char* moduleName, void* buffer,
                                   uint32_t size, const std::string& algoName);
}

// The extractor of "awbAlgo": copies the 419,776 bytes from offset 2,563,288 of the image `params`
// into the `size` bytes at `buffer`. Returns 0, or non-zero if a pointer is null or `size` is too
// small.
PQ_EXPORT int32_t GetAlgoPQSettingAwb(void* buffer, uint32_t size, void* params);

// ---- The steps of a request ----

using scene_path = std::vector<std::string>;  // the keys still to be walked
using pq_setting_name = std::string;          // "_" and the key, for each key walked
using module_flags = std::array<bool, 71>;    // by module number: has a scene decided it?

// The two operations of a scene node, `update` and `impl_diff`, and its children by key.
using walk_step = void(chromatix_params*, scene_path&, pq_setting_name&, module_flags&);
using diff_step = void(chromatix_params*, module_flags&);
using scene_map = std::map<std::string, std::function<walk_step>>;

// Checks the strings and the size as getPqSetting needs them. Returns 0, or logs the first fault
// and returns -1.
PQ_EXPORT int32_t checkParam(const char* uc, const char* name, const char* moduleName,
                             int32_t size);

// Cuts `s`, which must not be null, at every "_" and appends the pieces to `pieces`. Empty pieces
// count, except one after the last "_". Throws std::bad_alloc if memory runs out.
PQ_EXPORT void CutSettingString(const char* s, std::vector<std::string>& pieces);

// One step of the walk. Moves the first key of `path`, which must not be empty, to the end of
// `name`; walks into the child that the next key selects, if there is one; then applies `diff`.
// Ends the process if that child or `diff` is an empty function object. Throws std::bad_alloc if
// `name` cannot grow.
PQ_EXPORT void inner_update(chromatix_params* params, scene_path& path, pq_setting_name& name,
                            module_flags& flags, const scene_map& children,
                            std::function<diff_step> diff);

#endif  // __cplusplus
#endif  // PQ_SETTING_H

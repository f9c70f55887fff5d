/*
 * Joins the number, extent and writers of module 65 in one registration. The extent starts at the
 * in-use count rather than at the first record, so that count is covered too.
 */
#include "modules/module65/writers.h"

namespace pq::tuning::module65 {
namespace {

const Registration kModule{{
    .number = 65,
    .extent = {kRecords.in_use.offset, kRecords.end()},
    .defaults = defaults,
    .variants = {{"preview", preview},
                 {"capture", capture},
                 {"capture_professional", capture_professional},
                 {"landscape", landscape},
                 {"landscape_quard", landscape_quard},
                 {"standardvideo", standardvideo},
                 {"hdrvivid_and_stagger2exp", hdrvivid_and_stagger2exp},
                 {"ispnn", ispnn}},
}};

}
}

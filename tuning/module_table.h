// Where the modules lie in the image.
#pragma once

#include <array>
#include <stdexcept>

#include "layout/places.h"

namespace pq::tuning {

inline constexpr int kImageSize = 3'744'760;

struct ModuleSpan {
    int number;
    Range span;  // from the first byte that any scene may change to just past the last
};

// The 36 modules that scenes write, in the order of their bytes. The other 35 lie somewhere in the
// gaps and always hold their default values.
inline constexpr std::array<ModuleSpan, 36> kModuleTable{{
    // clang-format off
    {13, {       20,    58'948}},
    {23, {   83'768,    87'804}},
    {66, {  106'648,   107'300}},
    { 4, {  107'972,   112'916}},
    {37, {  112'940,   124'116}},
    {65, {  124'448,   184'528}},
    {51, {  202'280,   224'800}},
    {14, {  224'820,   279'420}},
    {17, {  280'848,   449'168}},
    {57, {  449'408,   475'964}},
    {26, {  497'624,   504'132}},
    {27, {  512'996,   534'688}},
    {47, {  547'592,   550'652}},
    {30, {  551'812,   554'872}},
    {48, {  556'032,   559'092}},
    {31, {  560'252,   564'440}},
    {46, {  568'656,   568'660}},
    {28, {  571'168,   612'264}},
    {29, {  614'872,   655'984}},
    {54, {  656'760, 1'050'052}},
    {19, {1'525'116, 1'530'240}},
    {43, {1'552'196, 1'798'356}},
    { 6, {2'563'288, 2'799'356}},
    {62, {2'983'064, 3'003'932}},
    { 0, {3'005'444, 3'016'644}},
    {34, {3'017'608, 3'017'644}},
    { 3, {3'017'816, 3'018'280}},
    {38, {3'031'656, 3'034'004}},
    { 1, {3'049'636, 3'050'240}},
    {40, {3'068'820, 3'083'432}},
    {16, {3'104'916, 3'104'952}},
    {15, {3'104'956, 3'104'992}},
    {52, {3'104'992, 3'114'848}},
    {44, {3'114'876, 3'114'936}},
    {59, {3'205'100, 3'205'104}},
    {67, {3'205'108, 3'205'144}},
    // clang-format on
}};

constexpr Range span_of(int number) {
    for (const ModuleSpan& entry : kModuleTable) {
        if (entry.number == number) {
            return entry.span;
        }
    }
    throw std::out_of_range("not in the module table");
}

}

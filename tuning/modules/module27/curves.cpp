// The calibrated entries of each curve, as {first entry, step, values}. Stand-ins fill the gaps.
#include "modules/module27/curves.h"

#include "standins/module27.h"

namespace pq::tuning::module27 {
namespace {

namespace gaps = standin::module27;

// Entries `first` to `last`, both included, lie on the identity curve.
gaps::Entries on_identity(int first, int last) {
    return {first, 1, identity_curve().slice(first, last - first + 1)};
}

}

Table identity_curve() {
    return {ramp(0, 4, 256), 1'023};
}

// Lifts the whole range, by up to 58 near entry 90.
Table smooth_early_curve() {
    return gaps::fill({
        {0, 1, {0, 5, 10, 16, 21, 27, 32, 37, 43, 48, 53, 58, 64}},
        {17, 8, {89, 130, 169, 206, 243, 279, 314, 348, 381, 414, 445, 477, 508, 538, 569}},
        {137, 8, {599, 629, 658, 688, 717, 746, 775, 803, 832, 860, 888, 916, 944, 971}},
        {64, 64, {309, 565, 800}},
        {249, 1, {999, 1'002, 1'005, 1'009, 1'012, 1'016, 1'019, 1'023}},
    });
}

// Lifts twice as much, and most near entry 64.
Table smooth_late_curve() {
    return gaps::fill({
        {0, 1, {0, 7, 15, 23, 31, 38, 46, 53, 61, 68, 75, 83, 90}},
        {17, 8, {124, 175, 223, 266, 306, 344, 378, 410, 440, 469, 496, 523, 549, 574, 600}},
        {137, 8, {627, 654, 681, 708, 736, 763, 791, 818, 846, 873, 899, 926, 952, 977}},
        {64, 64, {374, 597, 815}},
        {249, 1, ramp(1'002, 3, 8)},
    });
}

// Lifts evenly, by about 14.
Table smooth_plant_late_curve() {
    return gaps::fill({
        {0, 1, {0, 4, 8, 13, 17, 22, 26, 31, 35, 40, 44, 48}},
        {17, 16, {75, 143, 210, 275, 339, 403, 466, 530, 594, 658, 722, 785, 847, 908, 968}},
        {64, 64, {271, 526, 781}},
        {251, 1, {1'005, 1'008, 1'012, 1'015, 1'019, 1'023}},
    });
}

// Lifts the lowest third and winds round the identity above it.
Table smooth_pet_curve() {
    return gaps::fill(
        {
            {0, 1, {0, 8, 16, 25, 33, 40, 48, 55, 62, 69, 76}},
            {11, 1, {83, 89, 95, 102, 107, 113, 119, 124, 130, 135}},
            {25, 8, {159, 192, 219, 243, 265, 289, 313, 339, 366, 394, 422}},
            on_identity(111, 114),
            {121, 8, {482, 513, 545, 576, 609, 641, 674, 707}},
            {128, 1, 509},
            on_identity(183, 191),
            {193, 8, {773, 806, 838, 871, 903, 934, 966}},
            on_identity(248, 252),
            {253, 1, ramp(1'011, 4, 4)},
        },
        gaps::smooth_pet_guides());
}

// Lifts the middle by about 15.
Table vivid_curve() {
    return gaps::fill(
        {
            {0, 1, {0, 4, 8, 13, 17, 21, 26, 30, 34, 38, 43, 47, 51}},
            {16, 16, {69, 137}},
            {64, 64, {270, 527, 777}},
            {129, 1, 531},
            {240, 1, 961},
            on_identity(245, 250),
            {251, 1, ramp(1'003, 4, 6)},
        },
        gaps::vivid_guides());
}

// Lowers the whole range, by about 60 in the middle.
Table vivid_plant_late_curve() {
    return gaps::fill(
        {
            {0, 1, {0, 3, 6, 10, 13, 16, 20}},
            {16, 16, {53, 106}},
            {64, 64, {212, 453, 730}},
            {129, 1, 457},
            {240, 1, 925},
            {254, 1, {1'009, 1'016, 1'023}},
        },
        gaps::vivid_plant_late_guides());
}

// Stays within 4 of the identity.
Table default_second_curve() {
    return gaps::fill(
        {
            on_identity(0, 16),
            {17, 1, {69, 73, 77, 81}},
            {49, 32, {196, 324}},
            {64, 64, {255, 512, 770}},
            {201, 8, {804, 836, 868, 900}},
            {252, 1, 1'009},
            on_identity(253, 256),
        },
        gaps::default_second_guides());
}

// Lifts the first 48 entries by up to 30, then winds round the default second curve.
Table lifted_second_curve() {
    return gaps::fill(
        {
            {0, 1, {0, 11, 20, 26, 33, 39, 45, 51, 57, 62, 67, 72, 77}},
            {17, 8, {98, 125, 147, 170, 196, 225, 257, 290, 324, 359, 392, 425, 457, 488, 518}},
            {137, 8, {549, 581, 612, 644, 676, 707, 739, 772, 804, 836, 868, 900, 932, 963, 995}},
            {64, 64, {252, 515, 768}},
            {251, 1, ramp(1'003, 4, 6)},
        },
        gaps::lifted_second_guides());
}

}

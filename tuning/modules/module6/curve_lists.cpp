// Module 6: the records of the two curve lists.
#include "standins/module6/curve_lists.h"

#include "modules/module6/curve_record.h"
#include "modules/module6/parts.h"

namespace pq::tuning::module6 {
namespace {

namespace standin = standin::module6;

// Opens the second list of every variant.
CurveRecord opening_record() {
    return {
        .head = {-0.5, -0.25, -0.1, 0},
        .first = {{-10, 10, 45}, {55, 70}, {80, 110, 130, 300, 301}},
        .second = {{-0.68, -0.4}, {-0.35, -0.28}, {-0.23, 0.7}},
        .third = {{30, 70}, {100, 256}, {300}},
        .tail = {0, 0},
    };
}

CurveRecords photo_first_list() {
    CurveRecords list = standin::default_first_list();
    list.push_back({
        .head = {-0.1, 0.08, 0.08, 0.16},
        .first = {{-30, -15, 0, 10, 30, 50, 70, 110}, {120, 130}, {140, 150}},
        .second = {{-0.68, -0.56, -0.4, -0.323, -0.16, 0.08}, {0.13, 0.18}, {0.23, 0.4}},
        .third = {{30, 40, 60, 80}, {100}, {}},
        .tail = {0, 0.03},
    });
    return list;
}

CurveRecords photo_second_list() {
    CurveRecords list = standin::photo_second_list();
    list.at(0) = opening_record();
    list.at(1).tail = {0.02, 0.005};
    return list;
}

CurveRecords video_first_list() {
    CurveRecords list = standin::default_first_list();
    list.at(0) = {
        .head = {-0.35, -0.1, 0.05, 0.15},
        .first = {{-30, -15, 0, 6, 15, 40, 60}, {75, 95}, {110, 135, 150}},
        .second = {{-0.68, -0.56, -0.422, -0.31, -0.3}, {-0.2, -0.05}, {0.08, 0.265, 0.4}},
        .third = {{25, 80, 120}, {150, 200}, {}},
        .tail = {-0.05, 0},
    };
    list.at(7) = {
        .head = {-0.19, 0.13, 0.027, 0.14},
        .first = {{-30, -15, 0, 15, 50}, {60, 70}, {80, 100, 125, 140, 150}},
        .second = {{-0.68, -0.56, -0.44, -0.31, -0.195, 0}, {0.05, 0.15}, {0.2, 0.4}},
        .third = {{60}, {70, 90, 150, 200}, {}},
        .tail = {0.03, 0.01},
    };
    list.push_back({
        .head = {-0.5, -0.1, 0.14, 0.38},
        .first = {{-30, -15, 0, 10, 30, 50, 80}, {100, 120}, {140, 145, 150}},
        .second = {{-0.68, -0.56, -0.4, -0.323, -0.16, 0.05}, {0.1, 0.15}, {0.2, 0.4}},
        .third = {{30, 40, 60, 80}, {125}, {}},
        .tail = {0.03, 0},
    });
    list.push_back({
        .head = {-0.65, -0.51, 0, 0.1},
        .first = {{-30, -15, 0, 10, 55}, {70, 85}, {100, 120, 140, 145, 150}},
        .second = {{-0.68, -0.6}, {-0.5, -0.35}, {-0.25, 0.05, 0.1, 0.15, 0.2, 0.4}},
        .third = {{30, 40, 60, 150}, {180}, {}},
        .tail = {-0.03, 0.025},
    });
    list.push_back({
        .head = {-0.65, -0.42, 0.02, 0.13},
        .first = {{-30, -15, 0, 30}, {40, 50}, {60, 100, 120, 140, 145, 150}},
        .second = {{-0.68, -0.55}, {-0.45, -0.35}, {-0.25, 0.05, 0.1, 0.15, 0.2, 0.4}},
        .third = {{30, 40, 45, 50}, {80}, {}},
        .tail = {0, 0.05},
    });
    return list;
}

CurveRecords video_second_list() {
    return {
        opening_record(),
        {
            .head = {-0.5, -0.2, 0.02, 0.15},
            .first = {{-10, 0}, {10, 16}, {25, 80, 110, 130, 300, 301}},
            .second = {{-0.68, -0.35}, {-0.3, -0.23}, {-0.18, 0.7}},
            .third = {{30, 100}, {130, 256}, {300}},
            .tail = {0, 0.005},
        },
        {
            .head = {0.25, 0.8, -0.02, 0.15},
            .first = {{-10, 0, 10, 16, 25, 95}, {110, 200}, {250, 301}},
            .second = {{-0.68, 0.02}, {0.12, 0.25}, {0.35, 0.7}},
            .third = {{30, 40}, {60, 256}, {300}},
            .tail = {0, -0.01},
        },
        {
            .head = {-0.1, 0.25, -0.2, 0.03},
            .first = {{-10, 0, 10, 70}, {80, 85}, {95, 200, 250, 301}},
            .second = {{-0.68, -0.1}, {0, 0.05}, {0.15, 0.7}},
            .third = {{30, 30}, {60, 256}, {300}},
            .tail = {0, 0.02},
        },
        {
            .head = {-0.3, 0.25, -0.05, 0.15},
            .first = {{-20, -10, 0}, {10, 25}, {35, 95, 200, 250, 301}},
            .second = {{-0.7, -0.2}, {-0.1, 0.02}, {0.12, 0.7}},
            .third = {{30, 150}, {190, 256}, {300}},
            .tail = {0, -0.01},
        },
    };
}

}

void default_lists(Module& m) {
    set_list(m, kFirstList, standin::default_first_list());
    set_list(m, kSecondList, standin::default_second_list());
    m.set(kSecondList.records[1], kTail, {0, 0.002});
}

void photo_lists(Module& m) {
    set_list(m, kFirstList, photo_first_list());
    set_list(m, kSecondList, photo_second_list());
}

void video_lists(Module& m) {
    set_list(m, kFirstList, video_first_list());
    set_list(m, kSecondList, video_second_list());
}

}

// Modules 47, 30, 48 and 31: each holds one rising 14-bit curve three times, once per channel.
// In 47 and 48 the curve starts steep, in 30 and 31 shallow. Module 46 is one switch like 31's.
#include "standins/channel_curves.h"

#include "layout/definition.h"

namespace pq::tuning {
namespace {

namespace recipe = standin::channel_curves;

// A channel takes 1,024 bytes, or 256 words: the 253 of `kCurve` and the 3 of `kCurveEnd`.
constexpr Records channels(int first) {
    return {.first = first, .stride = 1'024, .count = 3};
}

constexpr Records kChannels47 = channels(547'592), kChannels30 = channels(551'812),
                  kChannels48 = channels(556'032), kChannels31 = channels(560'252);
// Switch 31 lies beyond the curves of module 31, which end at 560,252 + 3 * 1,024 = 563,324.
constexpr Field<int32_t> kSwitch31{564'436}, kSwitch46{568'656};

// No scene moves the last three words of a channel.
constexpr int kTunedPoints = 253;
constexpr Field<int32_t, kTunedPoints> kCurve{0};
constexpr Field<int32_t, 3> kCurveEnd{4 * kTunedPoints};
constexpr int kFullScale = 16'383;

// `curve` must hold exactly `kTunedPoints` values. The end words are written here alone; the video
// variants replace only `kCurve` and rely on 16,382 as the point that follows it.
void set_default(Module& m, const Records& records, const Table& curve) {
    m.set(records.all(), kCurve, curve);
    m.set(records.all(), kCurveEnd, {kFullScale - 1, kFullScale, 0});
}

// Taking the records as a template argument yields a plain function for each module, which a
// registration can hold without further arguments.
template <const Records& kChannels>
void steep_default(Module& m) {
    // The arch supplies the other 250 points. The first adds 15,262 * 5 / 255, about 299, to 1,120
    // and gives 1,419, a step slightly smaller than the 318 before it. The curve would reach
    // 16,382 at point 253, which is where `kCurveEnd` begins.
    const Table head{400, 802, 1'120};
    set_default(m, kChannels, {head, recipe::arch(head, kFullScale - 1, kTunedPoints)});
}

template <const Records& kChannels>
void shallow_default(Module& m) {
    // The last step of the head, 2, is the slope the sag starts with, so the point after 9 is 11.
    // Changing the last two values changes the whole curve.
    const Table head{2, 4, 7, 9};
    set_default(m, kChannels, {head, recipe::sag(head, kFullScale - 1, kTunedPoints)});
}

template <const Records& kChannels>
void steep_video(Module& m) {
    // Head and tail hold 12 and 6 points, which leaves 235 for the bridge. It departs with the
    // head's last step, 1,699 - 1,571 = 128, and arrives with the tail's first, 16.
    const Table head{ramp(139, 144, 9), {1'437, 1'571, 1'699}};
    const Table tail = ramp(16'287, 16, 6);
    m.set(kChannels.all(), kCurve, {head, recipe::bridge(head, tail, kTunedPoints), tail});
}

template <const Records& kChannels>
void shallow_video(Module& m) {
    // The bridge goes from steps of 7 to steps of 63. One more step of about that size leads from
    // 16,319 to the 16,382 in `kCurveEnd`.
    const Table head{6, 14, 21, 28, 35, 42, 49, 56, 63, 70, 78, 85};
    const Table tail{16'001, 16'064, 16'127, 16'191, 16'255, 16'319};
    m.set(kChannels.all(), kCurve, {head, recipe::bridge(head, tail, kTunedPoints), tail});
}

void defaults31(Module& m) {
    shallow_default<kChannels31>(m);
    m.set(kSwitch31, 1);
}

const Registration kModule47{{
    .number = 47,
    .extent = {kChannels47.first, kChannels47.end()},
    .defaults = steep_default<kChannels47>,
    .variants = {{"video", steep_video<kChannels47>}},
}};

const Registration kModule30{{
    .number = 30,
    .extent = {kChannels30.first, kChannels30.end()},
    .defaults = shallow_default<kChannels30>,
    .variants = {{"video", shallow_video<kChannels30>}},
}};

const Registration kModule48{{
    .number = 48,
    .extent = {kChannels48.first, kChannels48.end()},
    .defaults = steep_default<kChannels48>,
    .variants = {{"standardvideo", steep_video<kChannels48>}},
}};

// The hdrvivid variant clears the switch and writes no curve.
const Registration kModule31{{
    .number = 31,
    .defaults = defaults31,
    .variants = {{"standardvideo", shallow_video<kChannels31>},
                 {"hdrvivid", [](Module& m) { m.set(kSwitch31, 0); }}},
}};

const Registration kModule46{{
    .number = 46,
    .defaults = [](Module& m) { m.set(kSwitch46, 1); },
    .variants = {{"hdrvivid", [](Module& m) { m.set(kSwitch46, 0); }}},
}};

}
}

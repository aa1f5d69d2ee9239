#include "vorn/rules/comparison_scale.h"

#include "platform/runtime/rounding.h"

namespace vorn::rules {

ComparisonScale comparisonScale(const ComparisonInputs& in) {
    double top = in.risultato[in.prima];
    double bottom = top;
    for (int i = in.prima + 1; i <= in.ultima; ++i) {
        const double r = in.risultato[i], lab = in.laboratorio[i], sit = in.inOpera[i];
        const double b = in.base ? (*in.base)[i] : 0;
        if (r > top)
            top = r;
        if (in.labTicked && lab > top)
            top = lab;
        if (in.inSituTicked && sit > top)
            top = sit;
        if (in.base && b > top)
            top = b;
        if (r < bottom)
            bottom = r;
        if (in.labTicked && lab != 0 && lab < bottom)
            bottom = lab;
        if (in.inSituTicked && sit != 0 && sit < bottom)
            bottom = sit;
        if (in.base && b != 0 && b < bottom)
            bottom = b;
    }
    const double ref100 = in.CurvaRiferimento[0] + in.TraslazioneRiferimento;
    const double ref2500 = in.CurvaRiferimento[14] + in.TraslazioneRiferimento;
    if (ref100 > top)
        top = ref100;
    if (ref2500 < bottom)
        bottom = ref2500;
    if (!in.autoscala) {
        top = 80;
        bottom = 10;
    }
    // Every value alike: a one-dB range keeps the mapping finite.
    if (top == bottom)
        top = bottom + 1;
    ComparisonScale s;
    s.top = top;
    s.bottom = bottom;
    for (int k = 0; k < 8; ++k)
        s.labels[static_cast<std::size_t>(k)] =
            static_cast<int>(runtime::roundHalfEven(bottom + (top - bottom) * k / 7.0));
    s.factor = 70.0 / (top - bottom);
    s.offset = 80.0 - s.factor * top;
    return s;
}

} // namespace vorn::rules

namespace vorn::rules {

RecordCurveScale recordCurveScale(const models::Spectrum21& v) {
    RecordCurveScale s;
    s.largest = v[0];
    s.smallest = 500;
    for (int i = 1; i < models::kBandCount; ++i) {
        if (v[i] > s.largest)
            s.largest = v[i];
        if (v[i] != 0 && v[i] < s.smallest)
            s.smallest = v[i];
    }
    if (s.largest == s.smallest)
        s.largest += 1;
    return s;
}

} // namespace vorn::rules

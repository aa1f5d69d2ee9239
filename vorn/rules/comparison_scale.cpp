#include "vorn/rules/comparison_scale.h"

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

#pragma once

namespace sorvanta::model {

// Everything the calculator works with. The values are singles on purpose: every
// figure the program shows is derived from these rounded values, and the published
// example figures depend on that rounding.
struct EstimationState {
    float CameraNum = 0;
    float DaysNum = 0;
    float TimesNum = 0;
    float FormatNum = 0;
    float ResolvingPowerNum = 0;
    float QualityNum = 0;
    float ActFreNum = 0;
    float FrameNum = 0;
    float CapacityResult = 0;
    float CapacityNum = 0;
    float CapacityNums = 0;
};

} // namespace sorvanta::model

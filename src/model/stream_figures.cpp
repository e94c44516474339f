#include "model/stream_figures.h"

namespace sorvanta::model {

StreamFigures CalculateStreamFigures(const EstimationState& state, std::string_view separator) {
    // One camera's TB per hour times 10000; the required capacity is built from the same
    // factors, so the figures agree with it (15 days of the day storage is that capacity).
    double perCamera = state.FormatNum;
    for (const float factor :
         {state.ResolvingPowerNum, state.QualityNum, state.ActFreNum, state.FrameNum}) {
        perCamera *= static_cast<double>(factor);
    }
    // perCamera / 10000 TB an hour is perCamera * 10^8 bytes, or perCamera * 8 * 10^8 bits,
    // in 3600 seconds: perCamera * 2 / 9 Mbit/s.
    const double bitrate = perCamera * 2 / 9;
    const double bandwidth = bitrate * static_cast<double>(state.CameraNum);
    // perCamera / 10000 TB an hour is perCamera / 10 GB an hour.
    const double dayStorage =
        perCamera * static_cast<double>(state.TimesNum) * static_cast<double>(state.CameraNum) / 10;
    return {
        .bitrate = PatternTextDouble(bitrate, 2, separator),
        .bandwidth = PatternTextDouble(bandwidth, 2, separator),
        .dayStorage = PatternTextDouble(dayStorage, 1, separator),
    };
}

} // namespace sorvanta::model

#pragma once

#include "model/camera_group.h"

#include <span>

namespace sorvanta::model {

// What a sheet works a group's figures out of: its cameras, its bitrates per camera as the
// sheet shows them (Mbit/s, the sub-stream's 0 without one), its hours, the share of them the
// main stream records, and the days each stream is kept (both the longer where the streams roll
// over together).
struct SheetInputs {
    int cameras = 0;
    double bitrate = 0;
    double subBitrate = 0;
    int hours = 0;
    double mainShare = 1;
    int days = 0;
    int subDays = 0;
};

// The figures as the sheet's formulas round them.
struct SheetFigures {
    double bandwidth = 0;    // Mbit/s, two decimals
    double dayStorageGb = 0; // one decimal
    double requiredTb = 0;   // three decimals
};

// The sheet's arithmetic, the same the workbook writes as formulas:
//   带宽 = ROUND(N*(B+S),2)
//   每天存储 = ROUND(N*B*0.45*H*P + N*S*0.45*H, 1)
//   所需容量 = ROUND((N*B*0.45*H*P*D + N*S*0.45*H*SD)/1000, 3)
// where the streams roll over together, D and SD are both MAX(D,SD).
SheetFigures SheetArithmetic(const SheetInputs& inputs);

// The inputs of a group with its figures, the bitrates unrounded.
SheetInputs SheetInputsOf(const CameraGroup& group, const GroupFigures& figures,
                          bool streamQuotas = false);

inline constexpr int kLeastBitrateDecimals = 2;
inline constexpr int kMostBitrateDecimals = 9;

// The fewest decimals, from 2 to 9, the group's bitrates are shown with so that the sheet's
// arithmetic on them gives the bandwidth, storage a day and required capacity the plan shows.
// Where none gives the required capacity (a continuous estimate's, which is the main window's
// figure), the fewest that give the bandwidth and the storage a day; 9 where none does.
int BitrateDecimals(const CameraGroup& group, const GroupFigures& figures,
                    bool streamQuotas = false);

// The decimals every group's bitrates are shown with: the most any group needs, so that one
// bitrate reads alike in every row of a table.
int SharedBitrateDecimals(std::span<const CameraGroup> groups,
                          std::span<const GroupFigures> figures, bool streamQuotas = false);

// The fewest decimals, from 2 up to `decimals`, that show the bitrate as it reads with
// `decimals`: a typed 1.00 stays "1.00" beside an estimate that needs four.
int ShownDecimals(double bitrate, int decimals);

} // namespace sorvanta::model

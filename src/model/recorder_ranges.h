#pragma once

namespace sorvanta::model {

// What a recorder's limits may be, in the editors and in a stored plan alike. The largest
// recorders and storage servers stay well inside these; beyond them a number is a typing
// slip, not a recorder.
inline constexpr int kChannelsLeast = 1;
inline constexpr int kChannelsMost = 9999;
inline constexpr int kBaysLeast = 1;
inline constexpr int kBaysMost = 999;
inline constexpr int kHotSparesLeast = 0;
inline constexpr int kHotSparesMost = 999;
// Incoming bandwidth, Mbit/s, two decimals.
inline constexpr double kBandwidthLeast = 0.01;
inline constexpr double kBandwidthMost = 1000000;
// One disk of a plan, TB; a plan may also hold none (0). From a gigabyte card to the largest
// storage unit sold as one device.
inline constexpr double kDiskTbLeast = 0.001;
inline constexpr double kDiskTbMost = 100000;
// Share of an array kept free, percent: past half, a buyer pays for more empty disks than
// footage.
inline constexpr int kReservePercentLeast = 0;
inline constexpr int kReservePercentMost = 50;
// Disks in one recorder, hot spares included: no more than its bays may hold.
inline constexpr int kDisksPerRecorderLeast = 1;
inline constexpr int kDisksPerRecorderMost = kBaysMost;
// Recorders of a site: also the most a site is ever sized with (kMostRecorders).
inline constexpr int kRecorderCountLeast = 1;
inline constexpr int kRecorderCountMost = 1000;

} // namespace sorvanta::model

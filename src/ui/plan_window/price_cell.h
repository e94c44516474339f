#pragma once

#include <QString>
#include <optional>

namespace sorvanta::ui {

// What a cell of the price list holds. The ranges are the model's: a kind's channels,
// bandwidth and bays are those a plan's recorder may have, a disk's size a plan's disk.
enum class PriceCellKind {
    Model,    // a recorder's or disk's model, a line's name: required
    Unit,     // a line's unit: may be empty
    Channels, // 路数
    Bandwidth,
    Bays,
    DiskTb,
    Quantity, // of a fixed line
    Price,    // yuan; empty for none
    TaxPercent,
    Basis, // 按路, 按台, 按块 or 固定
};

// Why the value cannot stand in a cell of that kind, as the cell's heading words it ("路数应为
// 1–9999"); empty when it can.
QString PriceValueRefusal(PriceCellKind kind, double value);

// Why the text cannot stand in the cell; empty when it reads.
QString PriceTextRefusal(PriceCellKind kind, const QString& text);

// The number a cell's text reads as, full-width digits included; none for an empty or
// unreadable text.
std::optional<double> PriceCellNumber(const QString& text);

// The text a cell shows for a number: no trailing zeros, a price with its fen.
QString PriceCellText(double value);

} // namespace sorvanta::ui

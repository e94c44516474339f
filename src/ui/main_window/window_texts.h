#pragma once

#include "ui/common/program_texts.h"

#include <QStringView>

// Fixed texts of the main window that more than one file needs.
namespace sorvanta::ui::texts {

inline constexpr QStringView kStoredCaption = u"Sorvanta";
inline constexpr QStringView kCaptionTail = u" - All By Wexmor";

inline constexpr QStringView kMoreNarrow = u">>";
inline constexpr QStringView kMoreWide = u"<<";
inline constexpr QStringView kMoreNarrowTip = u"点击打开更多功能";
inline constexpr QStringView kMoreWideTip = u"关闭右边窗口";

// Lines end in CR LF, the last one included.
inline constexpr QStringView kUnitsNote = u"用于存储容量时：\r\n"
                                          u"1KB (Kilobyte 千字节)=1000B\r\n"
                                          u"1MB (Megabyte 兆)=1000KB\r\n"
                                          u"1GB (Gigabyte 千兆)=1000MB\r\n"
                                          u"1TB (Trillionbyte 百万兆)=1000GB\r\n";

// On a typed capacity that the calculators refuse.
inline constexpr QStringView kRefusedNumberTip = u"请输入大于0的数字";

inline constexpr QStringView kFormatTip = u"请按录像机使用的实际功能选择";
inline constexpr QStringView kQualityTip = u"如果您的录像机上没有此功能选项，请选择[中]。";
inline constexpr QStringView kActivityTip =
    u"低场景活动包括小巷或走廊，高场景活动如繁忙的高速公路。";

} // namespace sorvanta::ui::texts

#pragma once

#include <string_view>

// Texts that both the windows and the exports show, in UTF-16 as Qt holds text.
namespace sorvanta::model::texts {

// The program's disclaimer as the main window breaks it into lines (CR LF between them, none
// after the last); it starts with two ideographic spaces as a paragraph indent.
inline constexpr std::u16string_view kDisclaimer = u"\u3000\u3000Sorvanta所得结果仅供参\r\n"
                                                   u"考，实际存储容量可能会因为连接的摄像\r\n"
                                                   u"头的实际数量、所需存储的天数、视频格\r\n"
                                                   u"式、压缩率、摄像头分辨率、每秒帧数、\r\n"
                                                   u"颜色深度、系统容量、元件、硬件、配置\r\n"
                                                   u"、设置和软件等而出现误差，因依赖此工\r\n"
                                                   u"具造成的任何风险均由使用者本人承担。";

} // namespace sorvanta::model::texts

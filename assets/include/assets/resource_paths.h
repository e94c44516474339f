#pragma once

#include <QStringView>

namespace sorvanta::assets {

// The sponsor window's three pictures among the program's resources, in the order of the
// window's heading: WeChat Pay, Alipay, the Alipay red packet.
inline constexpr QStringView kWeixinPicture = u":/sorvanta/pictures/weixin.jpg";
inline constexpr QStringView kZhifubaoPicture = u":/sorvanta/pictures/zhifubao.jpg";
inline constexpr QStringView kZhifubaoHongbaoPicture = u":/sorvanta/pictures/zhifubaohongbao.jpg";

} // namespace sorvanta::assets

/*
 * Builds the title and the two-line text, joined by CR LF, of the box that offers the version the
 * notice names.
 */
#include "update/prompt_text.h"

namespace sorvanta::update {

using namespace Qt::StringLiterals;

QString UpdatePromptTitle() {
    return u"温馨提示"_s;
}

QString UpdatePromptText(const QString& remoteVersion) {
    return u"检测到新版本[ v"_s + remoteVersion + u" ]！是否立即更新？"_s + u"\r\n"_s +
           u"[确定]立即下载新版本，[取消]下次再提醒。"_s;
}

} // namespace sorvanta::update

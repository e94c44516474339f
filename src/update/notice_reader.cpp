#include "update/notice_reader.h"

namespace sorvanta::update {

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype kVersionFieldLength = 9;
constexpr qsizetype kFileNameFieldLength = 50;

// The field behind a marker. A missing marker counts as standing at the very start of the
// text, so the field then starts at the marker's length less one; the publisher's file is
// written to this rule, odd as it is.
QString FieldAfter(const QString& notice, const QString& marker, qsizetype length) {
    const qsizetype at = notice.indexOf(marker);
    const qsizetype start = at >= 0 ? at + marker.size() : marker.size() - 1;
    return notice.mid(start, length);
}

QString TwoDigitNumber(std::uint16_t number) {
    const QString digits = QString::number(number);
    return number < 10 ? u"0"_s + digits : digits;
}

} // namespace

std::optional<NoticeReading> ReadNotice(const QString& notice) {
    if (!notice.contains(u"版本号"_s)) {
        return std::nullopt;
    }
    NoticeReading reading;
    reading.remoteVersion = FieldAfter(notice, u"版本号：v"_s, kVersionFieldLength);
    // A version shorter than the field is padded by publishers, or followed at once by the
    // line break that ends it; neither is part of the version.
    reading.remoteVersion.removeIf(
        [](QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; });
    reading.fileName = FieldAfter(notice, u"文件名："_s, kFileNameFieldLength);
    return reading;
}

QString LocalVersionText(VersionNumbers version) {
    return TwoDigitNumber(version.major) + u'.' + TwoDigitNumber(version.minor) + u'.' +
           TwoDigitNumber(version.revision);
}

} // namespace sorvanta::update

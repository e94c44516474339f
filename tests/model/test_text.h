#pragma once

#include <QString>
#include <optional>
#include <string>

// The model speaks UTF-8 std::string; Qt Test prints QString on a mismatch.
inline QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

inline QString Q(const std::optional<std::string>& text) {
    return text ? QString::fromStdString(*text) : QStringLiteral("<no text>");
}

inline std::string S(const QString& text) {
    return text.toStdString();
}

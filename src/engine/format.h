#pragma once

#include <QString>
#include <fmt/format.h>

#include "engine/enum.h"

namespace Corvane {

/// A member's name, or its number when it has none.
template <NamedEnum E>
QString EnumName(E value) {
    return QString::fromStdString(EnumTableOf(value).NameOf(static_cast<int64_t>(value)));
}

/// A class's name without its namespaces.
QString ShortTypeName(const std::type_info& type);

namespace Detail {

QString FormatList(const QString& format, fmt::format_args arguments);

template <class T>
decltype(auto) Formattable(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? std::string_view("True") : std::string_view("False");
    } else if constexpr (NamedEnum<T>) {
        return EnumTableOf(value).NameOf(static_cast<int64_t>(value));
    } else if constexpr (std::is_enum_v<T>) {
        return ToNumber(value);
    } else if constexpr (std::is_class_v<T> && std::is_convertible_v<const T&, QString>) {
        return static_cast<const QString&>(value).toStdString();
    } else {
        return value;
    }
}

}  // namespace Detail

/// Fills "{0}", "{1:02}" and so on; enumerations give their names. A format may come from outside (a translation), so a
/// bad one is logged and returned as it stands.
template <class... Args>
QString Format(const QString& format, const Args&... args) {
    return Detail::FormatList(format, fmt::make_format_args(Detail::Formattable(args)...));
}

}  // namespace Corvane

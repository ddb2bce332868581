/*
 * Holds the parts of formatting and type naming that need no template. A format that fails, such
 * as one that asks for a missing argument, is logged and comes back unfilled.
 */
#include "engine/format.h"

#include <cxxabi.h>
#include <memory>

#include "engine/log.h"

namespace Corvane {

QString Detail::FormatList(const QString& format, fmt::format_args arguments) {
    try {
        return QString::fromStdString(fmt::vformat(format.toStdString(), arguments));
    } catch (const std::exception& failure) {
        EngineLog::WriteWithTime(LogLevel::Error, "Bad format \"" + format + "\": " + failure.what());
        return format;
    }
}

QString ShortTypeName(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence free; when demangling fails, the raw name
    // is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      free);
    return QString(name ? name.get() : type.name()).section("::", -1);
}

}  // namespace Corvane

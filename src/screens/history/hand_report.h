#pragma once

#include <QString>

namespace Corvane {

struct DetailHandInfo;

namespace HandReport {

/// A hand as three HTML tables: the overview, the streets and the result. Whatever the server sent is escaped.
QString CreateBody(const DetailHandInfo& hand);

}  // namespace HandReport
}  // namespace Corvane

#pragma once

#include <QString>

/// The rules of the inputs that take money. Their texts are read back, so they always have "," between thousands and
/// "." before decimals, whatever the device's number format; and no amount passes through a floating-point number.
namespace Corvane::TypedAmount {

/// "12,345".
QString Grouped(int64_t number);

/// What an input holds after an edit.
struct Entry {
    int64_t amount = 0;
    QString text;

    bool operator==(const Entry&) const = default;
};

/// In the server's own units, as the safe counts. Only digits are read, and a number beyond 64 bits is 0.
Entry InUnits(const QString& typed, int64_t cap);
/// In dollars, with up to two decimals.
Entry InDollars(const QString& typed, int64_t cap);

}  // namespace Corvane::TypedAmount

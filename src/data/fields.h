#pragma once

#include <vector>

#include "foundation/convert.h"

namespace Corvane {

/// Reads the fields of one record: a part of a reply, or a row of a data table. A missing key throws; a value that does
/// not convert gives the type's default. It only refers to the record, which must outlive it.
///
///     const Fields fields(entry);
///     fields.Read("cid", cid);
///     const auto nick = fields.Get<QString>("nick");
class Fields {
public:
    explicit Fields(const Json& record) : record_(record) {}
    explicit Fields(Json&&) = delete;

    bool Has(std::string_view key) const;
    /// The value as it came.
    const Json& Raw(std::string_view key) const;
    /// The value, which must be a list.
    const Json& List(std::string_view key) const;

    template <class T>
    T Get(std::string_view key) const {
        return CommonUtil::ConvertTo<T>(Raw(key));
    }
    template <class T>
    T GetOr(std::string_view key, T fallback = {}) const {
        return Has(key) ? Get<T>(key) : fallback;
    }
    /// Converts the value's text form, so that 3.5 is no integer.
    template <class T>
    T GetFromText(std::string_view key) const {
        return CommonUtil::ConvertNodeTo<T>(Raw(key));
    }
    /// A list of plain values, which may travel as JSON inside a text. Throws when it is no list.
    template <class T>
    std::vector<T> GetList(std::string_view key) const {
        std::vector<T> values;
        for (const Json& value : EmbeddedList(key)) values.push_back(CommonUtil::ConvertTo<T>(value));
        return values;
    }
    /// Like GetList, but a value that is not a number throws as a missing key would, so that no entry of the list is
    /// quietly made 0.
    template <class T>
    std::vector<T> GetNumberList(std::string_view key) const {
        std::vector<T> values;
        for (const Json& value : EmbeddedNumbers(key)) values.push_back(CommonUtil::ConvertTo<T>(value));
        return values;
    }

    template <class T>
    void Read(std::string_view key, T& field) const {
        field = Get<T>(key);
    }
    /// Leaves the field as it is when the key is missing.
    template <class T>
    void ReadIfPresent(std::string_view key, T& field) const {
        if (Has(key)) Read(key, field);
    }

private:
    Json EmbeddedList(std::string_view key) const;
    Json EmbeddedNumbers(std::string_view key) const;

    const Json& record_;
};

}  // namespace Corvane

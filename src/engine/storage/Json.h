#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Tarvo {

/// A checked, read-only view of a JSON value. Asking for what is not there is an Error that names the file and the
/// place in it, so loaders need no checks of their own but for meaning:
///
///     for (const Json& row : level["rows"].Items()) {
///         if (row["count"].Int() < 1) row.Reject("a row needs at least one cube");
///     }
class Json {
public:
    /// `source` is what messages call the text. Comments are allowed in it.
    static Json Parse(std::string_view text, std::string source);

    bool Has(std::string_view key) const;
    Json operator[](std::string_view key) const;

    Json operator[](int index) const;
    int Size() const;
    std::vector<Json> Items() const;

    bool Bool() const;
    int Int() const;
    float Float() const;
    const std::string& Text() const;
    /// From [x, y] and [x, y, z].
    Tarvo::Vec2 Vec2() const;
    Tarvo::Vec3 Vec3() const;
    /// From "#RRGGBB" or "#RRGGBBAA".
    Tarvo::Color Color() const;

    /// Fails with "file: path.to[2].value: why".
    [[noreturn]] void Reject(std::string_view why) const;

private:
    struct Document;

    Json(std::shared_ptr<const Document> document, const void* value) : document_(std::move(document)), value_(value) {}

    std::shared_ptr<const Document> document_;
    const void* value_;  ///< The parser's own type, which this header keeps to itself.
};

}  // namespace Tarvo

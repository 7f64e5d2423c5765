/*
 * Wraps nlohmann::json in views that check each access. Parse puts the tree in a shared, constant
 * Document, and each view holds a share of it and a pointer to one node. Indexing makes further
 * views of the same tree without copying nodes. A failed check ends in Reject, which searches the
 * tree from its root for the view's node to name its place.
 */
#include "engine/storage/Json.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Error.h"

namespace Tarvo {
namespace {

using Node = nlohmann::json;

const Node& AsNode(const void* value) {
    return *static_cast<const Node*>(value);
}

/// Searched for only when a message needs it, so that views carry no path about.
std::optional<std::string> PathTo(const Node& target, const Node& from) {
    // Compares addresses, because an equal value elsewhere in the tree would give the wrong place.
    if (&from == &target) return "";
    if (!from.is_structured()) return std::nullopt;
    for (const auto& item : from.items()) {
        if (const auto rest = PathTo(target, item.value())) {
            // The path is put together from the inside out as the recursion returns: ".count"
            // becomes "[2].count" and then ".rows[2].count".
            return (from.is_array() ? "[" + item.key() + "]" : "." + item.key()) + *rest;
        }
    }
    return std::nullopt;
}

}  // namespace

// Never changed once it is shared, so pointers to its nodes stay good for as long as a view holds
// it.
struct Json::Document {
    std::string source;
    Node root;
};

Json Json::Parse(std::string_view text, std::string source) {
    Node root;
    try {
        root = Node::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const Node::exception& error) {
        const std::string_view what = error.what();
        // The library's messages open with a bracketed exception name and number; the text after
        // "] " is the part for the reader.
        Fail("{}: {}; mend or restore that file", source, what.substr(what.find("] ") + 2));
    }
    const auto document = std::make_shared<const Document>(Document{std::move(source), std::move(root)});
    // The address is taken only now that the root has been moved to its final place. A pointer to
    // the local root would dangle.
    return {document, &document->root};
}

void Json::Reject(std::string_view why) const {
    std::string path = PathTo(AsNode(value_), document_->root).value_or("");
    // A path that starts with a key loses its dot, as in "rows[2].count"; one that starts with an
    // index, as in "[2].count", stays whole. For the root itself the path is empty, and its colon
    // is left out too.
    if (path.starts_with('.')) path.erase(0, 1);
    Fail("{}: {}{}{}", document_->source, path, path.empty() ? "" : ": ", why);
}

bool Json::Has(std::string_view key) const {
    // Asking a list or a number for a key is an error, not a plain no.
    if (!AsNode(value_).is_object()) Reject("expected an object");
    return AsNode(value_).contains(key);
}

Json Json::operator[](std::string_view key) const {
    if (!Has(key)) Reject(fmt::format("\"{}\" is missing", key));
    return {document_, &AsNode(value_).at(key)};
}

Json Json::operator[](int index) const {
    if (index < 0 || index >= Size()) Reject(fmt::format("no item {} in a list of {}", index, Size()));
    return {document_, &AsNode(value_).at(index)};
}

int Json::Size() const {
    if (!AsNode(value_).is_array()) Reject("expected a list");
    return Count(AsNode(value_));
}

std::vector<Json> Json::Items() const {
    std::vector<Json> items;
    // Size also rejects whatever is not a list, before the loop could walk over the values of an
    // object.
    items.reserve(Size());
    for (const Node& item : AsNode(value_)) items.push_back({document_, &item});
    return items;
}

bool Json::Bool() const {
    if (!AsNode(value_).is_boolean()) Reject("expected true or false");
    return AsNode(value_).get<bool>();
}

int Json::Int() const {
    // The parser stores 1.0 as a floating-point number, so it is refused here although its value
    // is whole.
    if (!AsNode(value_).is_number_integer()) Reject("expected a whole number");
    // A double holds each 32-bit int exactly, so the comparison below catches a number such as
    // 3000000000, which an int cannot hold.
    const auto number = AsNode(value_).get<double>();
    if (ToInt(number) != number) Reject("the number is too large");
    return ToInt(number);
}

float Json::Float() const {
    if (!AsNode(value_).is_number()) Reject("expected a number");
    const auto number = AsNode(value_).get<double>();
    // Checked before the cast, since converting a double beyond the range of float is undefined.
    if (std::abs(number) > std::numeric_limits<float>::max()) Reject("the number is too large");
    return static_cast<float>(number);
}

const std::string& Json::Text() const {
    if (!AsNode(value_).is_string()) Reject("expected a text");
    // Refers to the string inside the document, so it lasts only while some view keeps that
    // document alive.
    return AsNode(value_).get_ref<const std::string&>();
}

Vec2 Json::Vec2() const {
    if (Size() != 2) Reject("expected [x, y]");
    return {(*this)[0].Float(), (*this)[1].Float()};
}

Vec3 Json::Vec3() const {
    if (Size() != 3) Reject("expected [x, y, z]");
    return {(*this)[0].Float(), (*this)[1].Float(), (*this)[2].Float()};
}

Color Json::Color() const {
    // Without an alpha the colour is opaque: "#FF8800" becomes "#FF8800FF".
    const std::string text = Text().size() == 7 ? Text() + "FF" : Text();
    const char* end = text.data() + text.size();
    std::uint32_t rgba = 0;
    // from_chars stops at the first character that is not a hex digit, so ending short of the end
    // means a bad digit.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) {
        Reject("expected a colour like \"#FF8800\"");
    }
    // The upper 24 bits are the colour and the low byte is the alpha: 80 in hex is 128 / 255, or
    // about 0.5.
    return Tarvo::Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xFF) / 255);
}

}  // namespace Tarvo

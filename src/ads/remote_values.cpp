/*
 * Keeps remote values as text behind one lock and turns them into numbers at each read. A missing
 * key gives the caller's default, while a stored text that does not parse gives 0: the default
 * does not stand in for a bad value.
 */
#include "ads/remote_values.h"

#include <algorithm>
#include <charconv>
#include <type_traits>

#include "economy/decimal_text.h"

namespace convoy {
namespace {

template <class Number>
Number Parse(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    // Not every standard library the game builds with reads floating point with from_chars.
    if constexpr (std::is_floating_point_v<Number>) {
        return static_cast<Number>(ParseDecimal(text).value_or(0.0));
    } else {
        Number value{};
        const char* end = text.data() + text.size();
        auto [stop, error] = std::from_chars(text.data(), end, value);
        // Both tests are needed: from_chars reads "12abc" as 12 and stops at the "a" without an
        // error. Such a text gives 0, as does one too large for the type.
        return error == std::errc{} && stop == end ? value : Number{};
    }
}

}  // namespace

void RemoteValues::Set(std::string_view key, std::string_view value) {
    const std::scoped_lock guard(lock_);
    values_.insert_or_assign(std::string(key), std::string(value));
}

bool RemoteValues::Has(std::string_view key) const {
    const std::scoped_lock guard(lock_);
    return values_.find(key) != values_.end();
}

std::string RemoteValues::GetText(std::string_view key, std::string_view defValue) const {
    const std::scoped_lock guard(lock_);
    const auto found = values_.find(key);
    return found == values_.end() ? std::string(defValue) : found->second;
}

int RemoteValues::GetInt(std::string_view key, int defValue) const {
    // Has and GetText each take the lock, which is not recursive, so it must not be held here.
    // Keys are never removed, so the text is still there for the second call.
    if (!Has(key)) return defValue;
    return Parse<int>(GetText(key, {}));
}

float RemoteValues::GetFloat(std::string_view key, float defValue) const {
    if (!Has(key)) return defValue;
    return Parse<float>(GetText(key, {}));
}

}  // namespace convoy

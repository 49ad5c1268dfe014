#pragma once

#include <cstdint>
#include <type_traits>

namespace framework::datamodel {

namespace detail {
// Accepts every field, so asking whether a type lists its fields never fails to compile.
struct FieldProbe {
    uint32_t protocolVersion() const { return 0; }
    template <typename... Args>
    void field(Args&&...) {}
    template <typename... Args>
    void fieldIf(Args&&...) {}
};
}  // namespace detail

// A datamodel record: a type that lists its fields for the record forms.
template <typename T, typename = void>
struct IsRecord : std::false_type {};

template <typename T>
struct IsRecord<T, std::void_t<decltype(T::fields(std::declval<detail::FieldProbe&>(), std::declval<T&>()))>>
    : std::true_type {};

template <typename T>
inline constexpr bool isRecord = IsRecord<T>::value;

}  // namespace framework::datamodel

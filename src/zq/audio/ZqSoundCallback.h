/*
 * Wraps a callable behind one uniform call that takes a list of `std::any`. The constructor
 * deduces the signature, `adopt` stores its parameter count and a closure, and each call unpacks
 * the list by position.
 */
#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <utility>
#include <vector>

namespace brenlow {

/// A completion callback of any signature, which knows how many parameters it declares.
class ZqSoundCallback {
public:
    using Arguments = std::vector<std::any>;

    ZqSoundCallback() = default;
    template <class Function>
    requires(!std::same_as<Function, ZqSoundCallback>) ZqSoundCallback(Function function) {
        // The signature is deduced by `std::function`, so the callable needs a single call
        // operator; a generic lambda does not compile here.
        adopt(std::function(std::move(function)));
    }

    explicit operator bool() const { return _call != nullptr; }
    std::size_t parameterCount() const { return _parameterCount; }
    /// Surplus arguments are left out, and a parameter without one takes its type's default.
    void operator()(const Arguments& arguments) const { _call(arguments); }

private:
    template <class Result, class... Parameters>
    void adopt(std::function<Result(Parameters...)> function) {
        _parameterCount = sizeof...(Parameters);
        _call = [function](const Arguments& arguments) {
            call(function, arguments, std::index_sequence_for<Parameters...>());
        };
    }

    template <class Result, class... Parameters, std::size_t... Index>
    static void call(const std::function<Result(Parameters...)>& function,
                     [[maybe_unused]] const Arguments& arguments, std::index_sequence<Index...>) {
        function(argument<std::decay_t<Parameters>>(arguments, Index)...);
    }

    template <class T>
    static T argument(const Arguments& arguments, std::size_t index) {
        // The stored type must match exactly: an int given for a double parameter throws
        // `std::bad_any_cast`. A callback taking (int, double) and given only 7 runs with 7 and
        // 0.0.
        return index < arguments.size() ? std::any_cast<T>(arguments[index]) : T{};
    }

    // Empty after default construction; calling it then throws `std::bad_function_call`, so test
    // the callback first.
    std::function<void(const Arguments&)> _call;
    std::size_t _parameterCount = 0;
};

} // namespace brenlow

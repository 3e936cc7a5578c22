// The one shape of an operation that can fail, in every layer: a value, or an error that says
// why. Shaped after std::expected (has_value, operator bool, value, error; an error is made
// with Unexpected), so that moving to it is a rename; std::expected itself needs C++23, and the
// project builds as C++20 with g++ 12, which lacks it. The error is a Failure unless the
// operation has a domain error that carries more (a DOS result code, the step that failed).
#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace veldrix::platform {

// Why an operation failed.
struct Failure {
  std::string why;       // for the user, one line
  int system_error = 0;  // the system's error number behind it, when there was one
};

// An error on its way into a Result (std::unexpected).
template <typename E>
class Unexpected {
 public:
  explicit Unexpected(E error) : error_(std::move(error)) {}
  E& error() & { return error_; }
  E&& error() && { return std::move(error_); }

 private:
  E error_;
};

template <typename T, typename E = Failure>
class [[nodiscard]] Result {
 public:
  // NOLINTNEXTLINE(google-explicit-constructor)
  Result(T value) : held_(std::in_place_index<0>, std::move(value)) {}
  template <typename G>
  Result(Unexpected<G> error)  // NOLINT(google-explicit-constructor)
      : held_(std::in_place_index<1>, std::move(error).error()) {}

  bool has_value() const { return held_.index() == 0; }
  explicit operator bool() const { return has_value(); }

  T& value() & { return Held(); }
  const T& value() const& { return Held(); }
  T&& value() && { return std::move(Held()); }
  T& operator*() { return Held(); }
  const T& operator*() const { return Held(); }
  T* operator->() { return &Held(); }
  const T* operator->() const { return &Held(); }

  const E& error() const {
    assert(!has_value());
    return *std::get_if<1>(&held_);
  }

 private:
  // A wrong access is the caller's mistake, caught by the assert; it never throws.
  T& Held() {
    assert(has_value());
    return *std::get_if<0>(&held_);
  }
  const T& Held() const {
    assert(has_value());
    return *std::get_if<0>(&held_);
  }

  std::variant<T, E> held_;
};

// An operation that gives nothing back but may fail; a default one succeeded.
template <typename E>
class [[nodiscard]] Result<void, E> {
 public:
  Result() = default;
  template <typename G>
  Result(Unexpected<G> error)  // NOLINT(google-explicit-constructor)
      : error_(std::move(error).error()) {}

  bool has_value() const { return !error_; }
  explicit operator bool() const { return has_value(); }

  const E& error() const {
    assert(!has_value());
    return *error_;
  }

 private:
  std::optional<E> error_;
};

}  // namespace veldrix::platform

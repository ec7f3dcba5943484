#pragma once
// A puzzle hands callbacks to clips and to the scheduler that may outlast it
// (a zone script rebuilt while a delay is pending). Wrapping them with the
// puzzle's guard makes a callback of a destroyed puzzle do nothing.

#include <memory>
#include <utility>

namespace vm::puzzles {

class Guard {
 public:
  Guard() = default;
  Guard(const Guard&) = delete;
  Guard& operator=(const Guard&) = delete;

  template <typename Fn>
  auto wrap(Fn fn) const {
    return [alive = std::weak_ptr<const void>(token_), fn = std::move(fn)](auto&&... args) {
      if (!alive.expired()) fn(std::forward<decltype(args)>(args)...);
    };
  }

 private:
  std::shared_ptr<const void> token_ = std::make_shared<int>(0);
};

}  // namespace vm::puzzles

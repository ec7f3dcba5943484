#pragma once
// Named callbacks with an optional owner.
//
// Everything the game hands to the runtime (entry hooks, press handlers,
// delays, timers, tween completions) carries a name, used in traces, and may
// carry an owner: a weak reference to the object whose code the callback
// runs. Once the owner is gone the callback never runs again, so a dropped
// controller can leave handlers behind on clips without anything dangling.

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace vm {

// An owner is any object kept by a shared_ptr; `Lifetime` is the usual one.
using Owner = std::weak_ptr<const void>;

inline bool same_owner(const Owner& a, const Owner& b) { return !a.owner_before(b) && !b.owner_before(a); }
// True when an owner was given at all, even one that has ended since; an
// empty Owner{} means "owned by nobody", which never expires.
inline bool has_owner(const Owner& o) { return !same_owner(o, Owner{}); }

// A token whose end marks the end of its holder for the runtime.
class Lifetime {
 public:
  Lifetime() : token_(std::make_shared<int>(0)) {}
  Owner owner() const { return token_; }
  // Ends the lifetime early: callbacks owned by it stop running.
  void end() { token_.reset(); }
  bool ended() const { return !token_; }

 private:
  std::shared_ptr<const void> token_;
};

template <typename Fn>
struct Named {
  std::string name;
  std::function<Fn> fn;
  Owner owner;
  bool owned = false;

  Named() = default;
  Named(std::string n, std::function<Fn> f) : name(std::move(n)), fn(std::move(f)) {}
  Named(std::string n, std::function<Fn> f, Owner o)
      : name(std::move(n)), fn(std::move(f)), owned(has_owner(o)) {
    owner = std::move(o);
  }

  bool alive() const { return fn && !(owned && owner.expired()); }
};

}  // namespace vm

#pragma once
// Named persistent key-value stores, one per saved game.
//
// Values are JSON values: numbers, booleans, texts, nested lists and null.
// Whatever is set comes back with the same type and nesting after a flush
// and a reopen, including empty-text placeholders inside lists. (JSON has
// no NaN or infinity; such numbers come back as null.)
//
// Changes live in memory until flush(); clear() removes the record from the
// device at once, since a cleared store must stay empty across a restart.

#include <cstddef>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace vm {

class Store {
 public:
  virtual ~Store() = default;
  virtual std::size_t size() const = 0;
  virtual bool has(const std::string& key) const = 0;
  // nullptr when the key is absent; valid until the next set() or clear().
  virtual const nlohmann::json* get(const std::string& key) const = 0;
  virtual void set(const std::string& key, nlohmann::json value) = 0;
  // Every key and value, as one object (for the automation driver and tests).
  virtual nlohmann::json contents() const = 0;
  // Writes every key to the device now. False (and a log line) when the
  // device did not take it; the previous record is then still intact.
  virtual bool flush() = 0;
  // Removes every key, here and on the device.
  virtual void clear() = 0;
};

class StoreProvider {
 public:
  virtual ~StoreProvider() = default;
  // The store of that name; opening a name whose store is still held
  // elsewhere gives that same store, so two holders never overwrite each
  // other. nullptr (and a log line) for a name that is not a valid store
  // name.
  virtual std::shared_ptr<Store> open(const std::string& name) = 0;
  // Where the store of that name is kept, for messages: a file's path on a
  // device with files.
  virtual std::string location(const std::string& name) const { return "store \"" + name + "\""; }
};

// Store names become file names, so only letters, digits, '_' and '-' are
// allowed (1 to 64 of them): no name can reach outside the save folder.
bool valid_store_name(const std::string& name);

}  // namespace vm

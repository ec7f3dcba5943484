#pragma once
// Records what the game plays, for tests and the automation driver.

#include <string>
#include <vector>

#include "platform/services/sound.hpp"

namespace vm {

class FakeSound : public Sound {
 public:
  void play(const std::string& registered_name) override { plays_.push_back(registered_name); }
  void stop_all() override { ++stops_; }

  const std::vector<std::string>& plays() const { return plays_; }
  int play_count(const std::string& name) const;
  int stop_all_count() const { return stops_; }

 private:
  std::vector<std::string> plays_;
  int stops_ = 0;
};

}  // namespace vm

#pragma once
// The root controller on the default art pack with fake platform services
// and a recording level controller.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "flow/level_controller.hpp"
#include "platform/art_loader.hpp"
#include "platform/fakes/fake_ads.hpp"
#include "platform/fakes/fake_app_services.hpp"
#include "platform/fakes/fake_browser.hpp"
#include "platform/fakes/fake_sound.hpp"
#include "platform/stage.hpp"
#include "shell/main_class.hpp"
#include "shell/screens.hpp"

namespace vm::test {

// Writes down what the root controller asks of a level.
struct LevelLog {
  std::vector<std::string> calls;  // "SAVE_FUN 1", "FINAL_PAGE_FUN 2" ...
  std::vector<std::string> created;  // level clip names, in creation order
  int count(const std::string& call) const;
};

class RecordingLevel : public flow::LevelController {
 public:
  RecordingLevel(int n, LevelLog& log, std::string escape_line = {})
      : n_(n), log_(log), escape_line_(std::move(escape_line)) {}
  void SAVE_FUN() override { note("SAVE_FUN"); }
  void REMOVE_LIST() override { note("REMOVE_LIST"); }
  void FINAL_PAGE_FUN() override { note("FINAL_PAGE_FUN"); }
  void dropped() override { note("dropped"); }
  std::string escape_line() const override { return escape_line_; }

 private:
  void note(const char* what) { log_.calls.push_back(std::string(what) + " " + std::to_string(n_)); }
  int n_;
  LevelLog& log_;
  std::string escape_line_;
};

const art::Pack& game_pack();

class ShellTest : public ::testing::Test {
 protected:
  ShellTest();
  // Builds the root controller; call after changing the fakes' switches.
  void start();
  ClipPtr find(const std::string& name) const;  // the visible clip of that name, breadth-first
  std::string screen() const { return stage.root()->current_label(); }
  void press(const std::string& name);
  // Ticks until the root shows `label` (false after `max_ms`).
  bool run_to_screen(const std::string& label, int max_ms = 10000);
  bool run_until(const std::function<bool()>& done, int max_ms = 10000);
  // From a fresh start to the level select page.
  void to_level_select();
  // From a fresh start into level `n` (opened as needed), past the load-pan.
  void into_level(int n);
  bool dialog_open(const std::string& name) const;

  Stage stage;
  FakeSound sound;
  FakeBrowser browser;
  FakeAppServices app;
  FakeAds ads;
  LevelLog levels;
  std::map<int, std::string> escape_lines;  // the line each level made from now on gives its escape card
  shell::ShellSettings settings;
  std::unique_ptr<shell::MainClass> main;
};

}  // namespace vm::test

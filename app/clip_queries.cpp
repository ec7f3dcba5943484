#include "app/clip_queries.hpp"

#include <functional>
#include <map>

#include "app/clip_paths.hpp"
#include "app/pointer_input.hpp"
#include "platform/clip.hpp"

namespace vm::app {
namespace {

using ClipAnswer = std::function<Answer(const Clip&)>;

Answer bool_value(bool b) { return Answer::value(b ? "true" : "false"); }

// Resolves the query's path and answers from the clip found.
Answer on_clip(const Query& q, const TreeView& tree, const ClipAnswer& fn) {
  PathResult r = resolve_path(tree.roots, q.args[0]);
  if (r.match != PathMatch::Found) return Answer::error(r.message);
  return fn(*r.clip);
}

std::vector<const art::Shape*> shown_text_shapes(const Clip& clip) {
  std::vector<const art::Shape*> out;
  for (const auto& e : clip.display_list())
    if (e.shape && e.shape->kind == art::ShapeKind::Text) out.push_back(e.shape);
  return out;
}

Answer text_of_clip(const Clip& clip) {
  std::vector<const art::Shape*> shapes = shown_text_shapes(clip);
  if (shapes.size() == 1) return Answer::value(clip.shown_text(*shapes[0]));
  const std::string where = describe_clip(clip);
  if (shapes.empty())
    return Answer::error(where + " shows no text field on frame " + std::to_string(clip.current_frame()));
  std::string names;
  for (const art::Shape* s : shapes) names += (names.empty() ? "" : ", ") + (s->name.empty() ? "(unnamed)" : s->name);
  return Answer::error(where + " shows " + std::to_string(shapes.size()) + " text fields (" + names +
                       "); name one as the last step of the path");
}

// "text PATH": PATH ends at a clip with one text field, or at a named text
// field of the clip before its last step.
Answer text_query(const Query& q, const TreeView& tree) {
  const std::string& path = q.args[0];
  PathResult r = resolve_path(tree.roots, path);
  if (r.match == PathMatch::Found) return text_of_clip(*r.clip);
  const std::size_t slash = path.rfind('/');
  if (r.match == PathMatch::NotFound && slash != std::string::npos) {
    PathResult owner = resolve_path(tree.roots, path.substr(0, slash));
    const std::string field = path.substr(slash + 1);
    if (owner.match == PathMatch::Found && owner.clip->has_text_field(field))
      return Answer::value(owner.clip->text(field));
  }
  return Answer::error(r.message);
}

// Visible itself and up through every ancestor, whether or not the tree
// hangs under the stage (layers above it do not).
bool shown(const Clip& clip) {
  for (const Clip* c = &clip; c; c = c->parent())
    if (!c->visible()) return false;
  return true;
}

Answer visible_query(const Query& q, const TreeView& tree) {
  PathResult r = resolve_path(tree.roots, q.args[0]);
  if (r.match == PathMatch::Ambiguous) return Answer::error(r.message);
  // Not found means no visible clip of that name: a true "false".
  return bool_value(r.match == PathMatch::Found && shown(*r.clip));
}

using QueryFn = std::function<Answer(const Query&, const TreeView&)>;

QueryFn clip_query(ClipAnswer fn) {
  return [fn](const Query& q, const TreeView& tree) { return on_clip(q, tree, fn); };
}

const std::map<std::string, QueryFn>& table() {
  static const std::map<std::string, QueryFn> t = {
      {"screen", [](const Query&, const TreeView& tree) { return Answer::value(tree.roots.front()->current_label()); }},
      {"lock", [](const Query&, const TreeView& tree) { return Answer::value(tree.input_enabled ? "off" : "on"); }},
      {"label", clip_query([](const Clip& c) { return Answer::value(c.current_label()); })},
      {"frame", clip_query([](const Clip& c) { return Answer::value(std::to_string(c.current_frame())); })},
      {"pressable", clip_query([](const Clip& c) { return bool_value(c.pressable()); })},
      {"pos", clip_query([](const Clip& c) { return Answer::value(format_number(c.x()) + "," + format_number(c.y())); })},
      // Where `press` presses: tools that send real pointer events (the web
      // test) aim with it.
      {"centre", clip_query([](const Clip& c) {
         Point p;
         std::string why;
         if (!clip_centre(c, &p, &why)) return Answer::error(why);
         return Answer::value(format_number(p.x) + "," + format_number(p.y));
       })},
      {"visible", visible_query},
      {"exists", [](const Query& q, const TreeView& tree) { return bool_value(path_exists(tree.roots, q.args[0])); }},
      {"text", text_query},
  };
  return t;
}

}  // namespace

std::optional<Answer> answer_clip_query(const Query& q, const TreeView& tree) {
  auto it = table().find(q.name);
  if (it == table().end()) return std::nullopt;
  return it->second(q, tree);
}

}  // namespace vm::app

#include "engine/assets/lint.hpp"

#include <set>

#include "engine/assets/scene_file.hpp"
#include "engine/core/world.hpp"

namespace eng::assets {

namespace {

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

bool hasTag(const World& world, const std::string& tag) {
  for (const Object* o : world.objects())
    if (o->tag() == tag) return true;
  return false;
}

class SceneLinter {
 public:
  explicit SceneLinter(const std::filesystem::path& file) : file_(file.string()) {
    // Everything the scratch world reports (the file's faults, and lookups
    // that fail while the scene builds) is a finding of this scene.
    world_.log().addErrorSink([this](std::string_view line) { report(line); });
  }

  std::vector<LintFinding> run() {
    World::SceneBuild build = readScene(file_, world_.log());
    if (!build) return std::move(findings_);
    build(world_);
    std::set<const TypeInfo*> checked;
    for (const Component* c : world_.components())
      if (checked.insert(&c->type()).second)
        for (const SceneNeed& need : c->type().needs) check(c->type().name, need);
    return std::move(findings_);
  }

 private:
  void report(std::string_view line) {
    constexpr std::string_view kWarning = "warning: ", kError = "error: ";
    auto severity = line.starts_with(kWarning) ? LintFinding::Severity::Warning : LintFinding::Severity::Fault;
    if (line.starts_with(kWarning)) line.remove_prefix(kWarning.size());
    if (line.starts_with(kError)) line.remove_prefix(kError.size());
    std::string text(line);
    if (!text.starts_with(file_)) text = file_ + ": " + text;
    findings_.push_back({severity, std::move(text)});
  }

  void fault(const std::string& type, const std::string& what) {
    findings_.push_back({LintFinding::Severity::Fault, file_ + ": " + type + " needs " + what});
  }

  void check(const std::string& type, const SceneNeed& need) {
    switch (need.kind) {
      case SceneNeed::Kind::Object:
        if (!world_.findAny(need.text)) fault(type, "an object named " + inQuotes(need.text));
        break;
      case SceneNeed::Kind::Family: {
        std::string missing;
        for (int n = need.from; n <= need.to; ++n)
          if (!world_.findAny(need.text + std::to_string(n)))
            missing += (missing.empty() ? "" : ", ") + inQuotes(need.text + std::to_string(n));
        if (!missing.empty()) fault(type, "objects " + family(need) + ": missing " + missing);
        break;
      }
      case SceneNeed::Kind::OptionalFamily:
        for (int n = need.from; n <= need.to; ++n)
          if (world_.findAny(need.text + std::to_string(n))) return;
        findings_.push_back({LintFinding::Severity::Warning,
                             file_ + ": " + type + " may use objects " + family(need) + ", and none is here"});
        break;
      case SceneNeed::Kind::Tag:
        if (!hasTag(world_, need.text)) fault(type, "an object tagged " + inQuotes(need.text));
        break;
    }
  }

  static std::string family(const SceneNeed& need) {
    return inQuotes(need.text + std::to_string(need.from)) + ".." + inQuotes(need.text + std::to_string(need.to));
  }

  std::string file_;
  World world_;
  std::vector<LintFinding> findings_;
};

}  // namespace

std::vector<LintFinding> lintScene(const std::filesystem::path& file) { return SceneLinter(file).run(); }

}  // namespace eng::assets

// The class registry and creation by programmatic identifier.
#include "automation/registry.hpp"

#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

#include "automation/members.hpp"
#include "brelmix/Automation.hpp"
#include "brelmix/Error.hpp"

namespace brelmix::automation {

namespace {

struct Registry {
  std::vector<std::unique_ptr<ClassInfo>> classes;
  std::vector<std::pair<ClassInfo*, std::function<void(ClassInfo&)>>> fills;  // in registration order
  std::unordered_map<std::type_index, ClassInfo*> byType;
  std::unordered_map<String, ClassInfo*> byProgKey;
  std::once_flag built;
};

// Registrations run while the program (or the shared library) starts, in any order: the
// registry is created by the first of them.
Registry& registry() {
  static Registry r;
  return r;
}

// Fills every member table once, on first use.
Registry& ready() {
  Registry& r = registry();
  std::call_once(r.built, [&r] {
    for (auto& [info, fill] : r.fills) fill(*info);
    for (auto& info : r.classes) info->buildIndex();
    r.fills.clear();
  });
  return r;
}

}  // namespace

namespace detail {

void registerClass(std::type_index type, StringView progId, std::shared_ptr<Object> (*create)(),
                   bool (*isInstance)(const Object&), std::function<void(ClassInfo&)> fill) {
  Registry& r = registry();
  auto found = r.byType.find(type);
  ClassInfo* info;
  if (found == r.byType.end()) {
    auto owned = std::make_unique<ClassInfo>(type);
    info = owned.get();
    info->progId = String(progId);
    info->progKey = upperName(progId);
    size_t point = progId.rfind(u'.');
    info->name = String(point == StringView::npos ? progId : progId.substr(point + 1));
    info->create = create;
    info->isInstance = isInstance;
    if (r.byProgKey.count(info->progKey)) throw std::logic_error("programmatic identifier registered twice");
    r.byProgKey.emplace(info->progKey, info);
    r.byType.emplace(type, info);
    r.classes.push_back(std::move(owned));
  } else {
    info = found->second;
    if (info->progKey != upperName(progId)) throw std::logic_error("one class under two identifiers");
  }
  r.fills.emplace_back(info, std::move(fill));
}

}  // namespace detail

const ClassInfo* findClass(std::type_index type) {
  Registry& r = ready();
  auto it = r.byType.find(type);
  return it == r.byType.end() ? nullptr : it->second;
}

const ClassInfo* findProgId(StringView progId) {
  Registry& r = ready();
  auto it = r.byProgKey.find(upperName(progId));
  return it == r.byProgKey.end() ? nullptr : it->second;
}

const std::vector<std::unique_ptr<ClassInfo>>& allClasses() { return ready().classes; }

}  // namespace brelmix::automation

namespace brelmix {

std::shared_ptr<Object> CreateObject(StringView progId) {
  const automation::ClassInfo* info = automation::findProgId(progId);
  if (!info || !info->create) raise(errCannotCreateObject);
  return info->create();
}

}  // namespace brelmix

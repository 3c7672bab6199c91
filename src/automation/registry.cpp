// The class registry and creation by programmatic identifier.
#include "automation/registry.hpp"

#include <array>
#include <stdexcept>

#include "brelmix/Automation.hpp"
#include "brelmix/Error.hpp"

namespace brelmix::automation {

void ClassTable::insert(std::unique_ptr<ClassInfo> info) {
  info->progKey = upperName(info->progId);
  if (byProgKey_.count(info->progKey)) throw std::logic_error("programmatic identifier registered twice");
  if (byType_.count(info->type)) throw std::logic_error("one class under two identifiers");
  info->buildIndex();
  byProgKey_.emplace(info->progKey, info.get());
  byType_.emplace(info->type, info.get());
  classes_.push_back(std::move(info));
}

const ClassInfo* ClassTable::byType(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

const ClassInfo* ClassTable::byProgId(StringView progId) const {
  auto it = byProgKey_.find(upperName(progId));
  return it == byProgKey_.end() ? nullptr : it->second;
}

ClassTable& classTable() {
  static ClassTable table = [] {
    ClassTable t;
    registerLibraryClasses(t);
    return t;
  }();
  return table;
}

namespace {

// The class of an object found from its dynamic type, without the cache.
const ClassInfo* lookUp(const Object& object) {
  if (const ClassInfo* info = findClass(typeid(object))) return info;
  // An object of a class derived from a registered one answers with that class's table.
  for (const auto& c : allClasses())
    if (c->isInstance(object)) return c.get();
  return nullptr;
}

}  // namespace

const ClassInfo* classOf(const Object& object) {
  // Every late-bound call asks this: the few dynamic types a thread works with are kept
  // by the address of their type information, so the usual answer costs a few compares.
  struct Entry {
    const std::type_info* type = nullptr;
    const ClassInfo* info = nullptr;
  };
  thread_local std::array<Entry, 8> recent;
  thread_local size_t next = 0;
  thread_local size_t classesSeen = 0;
  if (const size_t n = allClasses().size(); n != classesSeen) {  // a class was added since
    recent = {};
    classesSeen = n;
  }
  const std::type_info* type = &typeid(object);
  for (const Entry& e : recent)
    if (e.type == type) return e.info;
  const ClassInfo* info = lookUp(object);
  recent[next] = Entry{type, info};
  next = (next + 1) % recent.size();
  return info;
}

}  // namespace brelmix::automation

namespace brelmix {

std::shared_ptr<Object> CreateObject(StringView progId) {
  const automation::ClassInfo* info = automation::findProgId(progId);
  if (!info || !info->create) {
    Error failure(errCannotCreateObject);
    failure.setDetail(u"class " + String(progId));
    throw failure;
  }
  return info->create();
}

}  // namespace brelmix

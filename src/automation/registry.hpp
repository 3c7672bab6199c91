#pragma once
// The class registry: every class reachable by name, by type and by programmatic
// identifier. The library's own classes are entered once, in the fixed order of the
// registration list (classes.cpp), when the registry is first used.
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "binding/class_info.hpp"
#include "binding/members.hpp"

namespace brelmix::automation {

class ClassTable {
 public:
  // Enters class C under progId with the members that fill adds. A second class under the
  // same identifier, or C entered twice, is a registration mistake (std::logic_error).
  template <class C, class Fill>
  void add(StringView progId, Fill&& fill) {
    std::unique_ptr<ClassInfo> info = newClassInfo<C>(progId);
    Members<C> members(*info);
    std::forward<Fill>(fill)(members);
    insert(std::move(info));
  }

  // nullptr when no class of that type or identifier (any case) is entered.
  const ClassInfo* byType(std::type_index type) const;
  const ClassInfo* byProgId(StringView progId) const;
  // Every class, in the order entered.
  const std::vector<std::unique_ptr<ClassInfo>>& classes() const { return classes_; }

 private:
  void insert(std::unique_ptr<ClassInfo> info);

  std::vector<std::unique_ptr<ClassInfo>> classes_;
  std::unordered_map<std::type_index, ClassInfo*> byType_;
  std::unordered_map<String, ClassInfo*> byProgKey_;
};

// The library's classes, in order (the registration list).
void registerLibraryClasses(ClassTable& table);

// The process's table: the library's classes, then any a host or a test adds. Additions
// are made before objects of the new class are used from more than one thread.
ClassTable& classTable();

inline const ClassInfo* findClass(std::type_index type) { return classTable().byType(type); }
inline const ClassInfo* findProgId(StringView progId) { return classTable().byProgId(progId); }
inline const std::vector<std::unique_ptr<ClassInfo>>& allClasses() { return classTable().classes(); }

// The member table an object answers with: its own class's, or that of a registered class
// it derives from; nullptr for an object of no registered class (a host object).
const ClassInfo* classOf(const Object& object);

}  // namespace brelmix::automation

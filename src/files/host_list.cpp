#include "files/host_list.hpp"

#include <vector>

#include "brelmix/Error.hpp"
#include "brelmix/Value.hpp"

namespace brelmix::files {

namespace {
Object& Required(const std::shared_ptr<Object>& list) {
  if (!list) raise(errObjectNotSet);
  return *list;
}
}  // namespace

HostList::HostList(const std::shared_ptr<Object>& list) : list_(Required(list)) {}

void HostList::Clear() { list_.Invoke(u"Clear", CallKind::Method, {}); }

void HostList::AddItem(StringView text) {
  std::vector<Value> args{Value(text)};
  list_.Invoke(u"AddItem", CallKind::Method, args);
}

int32_t HostList::ListCount() { return CLng(list_.Invoke(u"ListCount", CallKind::PropertyGet, {})); }

bool HostList::Selected(int32_t index) {
  std::vector<Value> args{Value(index)};
  return CBool(list_.Invoke(u"Selected", CallKind::PropertyGet, args));
}

String HostList::List(int32_t index) {
  std::vector<Value> args{Value(index)};
  return CStr(list_.Invoke(u"List", CallKind::PropertyGet, args));
}

}  // namespace brelmix::files

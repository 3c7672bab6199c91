// The scripting dictionary's members as hosts reach them by name.
#include "automation/automation_registration.hpp"

namespace brelmix {

void registerDictionaryMembers(automation::Members<Dictionary>& m) {
  m.method(u"Add", &Dictionary::Add, u"Key", u"Item");
  m.property(u"Item", &Dictionary::Item, &Dictionary::Item, u"Key");
  m.method(u"Exists", &Dictionary::Exists, u"Key");
  m.method(u"Remove", &Dictionary::Remove, u"Key");
  m.method(u"RemoveAll", &Dictionary::RemoveAll);
  m.readOnly(u"Count", &Dictionary::Count);
  m.method(u"Keys", &Dictionary::Keys);
  m.method(u"Items", &Dictionary::Items);
  m.document(dictionaryDocs());
}

}  // namespace brelmix

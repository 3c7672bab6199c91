// A class composed of parts that are not objects themselves (as clFunc is of its clfunc::
// parts): each part entered with its cast, its members registered from the part's own
// member pointers, and a late-bound call reaching that part of the object.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "binding/members.hpp"
#include "brelmix/Object.hpp"
#include "brelmix/Value.hpp"

namespace brelmix::test {
namespace {

class Contador {
 public:
  int32_t Sumar(int32_t paso) { return total += paso; }
  int32_t total = 0;
};

class Rotulo {
 public:
  String Nombre() const { return nombre; }
  void Nombre(const String& valor) { nombre = valor; }
  String Saludo() const { return u"Hola " + nombre; }
  String nombre = u"inicial";
};

// Two parts after the object, so neither starts where the object does.
class Compuesta : public Object, public Contador, public Rotulo {};

template <class Part>
void* partOf(Object& self) {
  return static_cast<Part*>(&static_cast<Compuesta&>(self));
}

class ComposedMembersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    automation::Members<Compuesta> m(*info);
    m.part<Contador>(&partOf<Contador>).part<Rotulo>(&partOf<Rotulo>);
    m.method(u"Sumar", &Contador::Sumar, u"paso");
    m.property(u"Nombre", &Rotulo::Nombre, &Rotulo::Nombre);
    m.readOnly(u"Saludo", &Rotulo::Saludo);
    info->buildIndex();
  }
  Value call(const automation::Callable& c, std::vector<Value> args = {}) { return c.thunk(object, c, args); }
  const automation::MemberInfo& member(StringView name) { return *info->find(name); }

  std::unique_ptr<automation::ClassInfo> info = automation::newClassInfo<Compuesta>(u"Pruebas.Compuesta");
  Compuesta object;
};

TEST_F(ComposedMembersTest, AMethodRunsOnItsPart) {
  EXPECT_EQ(call(member(u"Sumar").method, {Value(int32_t{5})}), Value(int32_t{5}));
  EXPECT_EQ(call(member(u"Sumar").method, {Value(int32_t{2})}), Value(int32_t{7}));
  EXPECT_EQ(object.total, 7);
  EXPECT_EQ(object.nombre, u"inicial");
}

TEST_F(ComposedMembersTest, APropertyReadsAndAssignsItsPart) {
  call(member(u"Nombre").let, {Value(u"Ana")});
  EXPECT_EQ(object.nombre, u"Ana");
  EXPECT_EQ(call(member(u"Nombre").get), Value(u"Ana"));
  EXPECT_EQ(call(member(u"Saludo").get), Value(u"Hola Ana"));
  EXPECT_EQ(object.total, 0);
}

TEST(ComposedMembers, APartMustBeEnteredBeforeItsMembers) {
  auto info = automation::newClassInfo<Compuesta>(u"Pruebas.Compuesta");
  automation::Members<Compuesta> m(*info);
  m.part<Contador>(&partOf<Contador>);
  EXPECT_THROW(m.readOnly(u"Saludo", &Rotulo::Saludo), std::logic_error);
  EXPECT_NO_THROW(m.method(u"Sumar", &Contador::Sumar, u"paso"));
}

}  // namespace
}  // namespace brelmix::test

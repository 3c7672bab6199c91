#pragma once
// Building a class's member table for late-bound calls: one short line per member. Each
// subsystem offers one function that adds its members, and the registration list of the
// automation layer calls them in a fixed order:
//
//   void registerSqlMembers(automation::Members<clFunc>& m) {
//     m.method(u"Fmto", &Sql::Fmto, u"texto", u"tipoValor");
//     m.method(u"qryDBJetExterna", &Sql::qryDBJetExterna, u"motor", u"baseDatos", opt(u"clave", u""));
//     m.property(u"FunWhere", &Sql::FunWhere, &Sql::FunWhere);
//     m.readOnly(u"FunUpdate", &Sql::FunUpdate);
//     m.document(queryDocs());
//   }
//
// Each registration function ends by adding its members' documentation, written beside it
// in <area>_docs.cpp (binding/member_doc.hpp).
//
// A member is a member function of the class or of one of its bases. A class composed of
// parts that are not objects themselves (clFunc and its clfunc:: parts) enters each part
// with the cast from the object to it before the parts' members are added; a subsystem
// then names its own part's members (`&clfunc::Sql::Fmto`) without seeing the whole class.
//
// Parameter names are given in order, one per C++ parameter (checked when compiling);
// `opt(name, default)` marks an optional one and the value an omitted argument stands
// for. Parameters declared as non-const references are written back. A property is its
// pair of overloads `T P() const` / `void P(T)`; properties with index parameters
// (`T P(I) const` / `void P(I, T)`) name the index parameters after the two functions.
#include <cstring>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "binding/class_info.hpp"
#include "binding/convert.hpp"
#include "binding/member_doc.hpp"
#include "brelmix/Error.hpp"

namespace brelmix::automation {

// A parameter as registered: its name and, when optional, the value it defaults to.
struct Param {
  Param(const char16_t* n) : name(n) {}  // NOLINT: a plain name is a required parameter
  Param(const char16_t* n, Value d) : name(n), optional(true), defaultValue(std::move(d)) {}
  const char16_t* name;
  bool optional = false;
  Value defaultValue;
};

// An optional parameter and the value an omitted argument stands for.
inline Param opt(const char16_t* name, Value defaultValue = {}) { return Param(name, std::move(defaultValue)); }

namespace detail {

template <class F>
struct FunctionTraits;
template <class C, class R, class... A>
struct FunctionTraits<R (C::*)(A...)> {
  using Class = C;
  using Result = R;
  using Args = std::tuple<A...>;
  static constexpr size_t kArity = sizeof...(A);
};
template <class C, class R, class... A>
struct FunctionTraits<R (C::*)(A...) const> : FunctionTraits<R (C::*)(A...)> {};

template <class F>
F functionOf(const Callable& c) {
  F f;
  std::memcpy(&f, c.function, sizeof(F));
  return f;
}

// The converted arguments, built in place from first to last (members are initialised in
// declaration order), so the first argument that does not convert is the one reported.
template <class... A>
struct Converted {
  explicit Converted(const Slot*) {}
};
template <class A0, class... A>
struct Converted<A0, A...> {
  // The first argument that does not convert names itself in the failure.
  explicit Converted(const Slot* slots) try : head(slots[0]), tail(slots + 1) {
  } catch (Error& failure) {
    if (!failure.hasDetail()) {
      failure.call().fault = CallFailure::Fault::Argument;
      failure.call().argument = slots[0].position;
      if (slots[0].name) failure.call().argumentName = *slots[0].name;
    }
    throw;
  }
  Arg<A0> head;
  Converted<A...> tail;
};

template <size_t I, class C>
auto& argumentAt(C& converted) {
  if constexpr (I == 0)
    return converted.head;
  else
    return argumentAt<I - 1>(converted.tail);
}

// The object or part that declares the member: an object's own class or base is reached by
// a static cast, a part of a composed object by the cast its composition entered.
template <class C>
C& declaring(Object& self, const Callable& c) {
  if constexpr (std::is_base_of_v<Object, C>)
    return static_cast<C&>(self);
  else
    return *static_cast<C*>(c.part(self));
}

template <class C, class F, class... A, size_t... I>
Value callWith(Object& self, const Callable& c, std::span<Value> args, std::index_sequence<I...>) {
  using R = typename FunctionTraits<F>::Result;
  const Slot slots[] = {
      Slot{I < args.size() ? &args[I] : nullptr, &c.params[I].defaultValue, I + 1, &c.params[I].name}..., Slot{}};
  Converted<A...> converted(slots);
  F f = functionOf<F>(c);
  C& object = declaring<C>(self, c);
  if constexpr (std::is_void_v<R>) {
    (object.*f)(argumentAt<I>(converted).get()...);
    (argumentAt<I>(converted).writeBack(), ...);
    return Value();
  } else {
    Value result = resultValue((object.*f)(argumentAt<I>(converted).get()...));
    (argumentAt<I>(converted).writeBack(), ...);
    return result;
  }
}

template <class C, class F, class Tuple>
struct ThunkOf;
template <class C, class F, class... A>
struct ThunkOf<C, F, std::tuple<A...>> {
  static Value call(Object& self, const Callable& c, std::span<Value> args) {
    return callWith<C, F, A...>(self, c, args, std::index_sequence_for<A...>{});
  }
  static void describe(Callable& c) {
    size_t i = 0;
    ((c.params[i].type = kindOf<std::remove_cvref_t<A>>(), c.params[i].byRef = Arg<A>::kByRef, ++i), ...);
  }
};

template <class F>
Callable makeCallable(F f, std::span<const Param> params, PartOf part) {
  using Traits = FunctionTraits<F>;
  using C = typename Traits::Class;
  static_assert(sizeof(F) <= sizeof(Callable::function), "member function pointer too large");
  Callable c;
  c.thunk = &ThunkOf<C, F, typename Traits::Args>::call;
  std::memcpy(c.function, &f, sizeof(F));
  c.part = part;
  c.params.resize(Traits::kArity);
  ThunkOf<C, F, typename Traits::Args>::describe(c);
  using R = typename Traits::Result;
  if constexpr (!std::is_void_v<R>) c.result = kindOf<std::remove_cvref_t<R>>();
  c.required = params.size();
  for (size_t i = 0; i < params.size(); ++i) {
    c.params[i].name = params[i].name;
    c.params[i].optional = params[i].optional;
    c.params[i].defaultValue = params[i].defaultValue;
    if (params[i].optional && c.required == params.size()) c.required = i;
    if (!params[i].optional && c.required != params.size())
      throw std::logic_error("a required parameter follows an optional one");
  }
  return c;
}

}  // namespace detail

template <class C>
class Members {
 public:
  explicit Members(ClassInfo& info) : info_(info) {}

  // Enters a part P of a composed class C with the cast from an object of C to it; the
  // part's members can be added from then on.
  template <class P>
  Members& part(PartOf cast) {
    static_assert(!std::is_base_of_v<Object, P>, "an object's bases are reached without a cast");
    parts_.emplace_back(typeid(P), cast);
    return *this;
  }

  template <class F, class... P>
  Members& method(StringView name, F function, P... params) {
    static_assert(sizeof...(P) == detail::FunctionTraits<F>::kArity, "one name per parameter");
    const Param list[] = {Param(params)..., Param(u"")};
    set(info_.member(name).method, detail::makeCallable(function, std::span(list, sizeof...(P)),
                                                        partOf<typename detail::FunctionTraits<F>::Class>()));
    return *this;
  }

  // A property read and assigned (`Set` instead of `Let` when the value is an object).
  template <class D, class R, class... G, class... S, class... P>
  Members& property(StringView name, R (D::*getter)(G...) const, void (D::*setter)(S...), P... index) {
    static_assert(sizeof...(G) == sizeof...(P) && sizeof...(S) == sizeof...(P) + 1, "one name per index parameter");
    readOnly(name, getter, index...);
    const Param list[] = {Param(index)..., Param(u"valor")};
    using V = std::remove_cvref_t<decltype(std::get<sizeof...(P)>(std::declval<std::tuple<S...>>()))>;
    MemberInfo& m = info_.member(name);
    Callable c = detail::makeCallable(setter, std::span(list, sizeof...(P) + 1), partOf<D>());
    if constexpr (kIsObjectPointer<V> || std::is_same_v<V, Value>) set(m.set, c);
    if constexpr (!kIsObjectPointer<V>) set(m.let, std::move(c));
    return *this;
  }

  template <class D, class R, class... G, class... P>
  Members& readOnly(StringView name, R (D::*getter)(G...) const, P... index) {
    static_assert(sizeof...(G) == sizeof...(P), "one name per index parameter");
    const Param list[] = {Param(index)..., Param(u"")};
    set(info_.member(name).get, detail::makeCallable(getter, std::span(list, sizeof...(P)), partOf<D>()));
    return *this;
  }

  // The documentation of members registered so far (binding/member_doc.hpp).
  Members& document(std::string_view text) {
    addMemberDocs(info_, text);
    return *this;
  }

 private:
  // The cast to the part D declares a member in; none for a member of C or of its bases,
  // which are objects (D is then C itself or a base of it).
  template <class D>
  PartOf partOf() const {
    if constexpr (std::is_base_of_v<Object, D>) {
      static_assert(std::is_base_of_v<D, C>, "a member of another class");
      return nullptr;
    } else {
      for (const auto& [type, cast] : parts_)
        if (type == typeid(D)) return cast;
      throw std::logic_error("a member of a part that was not entered");
    }
  }
  static void set(Callable& slot, Callable c) {
    if (slot) throw std::logic_error("member registered twice");
    slot = std::move(c);
  }
  ClassInfo& info_;
  std::vector<std::pair<std::type_index, PartOf>> parts_;
};

// A new member table for C under a programmatic identifier ("Brelmix.clFunc"), its name
// the identifier's last part. Objects of a default-constructible class can be created by
// that identifier.
template <class C>
std::unique_ptr<ClassInfo> newClassInfo(StringView progId) {
  auto info = std::make_unique<ClassInfo>(typeid(C));
  info->progId = String(progId);
  const size_t point = progId.rfind(u'.');
  info->name = String(point == StringView::npos ? progId : progId.substr(point + 1));
  if constexpr (std::is_default_constructible_v<C>)
    info->create = [] { return std::shared_ptr<Object>(std::make_shared<C>()); };
  info->isInstance = [](const Object& o) { return dynamic_cast<const C*>(&o) != nullptr; };
  return info;
}

}  // namespace brelmix::automation

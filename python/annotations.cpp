/*
 * Builds the inspect.Signature of a library member by running the Python script below once and
 * keeping the function it returns. defineAnnotations calls the script's outer function with the
 * module, so module.Nothing and module.Dictionary must already exist, and keeps the returned
 * make_signature. makeSignature then turns a Form into plain tuples and passes them to that
 * function, so defineAnnotations must run before any signature is asked for.
 */
#include "annotations.hpp"

#include <pybind11/eval.h>

#include "text.hpp"
#include "values.hpp"

namespace brelmix::python {

namespace {

// The table of annotations.hpp, and the signature made from it.
constexpr const char* kAnnotations = R"(
import datetime, decimal, inspect, typing

def make_signature_maker(module):
    nothing = type(module.Nothing)
    parameter_types = {
        "String": str, "Integer": int, "Long": int, "Double": float,
        "Currency": decimal.Decimal | int,
        "Date": datetime.date | datetime.time | str,
        "Boolean": bool, "Variant": typing.Any,
        "Dictionary": module.Dictionary | dict | nothing,
    }
    result_types = {
        "String": str, "Integer": int, "Long": int, "Double": float,
        "Currency": decimal.Decimal, "Date": datetime.datetime, "Boolean": bool,
        "Variant": typing.Any, "Dictionary": module.Dictionary,
    }
    P = inspect.Parameter

    def make_signature(parameters, result, bound):
        listed = [] if bound else [P("self", P.POSITIONAL_ONLY)]
        outputs = [result_types.get(result, typing.Any)] if result else []
        for name, kind, optional, default, by_ref in parameters:
            listed.append(P(name, P.POSITIONAL_OR_KEYWORD, default=default if optional else P.empty,
                            annotation=parameter_types.get(kind, typing.Any)))
            if by_ref:
                outputs.append(result_types.get(kind, typing.Any))
        returned = None if not outputs else outputs[0] if len(outputs) == 1 else tuple[tuple(outputs)]
        return inspect.Signature(listed, return_annotation=returned)

    return make_signature
)";

py::object& maker() {
  // The object is created with new and never deleted, so no destructor releases a Python reference
  // at process exit, when the interpreter may already be gone.
  static py::object* m = new py::object();  // lives as long as the interpreter
  return *m;
}

}  // namespace

void defineAnnotations(py::module_& m) {
  py::dict scope;
  // The script runs in an empty dict of its own, so only its definitions land in scope.
  py::exec(kAnnotations, scope);
  maker() = scope["make_signature_maker"](m);
}

py::object makeSignature(const Form& form, bool bound) {
  py::list parameters;
  // Each tuple follows the order make_signature unpacks: name, kind name, optional, default,
  // by-reference; the default is converted only for optional parameters.
  for (const Parameter& p : form.params)
    parameters.append(py::make_tuple(toPython(p.name), toPython(automation::kindName(p.type)), p.optional,
                                     p.optional ? fromValue(p.defaultValue) : py::none(), p.byRef));
  // None leaves the script's output list empty, so a Sub with one ByRef Long is annotated int, and
  // a String function with two ByRef Longs is annotated tuple[str, int, int].
  py::object result = form.returnsValue && form.result ? py::object(toPython(automation::kindName(*form.result)))
                                                       : py::object(py::none());
  return maker()(parameters, result, bound);
}

}  // namespace brelmix::python

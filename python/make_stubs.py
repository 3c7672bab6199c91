#!/usr/bin/env python3
"""Writes the type stubs of the module brelmix (__init__.pyi) and its py.typed marker
into the package folder given, from the module itself: each class and member as the
registry describes it, with the types of its __signature__.

    PYTHONPATH=build/python/module python3 python/make_stubs.py build/python/module/brelmix
"""
import datetime
import decimal
import inspect
import pathlib
import sys
import types
import typing

import brelmix

HEADER = '''\
"""Type stubs of brelmix, made from the library's registry when the module is built."""
import datetime
import decimal
from typing import Any, Callable, Iterator

__version__: str

class Object:
    def __eq__(self, other: object) -> bool: ...
    def __hash__(self) -> int: ...

class IndexedProperty:
    def __call__(self, *index: Any) -> Any: ...
    def __getitem__(self, index: Any) -> Any: ...
    def __setitem__(self, index: Any, value: Any) -> None: ...

class EmptyType: ...
class NothingType: ...
Empty: EmptyType
Nothing: NothingType

class Error(Exception):
    number: int
    description: str
    source: str
    def __init__(self, number: int, description: str = ..., source: str = ...) -> None: ...

def CreateObject(progid: str) -> Any: ...
def CallByName(object: Any, name: str, calltype: int, *args: Any) -> Any: ...
def set_locale(locale: str) -> None: ...
def set_message_box(answer: Callable[[str, int, str], int | None] | None) -> Callable[[str, int, str], int | None] | None: ...
def message_box() -> Callable[[str, int, str], int | None] | None: ...
'''

RECORDSET_EXTRAS = '''\
    def __iter__(self) -> Iterator[dict[str, Any]]: ...
    def rows(self) -> list[tuple[Any, ...]]: ...
    def field_names(self) -> list[str]: ...
    def __getitem__(self, field: str | int) -> Any: ...
'''

WRITTEN = {"__version__", "Object", "IndexedProperty", "EmptyType", "NothingType", "Empty", "Nothing",
           "Error", "CreateObject", "CallByName", "set_locale", "set_message_box", "message_box",
           "Method", "Property", "BoundMethod"}


def annotation(a):
    """The annotation as the stub writes it."""
    if a is None or a is type(None):
        return "None"
    if a is typing.Any or a is inspect.Parameter.empty:
        return "Any"
    if isinstance(a, types.UnionType):
        return " | ".join(annotation(part) for part in a.__args__)
    if isinstance(a, types.GenericAlias):
        return f"{a.__origin__.__name__}[{', '.join(annotation(part) for part in a.__args__)}]"
    if a is dict:
        return "dict[Any, Any]"
    if a in (decimal.Decimal,) or getattr(a, "__module__", "") == "datetime":
        return f"{a.__module__}.{a.__qualname__}"
    if isinstance(a, type):
        return a.__name__
    raise ValueError(f"no stub form for the annotation {a!r}")


def parameters(signature):
    out = []
    for p in signature.parameters.values():
        if p.name == "self":
            out.append("self")
            continue
        text = f"{p.name}: {annotation(p.annotation)}"
        if p.default is not inspect.Parameter.empty:
            text += " = ..."
        out.append(text)
    return ", ".join(out)


def member_lines(name, member):
    signature = member.__signature__
    if isinstance(member, brelmix.Method):
        return [f"    def {name}({parameters(signature)}) -> {annotation(signature.return_annotation)}: ..."]
    if member.indexed:
        return [f"    {name}: IndexedProperty"]
    lines = []
    if signature.return_annotation is None:  # assigned only
        value = list(signature.parameters.values())[-1]
        return [f"    {name}: {annotation(value.annotation)}"]
    lines += ["    @property", f"    def {name}(self) -> {annotation(signature.return_annotation)}: ..."]
    if member.assignable:
        lines += [f"    @{name}.setter", f"    def {name}(self, value: Any) -> None: ..."]
    return lines


def class_lines(cls):
    lines = [f"class {cls.__name__}(Object):"]
    lines.append("    def __init__(self) -> None: ...")
    for name, member in vars(cls).items():
        if isinstance(member, (brelmix.Method, brelmix.Property)):
            lines += member_lines(name, member)
    if cls.__name__ == "Recordset":
        lines += RECORDSET_EXTRAS.rstrip("\n").split("\n")
    return lines


def module_lines():
    lines = []
    for name, value in sorted(vars(brelmix).items()):
        if name.startswith("_") and name != "__version__" or name in WRITTEN:
            continue
        if isinstance(value, type) and issubclass(value, brelmix.Object):
            lines += [""] + class_lines(value)
        elif isinstance(value, type) and issubclass(value, BaseException):
            bases = ", ".join(b.__name__ for b in value.__bases__)
            lines += ["", f"class {name}({bases}): ..."]
        elif isinstance(value, bool) or isinstance(value, int):
            lines.append(f"{name}: {type(value).__name__}")
        elif isinstance(value, str):
            lines.append(f"{name}: str")
        elif isinstance(value, brelmix.Object):
            lines.append(f"{name}: {type(value).__name__}")
        elif callable(value):
            lines.append(f"def {name}(*args: Any, **kwargs: Any) -> Any: ...")
    return lines


def main():
    folder = pathlib.Path(sys.argv[1])
    text = HEADER + "\n".join(module_lines()) + "\n"
    (folder / "__init__.pyi").write_text(text, encoding="utf-8")
    (folder / "py.typed").write_text("", encoding="utf-8")


if __name__ == "__main__":
    main()

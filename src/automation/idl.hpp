#pragma once
// The type library description (IDL) of the registered classes: what a COM server of the
// library puts its objects' IDispatch behind. Made from the member tables and their
// documentation, never written by hand.
#include <cstdint>
#include <string>

#include "automation/registry.hpp"

namespace brelmix::automation {

// The IDL of a table's classes, inside one `library Brelmix`: a dispinterface for each
// class, and a coclass for each of the library's own (`Brelmix.*`) classes. Two members of
// one class with the same dispatch id are a mistake of the table (std::logic_error).
std::string typeLibraryIdl(const ClassTable& table);

// The same for the library's own classes, without any a host or a test added to the
// process's table.
std::string typeLibraryIdl();

// The dispatch id of a member, from its name (any case).
int32_t dispatchId(StringView memberName);

// The identifier (GUID, upper-case hex) the type library gives a name: "library",
// "dispinterface <progId>", "coclass <progId>".
std::string nameGuid(const std::string& name);

// The COM type of a parameter or result kind (String -> "BSTR", Boolean ->
// "VARIANT_BOOL", Object and Dictionary -> "IDispatch*").
std::string comType(ParamKind kind);

}  // namespace brelmix::automation

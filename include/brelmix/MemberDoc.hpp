#pragma once
// The documentation of a registered member: what `brelmix --help Class.Member`, the
// Python docstrings and the reference pages in docs/reference/ show. Written beside each
// member's registration, in the compact text form that binding/member_doc.hpp reads.
//
// Example:
//
//   // (memberDoc and codeTable are declared in brelmix/Automation.hpp)
//   const brelmix::automation::MemberDoc* doc = brelmix::automation::memberDoc(u"clFunc", u"TipoIdEquiv");
//   doc->params[0].name;              // u"tipo"
//   doc->params[0].codes[0].code;     // u"N"
//   doc->params[0].codes[0].meaning;  // u"NI"
//   doc->failure;                     // u"None."
//   brelmix::automation::codeTable(u"Motor")->rows[0].meaning;   // u"Microsoft Jet (desktop databases): ..."
#include <vector>

#include "brelmix/String.hpp"

namespace brelmix::automation {

// One code a parameter takes ("1", "-1", "??") and what it means.
struct CodeDoc {
  String code;
  String meaning;
};

struct ParamDoc {
  String name;  // as registered
  String meaning;
  std::vector<CodeDoc> codes;  // its own small table of codes
  String table;                // or the name of a shared code table ("" for none)
};

struct MemberDoc {
  String summary;  // one line
  String details;  // more about what it does, the odd cases ("" for none)
  std::vector<ParamDoc> params;
  String returns;                    // what it returns ("" for a Sub)
  std::vector<CodeDoc> returnCodes;  // the codes it returns, when they need a table
  String writes;                     // state, by-reference arguments, files it writes ("" for none)
  String failure;                    // its failure regime
  String example;                    // in the host's language; lines separated by line breaks
};

// A table of codes that several members share (engines, date styles, message-box flags).
struct CodeTable {
  String name;   // "Motor"
  String title;  // one line
  std::vector<CodeDoc> rows;
};

}  // namespace brelmix::automation

// The batch interpreter's reading of any text: it accepts only the lines the backups write
// (drive, CD, the archiver, @echo off, echo) and refuses the rest with failure 5; what it
// accepts never holds a character that chains, redirects or expands commands. Nothing is
// run: the text is only read.
#include <cstdlib>

#include "FuzzInput.hpp"
#include "brelmix/Error.hpp"
#include "files/batch_script.hpp"

using namespace brelmix;

namespace {

bool Unsafe(StringView s) {
  return s.find_first_of(files::kBatchSpecials) != StringView::npos || s.find_first_of(u"\r\n") != StringView::npos ||
         s.find(u'\0') != StringView::npos;
}

bool IsArchiver(String word) {
  for (char16_t& c : word)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 0x20);
  return word == u"ARJ" || word == u"ARJ32";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  const uint8_t choice = in.byte();
  fuzz::useSeams(choice);
  const String text = in.text(choice & 4);
  files::BatchScript script;
  try {
    script = files::ParseBatch(text);
  } catch (const Error& e) {
    if (e.number() != errInvalidCall) std::abort();
    return 0;
  }
  for (const files::BatchStep& step : script.steps) {
    if (Unsafe(step.text) || Unsafe(step.folder) || Unsafe(step.prompt)) std::abort();
    if (step.kind == files::BatchStep::Kind::Archiver) {
      if (step.words.empty()) std::abort();
      // The program word, with ".exe" or not.
      String first = step.words[0];
      const size_t dot = first.find(u'.');
      if (dot != String::npos) first.resize(dot);
      if (!IsArchiver(first)) std::abort();
      for (const String& w : step.words)
        if (w.empty() || Unsafe(w)) std::abort();
    }
  }
  return 0;
}

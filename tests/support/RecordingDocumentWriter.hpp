#pragma once
// A document writer that keeps every document it is given and the path it was asked to
// write, and writes a small stand-in file there (or fails as told, after writing part of
// one, as a writer that breaks off would).
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "brelmix/Documents.hpp"
#include "brelmix/Error.hpp"

namespace brelmix::test {

class RecordingDocumentWriter : public DocumentWriter {
 public:
  struct Written {
    Document document;
    std::string path;
  };
  std::vector<Written> written;
  int32_t pages = 2;
  std::optional<int32_t> failWith;  // the failure number to raise after a partial file

  int32_t writePdf(const Document& document, const std::string& path) override {
    written.push_back({document, path});
    std::ofstream out(path, std::ios::binary);
    if (!out) raise(75);
    out << "%PDF-1.4\n";
    if (failWith) raise(*failWith);
    out << "%%EOF\n";
    return pages;
  }
};

}  // namespace brelmix::test

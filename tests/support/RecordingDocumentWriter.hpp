#pragma once
// A document writer that keeps every document it is given and writes a small stand-in
// file into the stream it is handed (or fails as told, after writing part of one, as a
// writer that breaks off would). Given a folder to watch, it also notes the entries that
// folder holds while it writes (the temporary file among them).
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "brelmix/Documents.hpp"
#include "brelmix/Error.hpp"

namespace brelmix::test {

class RecordingDocumentWriter : public DocumentWriter {
 public:
  struct Entry {
    std::string name;
    mode_t mode = 0;  // the permission bits
    bool link = false;
  };
  struct Written {
    Document document;
    std::vector<Entry> folderWhileWriting;  // the watched folder's entries, by name
  };
  std::vector<Written> written;
  std::string watch;  // a native folder
  int32_t pages = 2;
  std::optional<int32_t> failWith;  // the failure number to raise after a partial file

  int32_t writePdf(const Document& document, FileStream& out) override {
    Written w{document, {}};
    if (!watch.empty()) {
      for (const auto& e : std::filesystem::directory_iterator(watch)) {
        struct stat st {};
        ::lstat(e.path().c_str(), &st);
        w.folderWhileWriting.push_back({e.path().filename().string(), st.st_mode & 07777, S_ISLNK(st.st_mode)});
      }
      std::sort(w.folderWhileWriting.begin(), w.folderWhileWriting.end(),
                [](const Entry& a, const Entry& b) { return a.name < b.name; });
    }
    written.push_back(std::move(w));
    const std::string start = "%PDF-1.4\n", end = "%%EOF\n";
    out.write(start.data(), start.size());
    if (failWith) raise(*failWith);
    out.write(end.data(), end.size());
    return pages;
  }
};

}  // namespace brelmix::test

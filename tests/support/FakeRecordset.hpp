#pragma once
// A recordset over rows held in memory: named fields (any case), Null where a row has
// none, the failures of the data-access layer for an unknown field (3265) and for reading
// or moving past the end (3021). Its read-only clone shares the rows and counts as a clone.
#include <map>
#include <memory>
#include <vector>

#include "brelmix/Error.hpp"
#include "brelmix/Recordset.hpp"

namespace brelmix::test {

class FakeRecordset : public Recordset {
 public:
  using Row = std::map<String, Value>;

  FakeRecordset(std::vector<String> fields, std::vector<Row> rows)
      : data_(std::make_shared<Data>(Data{std::move(fields), std::move(rows), 0, {}})) {}

  std::shared_ptr<Recordset> cloneReadOnly() override {
    if (!*open_) raise(3704, u"No se permite realizar esta operación si el objeto está cerrado.");
    auto copy = std::make_shared<FakeRecordset>(*this);
    copy->position_ = 0;
    copy->open_ = std::make_shared<bool>(true);
    ++data_->clones;
    data_->lastCloneOpen = copy->open_;
    return copy;
  }
  int32_t recordCount() override { return static_cast<int32_t>(data_->rows.size()); }
  void moveFirst() override { position_ = 0; }
  void moveNext() override {
    if (eof()) raiseAtEnd();
    ++position_;
  }
  bool eof() const override { return position_ >= data_->rows.size(); }
  Value field(StringView name) const override {
    const String wanted = upper(name);
    for (const String& f : data_->fields) {
      if (upper(f) != wanted) continue;
      if (eof()) raiseAtEnd();
      const Row& row = data_->rows[position_];
      auto it = row.find(f);
      return it == row.end() ? Value(Null) : it->second;
    }
    raise(3265, u"No se encontró el elemento en la colección que corresponde con el nombre o el ordinal solicitado.");
  }
  void close() override { *open_ = false; }
  bool isOpen() const override { return *open_; }

  // How many clones were taken, and whether the last one is still open (also after its
  // holder released it).
  int clones() const { return data_->clones; }
  bool lastCloneOpen() const { return data_->lastCloneOpen && *data_->lastCloneOpen; }

 private:
  struct Data {
    std::vector<String> fields;
    std::vector<Row> rows;
    int clones = 0;
    std::shared_ptr<bool> lastCloneOpen;
  };
  // Field names are ASCII.
  static String upper(StringView s) {
    String u(s);
    for (char16_t& c : u)
      if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
    return u;
  }
  [[noreturn]] static void raiseAtEnd() {
    raise(3021,
          u"BOF o EOF es True, o el registro actual se eliminó. La operación solicitada requiere un registro actual.");
  }

  std::shared_ptr<Data> data_;
  size_t position_ = 0;
  std::shared_ptr<bool> open_ = std::make_shared<bool>(true);
};

}  // namespace brelmix::test

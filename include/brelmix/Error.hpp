#pragma once
// A failure inside the library: the classic runtime number, a Spanish description and
// the source that raised it. Members without a handler let it reach the caller.
//
// Example:
//
//   try {
//     brelmix::raise(brelmix::errDivisionByZero);
//   } catch (const brelmix::Error& e) {
//     e.number();        // 11
//     e.description();   // u"División por cero"
//     e.source();        // u"Brelmix"
//   }
#include <cstdint>
#include <exception>
#include <string>
#include <utility>

#include "brelmix/String.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

// Classic runtime failure numbers used across the library.
enum ErrorNumber : int32_t {
  errInvalidCall = 5,  // invalid procedure call or argument
  errOverflow = 6,
  errOutOfMemory = 7,
  errSubscript = 9,  // subscript out of range
  errDivisionByZero = 11,
  errTypeMismatch = 13,
  errBadFileName = 52,  // bad file name or number
  errFileNotFound = 53,
  errBadFileMode = 54,
  errFileAlreadyOpen = 55,
  errDeviceIo = 57,
  errFileExists = 58,
  errDiskFull = 61,
  errPastEndOfFile = 62,
  errPermissionDenied = 70,
  errDiskNotReady = 71,
  errPathFileAccess = 75,  // path/file access error
  errPathNotFound = 76,
  errObjectNotSet = 91,
  errInvalidUseOfNull = 94,
  errInvalidPropertyIndex = 381,
  errObjectRequired = 424,
  errCannotCreateObject = 429,
  errNoSuchMember = 438,
  errArgumentNotOptional = 449,
  errWrongArgumentCount = 450,
  errDuplicateKey = 457,
  errInvalidPicture = 481,
};

// The Spanish description the classic runtime gives for a number ("Error definido por
// la aplicación o el objeto" for numbers it does not name).
BRELMIX_API String classicDescription(int32_t number);

// The source text of failures raised by the library itself.
inline constexpr char16_t kLibrarySource[] = u"Brelmix";

class BRELMIX_API Error : public std::exception {
 public:
  explicit Error(int32_t number, String description = {}, String source = kLibrarySource);

  int32_t number() const noexcept { return number_; }
  const String& description() const noexcept { return description_; }
  const String& source() const noexcept { return source_; }
  const char* what() const noexcept override { return what_.c_str(); }
  // What failed, for a late-bound caller: the class and member that do not exist, the
  // arguments a member takes, the argument that did not convert ("argument 2 (separador)
  // of clFunc.ValueToDouble"). Empty when the failure names nothing more than its number.
  const String& detail() const noexcept { return detail_; }
  void setDetail(String detail) { detail_ = std::move(detail); }

 private:
  int32_t number_;
  String description_;
  String source_;
  String detail_;
  std::string what_;
};

// Raise a failure with its classic description.
[[noreturn]] BRELMIX_API void raise(int32_t number);
[[noreturn]] BRELMIX_API void raise(int32_t number, String description);

}  // namespace brelmix

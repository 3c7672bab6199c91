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
#include <cstddef>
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

// What a failed late-bound call names, recorded where it failed: the dispatch names the
// class and member, and the count of arguments it takes; the binding names the argument
// that did not convert. Each surface says it in its own words (Error::detail, Python's
// notes).
struct CallFailure {
  enum class Fault : uint8_t {
    None,              // the failure is not one of the call itself
    NoMember,          // the class has no member of that name (or of that kind)
    NoMemberToAssign,  // no member of that name can be assigned
    ArgumentCount,     // the member takes fewer or more arguments than were given
    Argument,          // an argument did not convert to its parameter
    OutOfMemory,       // memory ran out inside the member
  };
  Fault fault = Fault::None;
  String className;     // "clFunc"; empty while only the argument is known
  String member;        // "ValueToDouble", as registered
  size_t argument = 0;  // the argument's position, from 1
  String argumentName;  // its parameter's name ("" when not known)
  // The arguments the member takes (least to most) and how many were given; a property
  // assignment's value is not counted.
  size_t least = 0, most = 0, given = 0;
};

class BRELMIX_API Error : public std::exception {
 public:
  explicit Error(int32_t number, String description = {}, String source = kLibrarySource);

  int32_t number() const noexcept { return number_; }
  const String& description() const noexcept { return description_; }
  const String& source() const noexcept { return source_; }
  void setSource(String source) { source_ = std::move(source); }
  const char* what() const noexcept override { return what_.c_str(); }
  // What failed, for a late-bound caller: the class and member that do not exist, the
  // arguments a member takes, the argument that did not convert ("argument 2 (separador)
  // of clFunc.ValueToDouble"): the text given to setDetail, or else the call's failure in
  // words. Empty when the failure names nothing more than its number.
  String detail() const;
  void setDetail(String detail) { detail_ = std::move(detail); }
  // Whether the failure names anything beyond its number (a text or its call's failure).
  bool hasDetail() const noexcept { return !detail_.empty() || call_.fault != CallFailure::Fault::None; }
  const CallFailure& call() const noexcept { return call_; }
  CallFailure& call() noexcept { return call_; }

 private:
  int32_t number_;
  String description_;
  String source_;
  String detail_;
  CallFailure call_;
  std::string what_;
};

// Raise a failure with its classic description.
[[noreturn]] BRELMIX_API void raise(int32_t number);
[[noreturn]] BRELMIX_API void raise(int32_t number, String description);

}  // namespace brelmix

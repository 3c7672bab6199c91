// An open file on the native disk as a byte stream.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "brelmix/Error.hpp"
#include "brelmix/FileSystem.hpp"
#include "platform/native_failure.hpp"
#include "platform/native_file_stream.hpp"

namespace brelmix {

FileStream::~FileStream() = default;

namespace platform::detail {

namespace {

// A file opened through the file system: reads only when opened for reading, writes only
// when opened for writing.
class DescriptorStream final : public FileStream {
 public:
  DescriptorStream(int fd, bool forReading) : fd_(fd), forReading_(forReading) {}
  ~DescriptorStream() override {
    if (fd_ >= 0) ::close(fd_);
  }

  size_t read(char* buffer, size_t size) override {
    if (!forReading_) raise(errBadFileMode);
    if (fd_ < 0) raise(errBadFileName);
    while (true) {
      ssize_t n = ::read(fd_, buffer, size);
      if (n >= 0) return static_cast<size_t>(n);
      if (errno != EINTR) raise(errDeviceIo);
    }
  }

  size_t write(const char* data, size_t size) override {
    if (forReading_) raise(errBadFileMode);
    if (fd_ < 0) raise(errBadFileName);
    size_t done = 0;
    while (done < size) {
      ssize_t n = ::write(fd_, data + done, size - done);
      if (n < 0) {
        if (errno == EINTR) continue;
        if (done > 0) break;  // the failure shows again on the rest
        RaiseErrno(errno);
      }
      done += static_cast<size_t>(n);
    }
    return done;
  }

  uint64_t length() override {
    if (fd_ < 0) raise(errBadFileName);
    struct stat st;
    if (::fstat(fd_, &st) != 0) RaiseErrno(errno);
    return static_cast<uint64_t>(st.st_size);
  }

  void close() override {
    if (fd_ < 0) return;
    const int fd = fd_;
    fd_ = -1;
    // Linux releases the descriptor even when close reports a failure (a delayed write
    // error of a network file system): the failure is still told.
    if (::close(fd) != 0 && errno != EINTR) RaiseErrno(errno);
  }

 private:
  int fd_;
  bool forReading_;
};

}  // namespace

std::unique_ptr<FileStream> OpenNative(const std::string& path, FileOpenMode mode) {
  int flags = O_CLOEXEC;
  switch (mode) {
    case FileOpenMode::Read: flags |= O_RDONLY; break;
    case FileOpenMode::Write: flags |= O_WRONLY | O_CREAT | O_TRUNC; break;
    case FileOpenMode::Append: flags |= O_WRONLY | O_CREAT | O_APPEND; break;
    case FileOpenMode::CreateNew: flags |= O_WRONLY | O_CREAT | O_EXCL; break;
  }
  struct stat st;
  const bool exists = ::stat(path.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) raise(errPathFileAccess);
  // A read-only file is refused for writing by its attribute, whoever the user is.
  if (exists && mode != FileOpenMode::Read && mode != FileOpenMode::CreateNew && !(st.st_mode & S_IWUSR))
    raise(errPermissionDenied);
  const int fd = ::open(path.c_str(), flags, 0666);
  if (fd < 0) {
    const int err = errno;
    // A missing folder on the way is "path not found"; a missing file to read, "file not
    // found".
    if (err == ENOENT && (mode != FileOpenMode::Read || !exists)) {
      struct stat parent;
      const size_t slash = path.rfind('/');
      const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
      if (::stat(folder.c_str(), &parent) != 0) raise(errPathNotFound);
    }
    RaiseErrno(err);
  }
  return std::make_unique<DescriptorStream>(fd, mode == FileOpenMode::Read);
}

std::unique_ptr<FileStream> WritingStream(int fd) { return std::make_unique<DescriptorStream>(fd, false); }

}  // namespace platform::detail

}  // namespace brelmix

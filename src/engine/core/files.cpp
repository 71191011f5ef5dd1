#include "engine/core/files.h"

#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine::Files {
namespace {

[[noreturn]] void Fail(const std::string& path, int error = errno) {
  throw std::system_error(error, std::generic_category(), path);
}

class File {
 public:
  File(const std::string& path, int flags)
      : _descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
    if (_descriptor < 0) Fail(path);
  }
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() { close(_descriptor); }

  operator int() const { return _descriptor; }

 private:
  int _descriptor;
};

void WriteSynced(const std::string& path, std::string_view bytes) {
  const File file(path, O_WRONLY | O_CREAT | O_TRUNC);
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) Fail(path);
    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  if (fsync(file) != 0) Fail(path);
}

}  // namespace

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::string Read(const std::string& path, std::size_t maxBytes) {
  // Without O_NONBLOCK, opening a pipe would wait for a writer.
  const File file(path, O_RDONLY | O_NONBLOCK);
  struct stat status{};
  if (fstat(file, &status) != 0) Fail(path);
  if (!S_ISREG(status.st_mode)) Fail(path, EINVAL);
  if (static_cast<std::size_t>(status.st_size) > maxBytes) Fail(path, EFBIG);

  std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t count = read(file, bytes.data() + done, bytes.size() - done);
    if (count < 0 && errno != EINTR) Fail(path);
    if (count == 0) bytes.resize(done);
    if (count > 0) done += static_cast<std::size_t>(count);
  }
  return bytes;
}

void Replace(const std::string& path, std::string_view bytes) {
  const auto folder = std::filesystem::path(path).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder);
  const std::string temporary = path + ".tmp";
  try {
    WriteSynced(temporary, bytes);
    if (rename(temporary.c_str(), path.c_str()) != 0) Fail(path);
  } catch (const std::system_error&) {
    unlink(temporary.c_str());
    throw;
  }
}

}  // namespace Engine::Files

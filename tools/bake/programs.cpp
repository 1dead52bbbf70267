/*
 * Makes speech and MP3 files by running flite and sox as child processes that pass sound on
 * through scratch files. speak has flite say a text and sox turn it into raw 32-bit floats, which
 * it reads back; writeMp3 goes the other way. Each program must have ended well before its output
 * is used, so run waits and throws on failure.
 */
#include "programs.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "source.h"

namespace bake {
namespace {

// mkstemp creates the file and writes its final name into path_ in place. The programs open it by
// name, so the descriptor is closed at once. A copy would delete the same file twice.
class ScratchFile {
public:
    ScratchFile() : path_(fs::temp_directory_path() / "bake-XXXXXX") {
        const int descriptor = mkstemp(path_.data());
        if (descriptor < 0) throw std::system_error(errno, std::generic_category(), "cannot create " + path_);
        close(descriptor);
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    ~ScratchFile() { unlink(path_.c_str()); }

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// The argument list points into command's own strings, which therefore must outlive the spawn, and
// ends with the null that it requires.
void run(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    // posix_spawnp returns its error instead of setting errno.
    if (const int error = posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ))
        throw std::system_error(error, std::generic_category(), "cannot run " + command[0]);
    int status = 0;
    // A child ended by a signal counts as failed too.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(command[0] + " failed");
}

}  // namespace

Samples speak(const std::string& text, double stretch, double speed) {
    const ScratchFile spoken;
    const ScratchFile raw;
    // A higher and wider melody than the voice's own sounds pleased.
    run({"flite", "-voice", "slt", "--setf", "int_f0_target_mean=215", "--setf", "int_f0_target_stddev=45", "--setf",
         "duration_stretch=" + std::to_string(stretch), "-t", text, "-o", spoken.path()});
    run({"sox",      "-R",
         "-V1",      "-t",
         "wav",      spoken.path(),
         "-t",       "f32",
         raw.path(),  //
         "gain",     "-6",
         "highpass", "120",
         "silence",  "1",
         "0.005",    "0.3%",  //
         "speed",    std::to_string(speed),
         "rate",     std::to_string(kSampleRate),
         "fade",     "0.004"});

    const std::string bytes = readText(raw.path());
    // Text without sound leaves nothing once the silence is trimmed.
    if (bytes.empty()) throw std::runtime_error("flite says nothing for \"" + text + '"');
    Samples samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

void writeMp3(const Samples& samples, const fs::path& target) {
    const ScratchFile raw;
    std::ofstream out(raw.path(), std::ios::binary);
    out.write(reinterpret_cast<const char*>(samples.data()),
              static_cast<std::streamsize>(samples.size() * sizeof(float)));
    // sox reads the file by name while out is still open, so the samples must be flushed first.
    if (!out.flush()) throw std::runtime_error("cannot write " + raw.path());
    // Only at a variable bit rate (a negative -C) does SoX write the header by which a decoder drops MP3's padding.
    run({"sox", "-R", "-V1", "-t", "f32", "-r", std::to_string(kSampleRate), "-c", "1", raw.path(),  //
         "-t", "mp3", "-C", "-3.2", fs::absolute(target)});
}

}  // namespace bake
